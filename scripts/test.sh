#!/usr/bin/env bash
# What CI runs on a clean clone: the formatting check; the debug, sanitizer and Release (with
# the tests, as a packager builds it) configurations, each built and run through the whole
# suite; then a minute of fuzzing the scene loader from its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
scripts/check-format.sh
for preset in debug asan release-tests; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
scripts/fuzz.sh 60
