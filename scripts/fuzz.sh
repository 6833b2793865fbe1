#!/usr/bin/env bash
# Builds the scene loader's fuzz target (clang, libFuzzer, address and undefined-behaviour
# sanitizers) and feeds it for SECONDS seconds (default 60), starting from its corpus. Inputs it
# finds go to build/fuzz/found, so the corpus in the repository is left as it is; a crash
# leaves its input in build/fuzz and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzz_scene_loader
mkdir -p build/fuzz/found
cd build/fuzz
tests/fuzz/fuzz_scene_loader -max_total_time="$seconds" -print_final_stats=1 found \
    ../../tests/fuzz/corpus
