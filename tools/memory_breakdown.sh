#!/usr/bin/env bash
# Where the windowed game's memory goes: the same scripted tour as tools/windowed_run.sh
# (Xvfb, Mesa's software GL), with the process's mappings read every fifth of a second; the
# reading with the most resident memory is broken down by mapping (each library, the heap,
# anonymous memory: the rasteriser's textures and buffers and the C++ heap's large blocks),
# and the game's own --stats line says how much of it is pictures.
#
#   tools/memory_breakdown.sh [PROGRAM]
#
# PROGRAM defaults to build/release-tests/app/sprintway. From the environment: LEVEL (1),
# FRAMES (4000), SIZE (1920x1080), TOP (mappings listed, 14).
set -uo pipefail
cd "$(dirname "$0")/.."
. tools/lib/windowed.sh
require_program "${1:-}"
level=${LEVEL:-1}
frames=${FRAMES:-4000}
size=${SIZE:-1920x1080}
work=$(mktemp -d -t memory_breakdown.XXXXXX)
start_display "$size" "$work"
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

env DISPLAY=":$display_number" SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \
    "$program" --size "$size" --dt 0.0166667 --autoplay-menu "tour:$level" \
    --set-pref asphaltRoadState=1 --set-pref "levelAT=$level" \
    --frames "$frames" --prefs "$work/prefs.db" --log "$work/debug.log" --stats \
    >"$work/stdout" 2>"$work/stderr" &
game=$!
best=0
while kill -0 "$game" 2>/dev/null; do
    rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$game/status" 2>/dev/null)
    if [[ -n $rss && $rss -gt $best ]] && cp "/proc/$game/smaps" "$work/smaps.new" 2>/dev/null; then
        best=$rss
        mv "$work/smaps.new" "$work/smaps"
        frame=$(grep -c "" "$work/debug.log" 2>/dev/null || echo 0)
    fi
    sleep 0.2
done
wait "$game"
echo "rc $?; highest reading ${best} kB (debug log at line ${frame:-0})"
grep -m1 '^frames=' "$work/stdout" | tr ' ' '\n' | grep -E '^(peak_rss_kb|texture_kb|peak_texture_kb)='
# Resident kB per mapping name, largest first.
awk '
    /^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : "[anonymous]"; sub(".*/", "", name); next }
    /^Rss:/ { rss[name] += $2; total += $2 }
    END {
        for (n in rss) printf "%8d kB  %s\n", rss[n], n
        printf "%8d kB  in all\n", total > "/dev/stderr"
    }' "$work/smaps" 2>&1 | sort -rn | head -n "${TOP:-14}"
