#!/usr/bin/env bash
# Installs what Sprintway needs to build, play and test on Debian or Ubuntu.
# Safe to run again: packages already present are left alone.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
    libbox2d-dev libsqlite3-dev nlohmann-json3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core locales
    clang clang-format libclang-rt-dev
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
# The date-time texts are written in the player's locale; the tests need a few real ones.
if command -v locale-gen >/dev/null && ! locale -a 2>/dev/null | grep -qi '^tr_TR.utf8$'; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    for l in en_US.UTF-8 tr_TR.UTF-8 de_DE.UTF-8; do
        $sudo sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
    done
    $sudo locale-gen >/dev/null
fi
