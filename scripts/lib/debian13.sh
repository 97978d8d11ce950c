# shellcheck shell=bash
# Enters the Debian 13 system that scripts/check-debian13 makes.

# debian13_enter [--offline] SYSTEM COMMAND...: runs COMMAND as root inside
# the system at SYSTEM, with proc, sys and dev mounted and a /tmp of its own,
# in a mount namespace that ends with it, so that runs side by side never
# unmount under each other. --offline gives it a network of its own too
# (loopback only): its X servers' sockets, which live in the network's
# namespace, then never meet this machine's or another run's.
debian13_enter() {
  local offline=false
  if [[ $1 == --offline ]]; then
    offline=true
    shift
  fi
  local namespaces=(--mount --propagation private)
  $offline && namespaces+=(--net)
  unshare "${namespaces[@]}" --fork -- /bin/sh -euc '
    offline=$1 system=$2
    shift 2
    if [ "$offline" = true ]; then ip link set lo up; fi
    mount -t proc proc "$system/proc"
    mount --rbind /sys "$system/sys"
    mount --rbind /dev "$system/dev"
    mount -t tmpfs tmpfs "$system/tmp"
    exec chroot "$system" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"' \
    debian13_enter "$offline" "$@"
}
