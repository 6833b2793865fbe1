#!/usr/bin/env bash
# Instructions a frame on the played grass road, counted by callgrind (they do not depend on
# the machine's load): the whole main thread, the autopilot's share, the game's own frame
# without it, and the physics step against Box2D's own.
#
#   tools/frame_instructions.sh [PROGRAM]
#
# PROGRAM defaults to build/bench/app/sprintway (cmake --preset bench && cmake --build
# --preset bench). FRAMES (default 10000) and SCENE (default GrassRoad) from the environment.
# "game frame" is Engine::RunFrame without the pilots (the autopilot and the others that tap
# for a player); "physics" is PhysicsWorld::Step
# without the game's own OnFixedUpdate bodies, over b2World::Step.
set -eu
program=${1:-build/bench/app/sprintway}
frames=${FRAMES:-10000}
scene=${SCENE:-GrassRoad}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$work/cg.%p" \
    "$program" --headless --scene "$scene" --autoplay --frames "$frames" \
    --prefs "$work/prefs.db" >/dev/null 2>"$work/valgrind.log"
main=$(ls "$work"/cg.*-01)
callgrind_annotate --inclusive=yes --threshold=100 "$main" >"$work/inclusive" 2>/dev/null
callgrind_annotate --inclusive=yes --tree=calling --threshold=100 "$main" >"$work/tree" 2>/dev/null

# The inclusive count of the first function whose name contains $1.
count() { grep -m1 -F "$1" "$work/inclusive" | awk '{gsub(",", "", $1); print $1 + 0}'; }
total=$(grep '^totals:' "$main" | awk '{print $2}')
pilot=$(count 'Autopilot::BeforeFrame(')
# Every pilot that plays in place of a finger (the autopilot, the tutorial's, the pop-ups').
hook=$(grep -E '[A-Za-z]*(Autopilot|Pilot)::BeforeFrame\(' "$work/inclusive" |
    awk '{gsub(",", "", $1); s += $1} END {print s + 0}')
run=$(count 'engine::Engine::RunFrame(')
step=$(count 'engine::PhysicsWorld::Step()')
box2d=$(count 'b2World::Step(')
fixed=$(grep -A20 -F '*  ???:engine::Scene::RunFixedPass()' "$work/tree" | tail -n +2 |
    sed '/^$/q' | grep -F 'OnFixedUpdate' | awk '{gsub(",", "", $1); s += $1} END {print s + 0}')

awk -v t="$total" -v p="$pilot" -v h="$hook" -v r="$run" -v s="$step" -v b="$box2d" \
    -v f="$fixed" -v n="$frames" -v scene="$scene" 'BEGIN {
    printf "%s, %d frames with the autopilot, instructions a frame:\n", scene, n
    printf "  main thread     %8.1fk\n", t / n / 1000
    printf "  autopilot       %8.1fk\n", p / n / 1000
    printf "  game frame      %8.1fk\n", (r - h) / n / 1000
    printf "  physics step    %8.3fx Box2D\n", (s - f) / b
}'
