#!/usr/bin/env bash
# Runs the README's test command as a new developer meets it: on a clean Debian 12 (a
# throwaway root made with debootstrap, with nothing but git, ca-certificates and sudo added),
# a clone of this repository's HEAD runs .ci/run, which must install everything it needs by
# itself. Needs root (chroot and mounts) and about half an hour on 15 cores; CI runs the
# cheaper checks (scripts/package-test.sh, scripts/web-setup-test.sh) instead.
#
#   scripts/fresh-machine-test.sh    # the run's output is also kept in /tmp/sprintway-fresh.log
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/clean-root.sh
make_clean_root
mounted=()
mount_in_root() { # type-or-bind source target
    $sudo mkdir -p "$root/$3"
    if [ "$1" = bind ]; then $sudo mount --bind "$2" "$root/$3"; else $sudo mount -t "$1" "$2" "$root/$3"; fi
    mounted=("$root/$3" "${mounted[@]}")
}
# Nothing of this machine's own folders is mounted in the root, so removing it cannot reach them.
unmount_all() {
    for m in "${mounted[@]}"; do $sudo umount "$m" 2>/dev/null || true; done
    remove_clean_root
}
trap unmount_all EXIT
# Chromium needs shared memory and pseudo-terminals; the sanitizers read /sys.
mount_in_root sysfs sys sys
mount_in_root bind /dev/pts dev/pts
mount_in_root tmpfs shm dev/shm
$sudo cp /etc/resolv.conf "$root/etc/resolv.conf"
in_root apt-get update -q >/dev/null
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    git ca-certificates sudo >/dev/null
# The certificate authorities this machine trusts beyond Debian's (a network that inspects its
# traffic signs the npm registry's answers with one of its own).
if ls /usr/local/share/ca-certificates/*.crt >/dev/null 2>&1; then
    $sudo cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
    in_root update-ca-certificates >/dev/null 2>&1
fi
# A clone of HEAD, as CI makes one: what is not committed is not tested.
$sudo git clone -q "$PWD" "$root/root/sprintway"
in_root git -C /root/sprintway log --oneline -1
started=$SECONDS
in_root env CI=true NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt \
    sh -c 'cd /root/sprintway && bash .ci/run' 2>&1 | tee /tmp/sprintway-fresh.log
echo "the README's test command passed on a clean Debian 12 in $((SECONDS - started)) s on $(nproc) cores"
