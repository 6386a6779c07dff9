#!/usr/bin/env bash
# Builds and tests Quorbel on a new Debian 12 system, to find what ./check and ./play take for
# granted. Makes a bookworm root with debootstrap, puts a clean clone of this repository's
# HEAD into it, and inside it runs ./check, then ./play under Xvfb for a few seconds, then a
# driver screenshot. Needs root (debootstrap and chroot) and Debian's mirror. Not part of CI.
#
#   scripts/fresh-root.sh [ROOT]      ROOT defaults to /tmp/quorbel-root
#
# A second run keeps the base system in ROOT (delete ROOT to start from nothing) but always
# takes a new clone and a new player. The screenshot is copied to ROOT.png.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

root=${1:-/tmp/quorbel-root}
mirror=${QUORBEL_MIRROR:-http://deb.debian.org/debian}
play_seconds=8

if [ "$(id -u)" -ne 0 ]; then
  echo "scripts/fresh-root.sh needs root: debootstrap and chroot." >&2
  exit 1
fi
quorbel_install debootstrap git

stamp() { echo "== $(date +%T) $*"; }

if [ ! -e "$root/.quorbel-base" ]; then
  stamp "debootstrap bookworm into $root"
  start=$SECONDS
  debootstrap --variant=minbase bookworm "$root" "$mirror"
  # The same suites a Debian 12 install has: security fixes and point-release updates.
  cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
  touch "$root/.quorbel-base"
  stamp "base system in $((SECONDS - start)) s"
fi

# The kernel's file systems, for as long as this script runs. Never remove ROOT while these
# are mounted: /dev inside it is the real one.
mounts=()
unmount_all() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" || true; done
}
trap unmount_all EXIT
mount_in() {
  local target="$root$2"
  mkdir -p "$target"
  mountpoint -q "$target" && return 0
  mount "${@:3}" "$1" "$target"
  mounts+=("$target")
}
mount_in proc /proc -t proc
mount_in sysfs /sys -t sysfs
mount_in /dev /dev --bind
mount_in devpts /dev/pts -t devpts
mount_in tmpfs /dev/shm -t tmpfs
cp /etc/resolv.conf "$root/etc/resolv.conf"

head=$(git -C "$QUORBEL_ROOT" rev-parse HEAD)
stamp "clean clone of ${head:0:10}"
rm -rf "$root/opt/quorbel" "$root/tmp/quorbel-player" "$root/tmp/quorbel-driver"
git clone --quiet --no-hardlinks --no-checkout "$QUORBEL_ROOT" "$root/opt/quorbel"
git -C "$root/opt/quorbel" checkout --quiet --detach "$head"

# Inside the root, with none of this machine's environment. ./check installs what it needs
# from scripts/setup.sh's lists; that is what this run tests.
inside() {
  chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    CMAKE_BUILD_PARALLEL_LEVEL="${QUORBEL_JOBS:-3}" /bin/bash -c "cd /opt/quorbel && $1"
}

stamp "./check"
start=$SECONDS
inside ./check
stamp "./check passed in $((SECONDS - start)) s"

stamp "./play under Xvfb for $play_seconds s"
inside "apt-get install -y -q --no-install-recommends xvfb xauth >/dev/null
  xvfb-run -a -s '-screen 0 540x960x24' timeout $play_seconds ./play --data-dir /tmp/quorbel-player \
    || [ \$? -eq 124 ]
  echo 'The event log of that run:'
  cat /tmp/quorbel-player/events.jsonl"

stamp "a frame from the driver"
inside "printf 'wait 3\nshot /tmp/fresh-root.png\nquit\n' |
  SDL_VIDEODRIVER=offscreen build/release/quorbel-drive --data-dir /tmp/quorbel-driver >/dev/null"
cp "$root/tmp/fresh-root.png" "$root.png"
stamp "done: $root.png"
