#!/usr/bin/env bash
# Installs what Sprintway needs to build, play and test on Debian or Ubuntu.
# Safe to run again: packages already present are left alone.
#
#   scripts/setup.sh          # the desktop build, its tests and its package
#   scripts/setup.sh --web    # and the browser build: emscripten, Chromium, the source packages
set -euo pipefail
web=0
[ "${1:-}" = "--web" ] && web=1
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
    libbox2d-dev libsqlite3-dev nlohmann-json3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core locales
    clang clang-format libclang-rt-dev
    dpkg-dev lintian fakeroot debootstrap python3
)
# The browser build: the compiler, a browser to test the page in, and npm for its driver.
((web)) && packages+=(emscripten chromium)
# Debian's npm, unless a node that brings its own npm is there already.
((web)) && ! command -v npm >/dev/null && packages+=(nodejs npm)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# The browser's libraries are built from Debian's source packages, which apt-get source finds
# only through deb-src lines: the same archives as the binary packages.
updated=0
if ((web)) && [ -f /etc/apt/sources.list.d/debian.sources ] &&
    ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ &&
    ! grep -qs '^deb-src' /etc/apt/sources.list; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        $sudo tee /etc/apt/sources.list.d/sprintway-src.sources >/dev/null
    $sudo apt-get update
    updated=1
fi
if ((${#missing[@]})); then
    ((updated)) || $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
# The date-time texts are written in the player's locale; the tests need a few real ones.
if command -v locale-gen >/dev/null && ! locale -a 2>/dev/null | grep -qi '^tr_TR.utf8$'; then
    for l in en_US.UTF-8 tr_TR.UTF-8 de_DE.UTF-8; do
        $sudo sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
    done
    $sudo locale-gen >/dev/null
fi
# The browser test's driver for Chromium, pinned by tests/web/package-lock.json.
if ((web)) && [ ! -d "$(dirname "$0")/../tests/web/node_modules/puppeteer-core" ]; then
    (cd "$(dirname "$0")/../tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
