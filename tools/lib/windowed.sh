# Shared by the tools that run the game: sourced, not run.

# program=PATH, or the Release build's game when none is given; stops the tool if it is missing.
require_program() {
    program=${1:-build/release-tests/app/sprintway}
    [[ -x $program ]] || {
        echo "no program at $program: build it first (cmake --build --preset release-tests)" >&2
        exit 2
    }
}

# An X server of SIZE (WxH) on a display of its own, logging to WORK/xvfb.log; sets
# display_number and xvfb (its process, for the caller's trap) and waits until it listens.
start_display() {
    local size=$1 work=$2
    display_number=$((90 + RANDOM % 400))
    Xvfb ":$display_number" -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
        [[ -e /tmp/.X11-unix/X$display_number ]] && break
        sleep 0.1
    done
}
