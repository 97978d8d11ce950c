# shellcheck shell=bash
# Enters the copies of a minimal Debian system that scripts/check-debian13
# makes.

# debian_enter COPY CACHE COMMAND...: runs COMMAND as root inside the system
# at COPY, with proc, sys and dev mounted and a /tmp of its own, in a mount
# namespace that ends with it, so that runs side by side never unmount under
# each other. It has a network of its own too, reaching out through
# slirp4netns (a user-space NAT, with its own name server at 10.0.2.3): the
# packages come from the registry while its X servers' sockets, which live in
# the network's namespace, never meet this machine's or another run's. The
# caches of CACHE (apt/: the packages downloaded, ccache/: the compiler's
# objects) stand in for the copy's own empty ones, so a copy downloads and
# compiles only what an earlier run of the same release did not. The host's
# OMP_NUM_THREADS, when set, caps the cores the copy's builds use, as here.
debian_enter() {
  local copy=$1 cache=$2
  shift 2
  mkdir -p "$cache/apt/partial" "$cache/ccache"
  local folder
  folder=$(mktemp -d)
  echo "nameserver 10.0.2.3" >"$folder/resolv.conf"
  unshare --mount --propagation private --net --fork -- /bin/sh -euc '
    copy=$1 cache=$2 folder=$3 cores=$4
    shift 4
    # This shell is in the new network namespace: slirp4netns brings the
    # network up from outside into the namespace of the process it names,
    # so it is told this one; the network is there when its interface has
    # an address.
    echo $$ >"$folder/inside.partial" && mv "$folder/inside.partial" "$folder/inside"
    ip link set lo up
    tries=0
    until ip -4 -o addr show dev tap0 2>/dev/null | grep -q inet; do
      tries=$((tries + 1))
      if [ "$tries" -gt 300 ]; then echo "check-debian13: the copy got no network" >&2; exit 1; fi
      sleep 0.1
    done
    mount -t proc proc "$copy/proc"
    mount --rbind /sys "$copy/sys"
    mount --rbind /dev "$copy/dev"
    mount -t tmpfs tmpfs "$copy/tmp"
    [ -e "$copy/etc/resolv.conf" ] || : >"$copy/etc/resolv.conf"
    mount --bind "$folder/resolv.conf" "$copy/etc/resolv.conf"
    mount --bind "$cache/apt" "$copy/var/cache/apt/archives"
    home=$copy/root
    mkdir -p "$home/.cache/ccache"
    mount --bind "$cache/ccache" "$home/.cache/ccache"
    set -- HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin VYX_INSIDE_DEBIAN_CHECK=1 "$@"
    [ -z "$cores" ] || set -- OMP_NUM_THREADS="$cores" "$@"
    exec chroot "$copy" /usr/bin/env -i "$@"' \
    debian_enter "$copy" "$cache" "$folder" "${OMP_NUM_THREADS:-}" "$@" &
  local inside=$! status=0 network=
  # Never the process started here: until unshare has made the namespace it
  # is in this machine's, and its network would be changed.
  local tries=0
  until [[ -s $folder/inside ]] || ((++tries > 300)) || ! kill -0 "$inside" 2>/dev/null; do sleep 0.1; done
  if [[ -s $folder/inside ]]; then
    slirp4netns --configure --mtu=65520 --disable-host-loopback "$(<"$folder/inside")" tap0 \
      >"$folder/slirp4netns.log" 2>&1 &
    network=$!
  fi
  wait "$inside" || status=$?
  if [[ -n $network ]]; then
    kill "$network" 2>/dev/null || true
    wait "$network" 2>/dev/null || true
  fi
  ((status == 0)) || [[ ! -s $folder/slirp4netns.log ]] || sed 's/^/slirp4netns: /' "$folder/slirp4netns.log" >&2
  rm -rf "$folder"
  return "$status"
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

# debian13_package_failure LOG [RELEASE]: says why installing the packages
# failed on RELEASE (Debian 13 unless named), from
# apt's log, and returns 1 when it is the project's (a package or version
# that release does not have, dependencies it cannot meet, or anything not
# known to be the network's) or 3 when only the package registry could not be
# reached (the system is then not checked).
debian13_package_failure() {
  local log=$1 release=${2:-Debian 13} errors
  # awk reads the whole log: a reader that stops early would end its writer
  # with SIGPIPE, a failure under pipefail.
  errors=$(awk '/^(E|Err):|Unable to locate package|no installation candidate|unmet dependencies|is not going to be installed/ && n++ < 5' "$log" | paste -sd ' ')
  if grep -qE "Unable to locate package|has no installation candidate|unmet dependencies|is not going to be installed|Version '[^']*' for '[^']*' was not found" "$log"; then
    echo "failed: a package the project names cannot be installed on $release: ${errors}"
    return 1
  fi
  if grep -qE 'Temporary failure resolving|Could not resolve|Failed to fetch|Unable to fetch|Could not connect|Unable to connect|Connection (failed|timed out|refused)|Network is unreachable|No route to host|Hash Sum mismatch|Could not get lock' "$log"; then
    echo "the package registry could not be reached: ${errors:-no error line from apt}"
    return 3
  fi
  echo "failed: the packages could not be installed on $release, for a reason that is not the network's: ${errors:-no error line from apt; see the log}"
  return 1
}

# debian_descendants PID: adds to the array debian_found the processes PID
# started and theirs, but those already ended (zombies, waiting to be
# reaped). Read with the shell's own builtins: a process it started to read
# them would be one of them.
debian_descendants() {
  local task child line kids
  for task in /proc/"$1"/task/*; do
    kids=()
    read -r -a kids 2>/dev/null <"$task/children" || true
    for child in "${kids[@]}"; do
      line=
      read -r line 2>/dev/null <"/proc/$child/stat" || continue
      line=${line##*) }
      [[ $line == Z* ]] || debian_found+=("$child")
      debian_descendants "$child"
    done
  done
}

# debian_end_children PID: ends every process PID started, theirs too (a
# build in a copy among them), and returns once none is left; 1 when some
# would not end. Each round stops them all before it ends them, so that none
# starts another while the rest are found.
debian_end_children() {
  local round
  for ((round = 0; round < 50; round++)); do
    debian_found=()
    debian_descendants "$1"
    ((${#debian_found[@]})) || return 0
    kill -STOP "${debian_found[@]}" 2>/dev/null
    debian_found=()
    debian_descendants "$1"
    ((${#debian_found[@]} == 0)) || kill -KILL "${debian_found[@]}" 2>/dev/null
    sleep 0.1
  done
  debian_found=()
  debian_descendants "$1"
  echo "check-debian13: what the check started did not end: ${debian_found[*]}" >&2
  return 1
}
