# shellcheck shell=bash
# Says, as a build goes, how long it has left, from the build's own progress:
# the compiles done so far and the time they took. Sourced by scripts/setup
# (for ./run's first build). Compiles are the bulk of a cold build's time and
# come in units of like cost (batches of sources); the other steps (code
# generation, links, the sample data) are short or few, and their time is
# counted into the compiles' average.
#
#   progress_begin BUILD TARGET...   counts the compiles the targets still need
#   progress_follow COMMAND...       runs one build (several may follow one
#                                    another) with ninja's output passed
#                                    through, and the time left said

# progress_begin BUILD TARGET...: the compiles TARGETs need whose object
# files are not there yet, over every build that follows.
progress_begin() {
  local build=$1
  shift
  progress_state=$build/build-progress
  progress_total=$(ninja -C "$build" -t commands "$@" | awk -v build="$build" '
    / -c / {
      for (i = 1; i < NF; i++) if ($i == "-o") object = $(i + 1)
      if (!(object in seen)) { seen[object] = 1; print build "/" object }
    }' | while IFS= read -r object; do [[ -e $object ]] || echo; done | wc -l)
  # Compiles done so far over the builds, and when the first began.
  echo "0 ${EPOCHREALTIME/[.,]/}" >"$progress_state"
}

# progress_follow COMMAND...: runs COMMAND, a ninja build, with its steps
# shown; on a terminal they replace each other on one line as ninja's own
# do, each with the time left, otherwise each says the time left when it
# changes.
progress_follow() {
  local status=0
  NINJA_STATUS='[%f/%t] ' "$@" 2>&1 | progress_lines || status=$?
  return "$status"
}

# The time left when DONE of TOTAL compiles took ELAPSED microseconds, in
# words.
progress_left() {
  local done=$1 total=$2 elapsed=$3
  if ((done < 5 || elapsed < 30000000)); then
    echo "time left: counting"
    return
  fi
  local minutes=$(((elapsed * (total - done) / done + 30000000) / 60000000))
  if ((minutes < 1)); then
    echo "less than a minute left"
  elif ((minutes == 1)); then
    echo "about 1 minute left"
  else
    echo "about $minutes minutes left"
  fi
}

progress_lines() {
  local done started line said= said_at=0 left on_terminal=false
  [[ -t 1 ]] && on_terminal=true
  read -r done started <"$progress_state"
  local columns=${COLUMNS:-$(tput cols 2>/dev/null || echo 80)}
  local status_shown=false
  while IFS= read -r line; do
    if [[ $line =~ ^\[[0-9]+/[0-9]+\]\ (.*)$ ]]; then
      local step=${BASH_REMATCH[1]}
      [[ $step == "Building C"* ]] && ((done < progress_total)) && done=$((done + 1))
      echo "$done $started" >"$progress_state"
      left=$(progress_left "$done" "$progress_total" $((${EPOCHREALTIME/[.,]/} - started)))
      if $on_terminal; then
        line="[$done/$progress_total compiles, $left] $step"
        printf '\r\033[K%s' "${line:0:columns-1}"
        status_shown=true
      else
        echo "$line"
        # A new figure at most every half minute, so a figure on the edge
        # between two does not fill the log.
        if [[ $left != "$said" && $left != *counting ]] && ((${EPOCHREALTIME/[.,]/} - said_at >= 30000000)); then
          echo "Building: $left ($done of $progress_total compiles done)"
          said=$left said_at=${EPOCHREALTIME/[.,]/}
        fi
      fi
    else
      # The compiler's and the build's own words, on lines of their own.
      if $status_shown; then
        printf '\n'
        status_shown=false
      fi
      echo "$line"
    fi
  done
  ! $status_shown || printf '\n'
}
