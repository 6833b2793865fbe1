#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour sanitizers) and
# feeds them for SECONDS seconds in all (default 60): two thirds to the scene loader, which
# reads the most of the game's own code, the rest to the store's reading of its file and its
# values and of run recordings. Each starts from its corpus in the repository and from seeds made
# here from the game itself: its scenes and templates, stores that the game writes in every
# locale at hand, and the kept recordings of tests/replays.
# Inputs found go to build/fuzz/found-*, so the repository is left as it is; a crash leaves
# its input in build/fuzz as crash-<target>-* and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scene_seconds=$((seconds * 2 / 3))
value_seconds=$((seconds - scene_seconds))
cmake --preset fuzz >/dev/null
# The seeds come from the game itself: SPRINTWAY_SEED_PROGRAM names a build of it to use
# (any build: the stores and recordings it writes are the same), else one is built here.
program=${SPRINTWAY_SEED_PROGRAM:-}
targets=(fuzz_scene_loader fuzz_stored_values)
[ -n "$program" ] || targets+=(sprintway)
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"
program=$(realpath "${program:-build/fuzz/app/sprintway}")

work=build/fuzz
seeds=$work/seeds
rm -rf "$seeds"
mkdir -p "$seeds/scenes" "$seeds/values" "$work/found-scenes" "$work/found-values"

# Scenes as they are; a template as the one object of a scene, as a scene places it.
cp assets/scenes/*.json "$seeds/scenes/"
find assets/templates -name '*.json' | while read -r template; do
    name=$(echo "${template#assets/templates/}" | tr / _)
    { printf '{"objects": [\n'; cat "$template"; printf ']}\n'; } >"$seeds/scenes/template_$name"
done

# Stores as the game leaves them: a first start, and six adverts watched with a heart used,
# which writes every kind of stored time; each in every locale of the players that is here.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
for locale in C en_US.UTF-8 de_DE.UTF-8 tr_TR.UTF-8; do
    [ "$locale" = C ] || locale -a 2>/dev/null | grep -qix "${locale/UTF-8/utf8}" || continue
    first=$seeds/values/first-$locale.sqlite
    adverts=$seeds/values/adverts-$locale.sqlite
    LC_ALL=$locale "$program" --headless --scene RoadSelect --frames 30 \
        --prefs "$first" >/dev/null 2>&1
    LC_ALL=$locale "$program" --headless --scene RoadSelect --autoplay-menu ads:6 \
        --clock 2026-03-05T14:00:00 --frames 4000 --prefs "$adverts" >/dev/null 2>&1
    # Each stored text on its own, as the date-time reader gets it.
    "$program" --print-prefs --prefs "$adverts" | sed -n 's/^[^=]*=//p' | sort -u |
        while IFS= read -r value; do
            printf '%s' "$value" >"$seeds/values/text-$locale-$(printf '%s' "$value" | md5sum | cut -c1-8)"
        done
done

cp tests/replays/*.run "$seeds/values/"
# A best run as the store keeps it (base64 text), seeded as the bytes the text holds.
"$program" --headless --scene Level1 --autoplay --frames 900 \
    --prefs "$seeds/values/ghost.sqlite" >/dev/null 2>&1
"$program" --print-prefs --prefs "$seeds/values/ghost.sqlite" |
    sed -n 's/^ghostRun[^=]*=//p' | base64 -d >"$seeds/values/ghost-level1" || true

cd $work
tests/fuzz/fuzz_scene_loader -max_total_time="$scene_seconds" -print_final_stats=1 \
    -artifact_prefix=crash-scene-loader- found-scenes ../../tests/fuzz/corpus seeds/scenes
tests/fuzz/fuzz_stored_values -max_total_time="$value_seconds" -print_final_stats=1 \
    -artifact_prefix=crash-stored-values- found-values seeds/values
