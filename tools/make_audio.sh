#!/usr/bin/env bash
# Makes every sound of the game from its source (tools/synth_audio.cpp and tools/audio/) into
# assets/audio/*.ogg, measures them, and records the hashes of the source and of the files it
# made in tools/audio/made.sha256, which the tests check: a change to the source must come with
# the files it makes.
#   tools/make_audio.sh            # builds the tool in build/release first
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
[ -f "$build/CMakeCache.txt" ] || cmake --preset release >/dev/null
cmake --build "$build" --target synth_audio audio_levels -j 3 >/dev/null
rm -f assets/audio/*.ogg assets/audio/*.wav
"$build/synth_audio" assets/audio
"$build/audio_levels" assets/audio/*.ogg
sha256sum tools/synth_audio.cpp tools/audio/*.h tools/audio/*.cpp assets/audio/*.ogg \
    >tools/audio/made.sha256
du -cb assets/audio/*.ogg | tail -1 | awk '{printf "audio total: %.2f MB\n", $1 / 1e6}'
