#!/usr/bin/env bash
# What CI runs on a clean clone: the formatting check; the sanitizer (a debug build with
# address and undefined-behaviour checks) and Release (with the tests, as a packager builds
# it) configurations, each built and run through the whole suite; the engine's tests under the
# thread sanitizer; a minute of fuzzing the scene loader and the store's reading, from their
# corpus and the game's own data; the
# desktop package, checked with lintian and installed on a throwaway Debian 12; then the
# browser build, played in headless Chromium; and, beside all of it, the browser build's set-up
# on a throwaway Debian 12. What it installs: scripts/setup.sh (with --web for the browser build, which
# scripts/web.sh runs).
#
#   scripts/test.sh            # all of it
#   SPRINTWAY_NO_WEB=1 ...     # without the browser build (no emscripten or Chromium needed)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
scripts/check-format.sh
# The browser build's set-up on a clean Debian 12 uses nothing built here and is mostly
# downloading and unpacking, so it runs beside the builds; its log is shown at the end.
if [ -z "${SPRINTWAY_NO_WEB:-}" ]; then
    web_setup_log=$(mktemp /tmp/sprintway-web-setup.XXXXXX)
    scripts/web-setup-test.sh >"$web_setup_log" 2>&1 &
    web_setup=$!
fi
# The plain debug preset is what developers build day to day; here the sanitizer build stands
# for it, as it is the same debug build with more checks, so a 2-core machine is not spent
# building it a third time.
for preset in asan release-tests; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
# The thread sanitizer over the engine's own tests: the store's writer thread against the
# frame, and everything else the engine runs beside its worker threads.
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"
# The fuzzers' seeds are made by the Release program above, not one built for the fuzzers.
SPRINTWAY_SEED_PROGRAM=build/release-tests/app/sprintway scripts/fuzz.sh 60
# The package is made from the Release build above (the release preset's flags, tests on).
scripts/package-test.sh build/release-tests
if [ -z "${SPRINTWAY_NO_WEB:-}" ]; then
    scripts/web.sh --no-serve
    SPRINTWAY_WEB_DIR=build/web/app node --test tests/web/
    if wait "$web_setup"; then
        tail -3 "$web_setup_log"
    else
        cat "$web_setup_log"
        exit 1
    fi
    rm -f "$web_setup_log"
fi
