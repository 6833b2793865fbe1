#!/usr/bin/env bash
# The autopilot plays every level and every endless road at every frame pace, headless, and
# prints a table of what it got: a level must reach its finish line, a road must be survived
# for the whole stretch of game time. The game must not depend on the display, so the same
# player must get through at 30 Hz, 144 Hz and uneven frames alike.
#
#   tools/frame_rate_matrix.sh [PROGRAM]
#
# PROGRAM defaults to build/release-tests/app/sprintway. Settings, from the environment:
#   PACES    frame steps: seconds or jitter:MIN-MAX[:SEED]
#            (default: 1/30, 1/60, 1/90, 1/120, 1/144 s and jitter:0.004-0.04)
#   LEVELS   build indices of the levels (default 1 to 24; "" for none)
#   ROADS    road scenes (default GrassRoad DesertRoad IcedRoad AsphaltRoad; "" for none)
#   LEVEL_SECONDS  game time a level gets (default 150)
#   ROAD_SECONDS   game time on each road (default 600, ten minutes)
#   PLAYER   the autopilot's flags (default --autoplay; the one-button player:
#            "--autoplay-style taps --set-pref assistOneButton=1")
#   JOBS     runs at once (default 4)
#   WORK     scratch folder (default a fresh temporary one); each run keeps its log there
# Exits 1 when any run failed. A cell reads "ok" (on a road, with the distance run), "died",
# "no finish" with how far the runner got, or "short" when the run stopped early.
set -uo pipefail
cd "$(dirname "$0")/.."

. tools/lib/windowed.sh
require_program "${1:-}"
program=$(realpath "$program")
paces=${PACES-0.0333333 0.0166667 0.0111111 0.0083333 0.0069444 jitter:0.004-0.04}
levels=${LEVELS-$(seq 1 24)}
roads=${ROADS-GrassRoad DesertRoad IcedRoad AsphaltRoad}
level_seconds=${LEVEL_SECONDS:-150}
road_seconds=${ROAD_SECONDS:-600}
jobs=${JOBS:-4}
work=${WORK:-$(mktemp -d -t frame_rate_matrix.XXXXXX)}
mkdir -p "$work"

# Frames enough for `seconds` of game time at a pace; an uneven pace is counted at its
# shortest mean step less a margin, and the run's own figure (sim_seconds) is checked after.
frames_for() {
    local pace=$1 seconds=$2
    if [[ $pace == jitter:* ]]; then
        local range=${pace#jitter:}
        range=${range%%:*}
        awk -v s="$seconds" -v a="${range%-*}" -v b="${range#*-}" \
            'BEGIN { printf "%d\n", s / ((a + b) / 2) * 1.03 + 60 }'
    else
        awk -v s="$seconds" -v d="$pace" 'BEGIN { printf "%d\n", s / d + 1 }'
    fi
}

# One run: SCENE PACE SECONDS KIND. Writes its cell to DIR/cell.
run_one() {
    local scene=$1 pace=$2 seconds=$3 kind=$4
    local dir="$work/$scene@${pace//[:\/]/_}"
    rm -rf "$dir" && mkdir -p "$dir"
    local frames
    frames=$(frames_for "$pace" "$seconds")
    # shellcheck disable=SC2086 # the player's flags are words
    "$program" --headless --scene "$scene" ${player} --frames "$frames" --dt "$pace" \
        --prefs "$dir/prefs.db" --stats --log "$dir/debug.log" >"$dir/stdout" 2>"$dir/stderr"
    local rc=$? cell
    local sim
    sim=$(sed -n 's/.*sim_seconds=\([0-9.]*\).*/\1/p' "$dir/stdout")
    local ran
    ran=$(sed -n 's/.*autopilot: ran \(-\?[0-9]*\) units.*/\1/p' "$dir/debug.log" | tail -1)
    if [[ $rc -ne 0 ]]; then
        cell="FAIL(rc $rc)"
    elif grep -q "autopilot: the runner is gone" "$dir/debug.log"; then
        cell="died"
    elif [[ $kind == level ]]; then
        if grep -q "levelAT= $((scene + 1))\$" "$dir/debug.log"; then
            cell="ok"
        else
            cell="no finish @${ran}"
        fi
    elif awk -v s="${sim:-0}" -v t="$seconds" 'BEGIN { exit !(s + 0.001 < t) }'; then
        cell="short ${sim}s"
    else
        cell="ok ${ran}"
    fi
    echo "$cell" >"$dir/cell"
}
export -f run_one frames_for
player=${PLAYER:---autoplay}
export program work player

list="$work/runs"
: >"$list"
for pace in $paces; do
    for level in $levels; do echo "$level $pace $level_seconds level" >>"$list"; done
    for road in $roads; do echo "$road $pace $road_seconds road" >>"$list"; done
done
start=$(date +%s)
xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _ <"$list"
elapsed=$(($(date +%s) - start))

failed=0
header="| scene |"
rule="|---|"
for pace in $paces; do
    header+=" $pace |"
    rule+="---|"
done
echo "$header"
echo "$rule"
for scene in $levels $roads; do
    row="| $scene |"
    for pace in $paces; do
        cell=$(cat "$work/$scene@${pace//[:\/]/_}/cell" 2>/dev/null || echo "missing")
        [[ $cell == ok* ]] || failed=1
        row+=" $cell |"
    done
    echo "$row"
done
echo
echo "levels: ${level_seconds} s of game time each; roads: ${road_seconds} s each;" \
    "$(wc -l <"$list") runs in ${elapsed} s wall time, ${jobs} at once; logs in $work"
exit $failed
