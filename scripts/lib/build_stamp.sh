# shellcheck shell=bash
# Tells ./run, without asking the build, that what it built last is still
# up to date, so a start with nothing to do waits for nothing: a stamp per
# set of targets, taken when their build began, holds while no file of the
# checkout (outside its build folders and git's own), no folder's list of
# files, and no installed package (dpkg's status) changed since, and the
# build was set up the same way. Anything newer sends ./run through the
# set-up, whose build then finds what is to do (often nothing).

# build_stamp_state: how the build is set up, which a stamp must match.
build_stamp_state() {
  echo "VYX_WERROR=${VYX_WERROR:-}"
}

# build_stamp_fresh STAMP ROOT BUILD OUTPUT...: whether STAMP holds for the
# checkout ROOT built in BUILD, and every OUTPUT is there.
build_stamp_fresh() {
  local stamp=$1 root=$2 build=$3 output newer
  shift 3
  [[ -f $stamp && $(<"$stamp") == "$(build_stamp_state)" ]] || return 1
  for output in "$@"; do [[ -e $output ]] || return 1; done
  [[ ! /var/lib/dpkg/status -nt $stamp ]] || return 1
  # A folder's own time changes when a file is added, removed or renamed in
  # it, so a new or deleted source is newer too.
  local at
  at=$(build_stamp_pattern "$root")
  newer=$(find "$root" \( -path "$(build_stamp_pattern "$build")" -o -path "$at/build*" -o -path "$at/.git" \) -prune \
    -o -newer "$stamp" -print -quit 2>/dev/null) || return 1
  [[ -z $newer ]]
}

# build_stamp_pattern PATH: PATH as a pattern of find's -path that matches
# it alone, whatever signs its folders' names hold.
build_stamp_pattern() {
  sed 's/[][*?\\]/\\&/g' <<<"$1"
}

# build_stamp_begin STAMP: a stamp to be, with the time the build begins,
# printed; build_stamp_keep makes it STAMP once the build has passed.
build_stamp_begin() {
  mkdir -p "$(dirname "$1")"
  local next=$1.next
  build_stamp_state >"$next"
  echo "$next"
}

# build_stamp_keep STAMP: the stamp begun for STAMP holds from now on.
build_stamp_keep() {
  mv -f "$1.next" "$1"
}
