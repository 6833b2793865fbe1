# A throwaway Debian 12 for the tests that must see what a new player's machine has: a minimal
# root made with debootstrap in a temporary folder, removed again when the script exits, so
# this machine is left as it was. Sourced by scripts/package-test.sh and
# scripts/web-setup-test.sh:
#
#   . scripts/clean-root.sh
#   make_clean_root          # sets $root; the folder goes when the script exits
#   in_root COMMAND...       # runs a command inside it, as root, with a plain environment
#
# The first call keeps a tarball of the bare root in $SPRINTWAY_PACKAGE_ROOT (default
# ~/.cache/sprintway-package), so later ones unpack it instead of fetching it again.

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
command -v debootstrap >/dev/null ||
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends debootstrap

clean_root_mirror=http://deb.debian.org/debian

make_clean_root() {
    local cache=${SPRINTWAY_PACKAGE_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/sprintway-package}
    local tarball="$cache/bookworm-minbase.tar.gz"
    root=$(mktemp -d /tmp/sprintway-root.XXXXXX)
    # apt fetches as its own user, which must reach the root's folders.
    chmod 755 "$root"
    trap remove_clean_root EXIT
    if [ ! -f "$tarball" ]; then
        # Made under a name of its own and moved into place whole: two tests starting at once
        # each make one, and neither reads a half-written tarball.
        mkdir -p "$cache"
        local making="${tarball%.tar.gz}.$$.tar.gz"
        $sudo debootstrap --variant=minbase --make-tarball="$making" bookworm "$root/tarball-work" \
            "$clean_root_mirror" >/dev/null
        $sudo mv "$making" "$tarball"
        $sudo rm -rf "$root/tarball-work"
    fi
    $sudo debootstrap --variant=minbase --unpack-tarball="$(realpath "$tarball")" bookworm "$root" \
        "$clean_root_mirror" >/dev/null
    $sudo mount -t proc proc "$root/proc"
}

remove_clean_root() {
    [ -n "${root:-}" ] || return 0
    $sudo umount "$root/proc" 2>/dev/null || true
    $sudo rm -rf --one-file-system "$root"
}

in_root() {
    $sudo chroot "$root" env -i HOME=/root PATH=/usr/games:/usr/bin:/bin:/usr/sbin:/sbin \
        LANG=C.UTF-8 "$@"
}
