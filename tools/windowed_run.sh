#!/usr/bin/env bash
# A scripted run in a real window, as a player on a machine without a graphics card meets it:
# Xvfb at 1920x1080, GL drawn by Mesa's software rasteriser (llvmpipe). The menu autopilot's
# tour goes through the splash, the menu, a level's start, a pause and resume, a death, the
# game over, a paid continue, the finish panel and back to the menu; then the figures:
# frames over 4 and 8 ms (in all, and of the main thread's own work, which a busy machine
# sways less), the worst frame and what it showed, peak memory and pictures.
#
#   tools/windowed_run.sh [PROGRAM]
#
# PROGRAM defaults to build/release-tests/app/sprintway. Needs Xvfb (xvfb), /usr/bin/time (time)
# and Mesa's software GL (libgl1-mesa-dri). From the environment:
#   LEVEL    the level toured (default 1)
#   FRAMES   frames run (default 4000: the tour of level 1 and some seconds back in the menu)
#   RUNS     runs one after another (default 1), each printed on its own line
#   THREADS  LP_NUM_THREADS for the rasteriser (default: the game's own choice)
#   SIZE     window size (default 1920x1080)
#   SLOW     the slowest frames over 8 ms listed under each run, with what they showed (0)
#   SHADERS  cold (default): each run starts with an empty shader cache, as a first start of
#            the game meets it, so every shader the driver compiles is counted; warm: the runs
#            share one cache, filled by a run before the measured ones, as later starts meet it
# Frame times are wall-clock times: on a busy machine note the load average printed with them
# and compare programs in the same conditions (alternate their runs). The game's steps are a
# fixed 1/60 s, so every run plays the same frames whatever the load.
set -uo pipefail
cd "$(dirname "$0")/.."
. tools/lib/windowed.sh
require_program "${1:-}"
level=${LEVEL:-1}
frames=${FRAMES:-4000}
runs=${RUNS:-1}
size=${SIZE:-1920x1080}
work=$(mktemp -d -t windowed_run.XXXXXX)
start_display "$size" "$work"
trap 'kill "$xvfb" 2>/dev/null; [[ -n ${KEEP:-} ]] && echo "kept $work" >&2 || rm -rf "$work"' EXIT

shaders=${SHADERS:-cold}
# One run of the program; the figures are read from $work afterwards.
play() {
    rm -f "$work"/prefs.db* "$work/debug.log"
    [[ $shaders == warm ]] || rm -rf "$work/shaders"
    env DISPLAY=":$display_number" SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \
        MESA_SHADER_CACHE_DIR="$work/shaders" \
        ${THREADS:+LP_NUM_THREADS=$THREADS} \
        /usr/bin/time -f "%U %S" -o "$work/time" \
        "$program" --size "$size" --dt 0.0166667 --autoplay-menu "tour:$level" \
        --set-pref asphaltRoadState=1 --set-pref "levelAT=$level" \
        --frames "$frames" --prefs "$work/prefs.db" --log "$work/debug.log" --stats \
        >"$work/stdout" 2>"$work/stderr"
}
[[ $shaders == warm ]] && play
for run in $(seq "$runs"); do
    play
    rc=$?
    line=$(grep -m1 '^frames=' "$work/stdout")
    field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<" $line"; }
    toured=ok
    grep -q "menu autopilot: back in the menu" "$work/debug.log" || toured="not back in the menu"
    grep -q "menu autopilot: tap the game over's pay" "$work/debug.log" || toured="no continue"
    cpu=$(awk 'END { print $1 + $2 }' "$work/time")
    wall=$(field wall_seconds)
    printf 'run %d (rc %d, tour %s, load %s): frames %s, over 4 ms %s, over 8 ms %s, p50 %s us, ' \
        "$run" "$rc" "$toured" "$(cut -d' ' -f1 /proc/loadavg)" "$(field frames)" \
        "$(field frames_over_4ms)" "$(field frames_over_8ms)" "$(field p50_frame_us)"
    printf 'main thread over 4 ms %s, over 8 ms %s, worst %s us, ' "$(field cpu_frames_over_4ms)" \
        "$(field cpu_frames_over_8ms)" "$(field max_frame_cpu_us)"
    printf 'worst %s us at frame %s (%s), peak RSS %s MB, textures %s MB (peak %s MB), ' \
        "$(field max_frame_us)" "$(field slowest_frame)" "$(field slowest_screen)" \
        "$(awk -v k="$(field peak_rss_kb)" 'BEGIN { printf "%.1f", k / 1024 }')" \
        "$(awk -v k="$(field texture_kb)" 'BEGIN { printf "%.1f", k / 1024 }')" \
        "$(awk -v k="$(field peak_texture_kb)" 'BEGIN { printf "%.1f", k / 1024 }')"
    printf 'scene loads %s (longest %s us), drawing warmed up in %s ms, ' \
        "$(field scene_loads)" "$(field max_load_us)" \
        "$(sed -n 's/.*drawing warmed up in \([0-9]*\) ms/\1/p' "$work/debug.log" | paste -sd+)"
    printf 'first frame %s s (main thread %s s), ' "$(field first_frame_s)" \
        "$(field first_frame_cpu_s)"
    printf 'cores used %s\n' \
        "$(awk -v c="$cpu" -v w="$wall" 'BEGIN { printf "%.2f", (w > 0 ? c / w : 0) }')"
    grep "slow frame" "$work/debug.log" | sort -t: -k2 -n -r | head -n "${SLOW:-0}" | sed "s/^/  /"
    [[ $rc -eq 0 ]] || sed 's/^/  /' "$work/stderr" >&2
done
