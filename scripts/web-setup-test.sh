#!/usr/bin/env bash
# Tests that the browser build's set-up is complete on a new player's machine: on a clean
# Debian 12 (the package test's throwaway root), runs scripts/setup.sh --web from this tree,
# then the first steps of building the browser's libraries (scripts/web-libs.sh --prepare:
# fetch every source package, configure FreeType and Box2D, generate SQLite's sources). A program
# that those steps call and that setup.sh does not install fails here, as it would for a
# player; this machine's own packages cannot hide it. The libraries are not compiled, which
# keeps the test to a few minutes.
#
#   scripts/web-setup-test.sh
#   SPRINTWAY_PACKAGE_ROOT=DIR ...   # where the clean root's tarball is kept (package-test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/clean-root.sh
make_clean_root
# A throwaway root need not survive a power cut: dpkg skips its syncs there.
echo force-unsafe-io | $sudo tee "$root/etc/dpkg/dpkg.cfg.d/sprintway-unsafe-io" >/dev/null
# The tree as git knows it, uncommitted changes included: what a clone would bring.
$sudo mkdir -p "$root/src/sprintway"
git ls-files -z | tar --null -T - -cf - | $sudo tar -xf - -C "$root/src/sprintway"
# Name resolution for apt and npm inside the root, and the certificate authorities this machine
# trusts (a network that inspects its traffic signs npm's answers with one of its own).
$sudo cp /etc/resolv.conf "$root/etc/resolv.conf"
$sudo touch "$root/etc/sprintway-host-ca.crt"
[ ! -f /etc/ssl/certs/ca-certificates.crt ] ||
    $sudo cp /etc/ssl/certs/ca-certificates.crt "$root/etc/sprintway-host-ca.crt"
started=$SECONDS
in_root env NODE_EXTRA_CA_CERTS=/etc/sprintway-host-ca.crt sh -c 'cd /src/sprintway && scripts/setup.sh --web' \
    >"$root/tmp/setup.log" 2>&1 ||
    { tail -40 "$root/tmp/setup.log"; echo "scripts/setup.sh --web failed on a clean Debian 12" >&2; exit 1; }
echo "set-up on a clean Debian 12: $((SECONDS - started)) s"
in_root sh -c 'cd /src/sprintway && scripts/web-libs.sh --prepare' ||
    { echo "the browser libraries' first steps failed on a clean Debian 12 after scripts/setup.sh --web" >&2; exit 1; }
echo "web set-up test passed"
