#!/usr/bin/env bash
# Fails when any C++ source or header differs from what the repository's .clang-format makes of
# it; `clang-format -i FILE` puts one right.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
