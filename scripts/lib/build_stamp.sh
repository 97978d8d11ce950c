# shellcheck shell=bash
# Tells ./run, without asking the build, that what it built last is still
# up to date, so a start with nothing to do waits for nothing: a stamp per
# target in a folder of the build's, taken when the build that made it
# began, holds while no file of the checkout (outside its build folders and
# git's own), no folder's list of files, and no installed package (dpkg's
# status) changed since, and the build was set up the same way. Anything
# newer sends ./run through the set-up, whose build then finds what is to
# do (often nothing).

# What the package manager rewrites whenever a package is installed,
# upgraded or removed.
build_stamp_packages=/var/lib/dpkg/status

# build_stamp_state: how the build is set up, which a stamp must match.
build_stamp_state() {
  echo "VYX_WERROR=${VYX_WERROR:-}"
}

# build_stamp_pattern PATH: PATH as a pattern of find's -path that matches
# it alone, whatever signs its folders' names hold.
build_stamp_pattern() {
  sed 's/[][*?\\]/\\&/g' <<<"$1"
}

# build_stamp_fresh FOLDER ROOT BUILD TARGET...: whether the stamp in FOLDER
# of every TARGET holds for the checkout ROOT built in BUILD.
build_stamp_fresh() {
  local folder=$1 root=$2 build=$3 target oldest= state at newer
  shift 3
  state=$(build_stamp_state)
  for target in "$@"; do
    [[ -f $folder/$target && $(<"$folder/$target") == "$state" ]] || return 1
    [[ -n $oldest && ! $folder/$target -ot $oldest ]] || oldest=$folder/$target
  done
  [[ -n $oldest && ! $build_stamp_packages -nt $oldest ]] || return 1
  # A folder's own time changes when a file is added, removed or renamed in
  # it, so a new or deleted source is newer too.
  at=$(build_stamp_pattern "$root")
  newer=$(find "$root" \( -path "$(build_stamp_pattern "$build")" -o -path "$at/build*" -o -path "$at/.git" \) \
    -prune -o -newer "$oldest" -print -quit 2>/dev/null) || return 1
  [[ -z $newer ]]
}

# build_stamp_begin FOLDER: a stamp to be, with the time the build begins;
# build_stamp_keep FOLDER TARGET... makes it each TARGET's once the build
# has passed.
build_stamp_begin() {
  mkdir -p "$1"
  build_stamp_state >"$1/.next"
}

build_stamp_keep() {
  local folder=$1 target
  shift
  for target in "$@"; do cp -p "$folder/.next" "$folder/$target"; done
  rm -f "$folder/.next"
}
