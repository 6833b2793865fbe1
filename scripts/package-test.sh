#!/usr/bin/env bash
# Tests the desktop package as a player installs it: builds it, checks it with lintian (no
# error), installs it with apt on a clean Debian 12 (a throwaway root made with debootstrap,
# so this machine is left as it was) pulling only Debian's packages, and plays a minute of the
# grass road from the installed path.
#
#   scripts/package-test.sh                    # packages build/release (the release preset)
#   scripts/package-test.sh build/release-tests
#   SPRINTWAY_PACKAGE_ROOT=DIR ...             # keep a clean root's tarball there for next time
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
preset=$(basename "$build")
[ -f "$build/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null
cmake --build "$build" -j "$(nproc)" --target package >/dev/null
deb=$(ls -t "$build"/sprintway_*.deb | head -1)
echo "package: $deb ($(du -h "$deb" | cut -f1))"
# Printed through the open descriptor: reopening /dev/stderr would truncate a log file the
# output goes to.
found=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -E '^\./usr/(games/sprintway|share/(games/sprintway/build.json|applications/sprintway.desktop|metainfo/sprintway.metainfo.xml|icons/hicolor/(scalable/apps/sprintway.svg|48x48/apps/sprintway.png)|man/man6/sprintway.6.gz|doc/sprintway/copyright))$' | sort || true)
echo "$found" >&2
[ "$(echo "$found" | grep -c .)" -eq 8 ] || { echo "the package lacks files" >&2; exit 1; }

# Errors fail; warnings are printed for a person to read.
lintian --fail-on error --tag-display-limit 0 "$deb"

. scripts/clean-root.sh
make_clean_root
$sudo cp "$deb" "$root/tmp/"
in_root apt-get update -q >/dev/null
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "./tmp/$(basename "$deb")" >"$root/tmp/install.log" ||
    { cat "$root/tmp/install.log"; exit 1; }
echo "installed with $(grep -c '^Setting up' "$root/tmp/install.log") packages from Debian"
[ "$(in_root sh -c 'command -v sprintway')" = /usr/games/sprintway ]
in_root sprintway --headless --scene GrassRoad --autoplay --frames 600 --stats
# The player's store is in the user's data folder, not beside the game.
in_root test -f /root/.local/share/sprintway/prefs.sqlite
in_root test -f /usr/share/man/man6/sprintway.6.gz
echo "package test passed"
