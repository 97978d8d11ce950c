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

# debian13_lock SYSTEM: opens SYSTEM.lock on descriptor 9, making the folder
# it lives in on a machine that has none yet. Returns non-zero when it cannot.
debian13_lock() {
  mkdir -p "$(dirname "$1")" && exec 9>"$1.lock"
}

# debian13_time_estimate NEEDED LEFT CORES: says, as a sentence, what a run
# from nothing needs (seconds) against the time left (seconds, negative when
# the caller is already past its limit).
debian13_time_estimate() {
  local needed=$1 left=$2 cores=$3 time
  if ((left >= 120)); then
    time="$((left / 60)) min are left"
  elif ((left >= 60)); then
    time="1 min is left"
  elif ((left > 0)); then
    time="less than a minute is left"
  elif ((left > -60)); then
    time="no time is left"
  else
    time="no time is left (the limit was passed $((-left / 60)) min ago)"
  fi
  echo "a run from nothing needs about $((needed / 60)) min on $cores cores and $time"
}

# debian13_package_failure LOG: says why installing the packages failed, from
# apt's log, and returns 1 when it is the project's (a package or version
# that release does not have, dependencies it cannot meet, or anything not
# known to be the network's) or 3 when only the package registry could not be
# reached (the system is then not checked).
debian13_package_failure() {
  local log=$1 errors
  # awk reads the whole log: a reader that stops early would end its writer
  # with SIGPIPE, a failure under pipefail.
  errors=$(awk '/^(E|Err):|Unable to locate package|no installation candidate|unmet dependencies|is not going to be installed/ && n++ < 5' "$log" | paste -sd ' ')
  if grep -qE "Unable to locate package|has no installation candidate|unmet dependencies|is not going to be installed|Version '[^']*' for '[^']*' was not found" "$log"; then
    echo "failed: a package the project names cannot be installed on Debian 13: ${errors}"
    return 1
  fi
  if grep -qE 'Temporary failure resolving|Could not resolve|Failed to fetch|Unable to fetch|Could not connect|Unable to connect|Connection (failed|timed out|refused)|Network is unreachable|No route to host|Hash Sum mismatch|Could not get lock' "$log"; then
    echo "the package registry could not be reached: ${errors:-no error line from apt}"
    return 3
  fi
  echo "failed: the packages could not be installed on Debian 13, for a reason that is not the network's: ${errors:-no error line from apt; see the log}"
  return 1
}
