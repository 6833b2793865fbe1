#!/usr/bin/env bash
# Builds the release game and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target sprintway
exec build/release/app/sprintway "$@"
