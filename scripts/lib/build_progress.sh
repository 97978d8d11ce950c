# shellcheck shell=bash
# Says, as a build goes, how long it has left, from the build's own progress:
# the compiling done so far and the time it took. Sourced by scripts/setup
# (for ./run's first build). Compiles are the bulk of a cold build's time;
# a batch of sources costs about twice a single source and a precompiled
# header three times (a cold build's own log, docs/ci-times.md); the other
# steps (code generation, links) are short and their time is counted into
# the compiles'. A build that compiles nothing (the sample data's) is not:
# its time says nothing of the compiles' pace.
#
#   progress_begin BUILD TARGET...   counts the compiling the targets still need
#   progress_follow COMMAND...       runs one build (several may follow one
#                                    another) with ninja's output passed
#                                    through, and the time left said

# The state of the builds so far, in a file as each build is read in a pipe:
# the compiling done (weighted), when the first build began and the
# microseconds not counted.
progress_state=

# progress_begin BUILD TARGET...: the compiling TARGETs need whose object
# files are not there yet, over every build that follows.
progress_begin() {
  local build=$1
  shift
  progress_state=$build/build-progress
  progress_total=$(ninja -C "$build" -t commands "$@" | awk -v build="$build" '
    / -c / {
      for (i = 1; i < NF; i++) if ($i == "-o") object = $(i + 1)
      if (!(object in seen)) { seen[object] = 1; print build "/" object }
    }' | while IFS= read -r object; do
    [[ -e $object ]] || progress_weight "$object"
  done | awk '{ total += $1 } END { print total + 0 }')
  echo "0 $(progress_now) 0" >"$progress_state"
}

# progress_weight OBJECT: what compiling OBJECT costs against a single source.
progress_weight() {
  case $1 in
    */*_unity/batch_*) echo 2 ;;
    *.gch) echo 3 ;;
    *) echo 1 ;;
  esac
}

progress_now() { echo "${EPOCHREALTIME/[.,]/}"; }

# progress_follow COMMAND...: runs COMMAND, a ninja build, with its steps
# shown; on a terminal they replace each other on one line as ninja's own
# do, each with the time left, otherwise the time left is said on a line of
# its own when it changes.
progress_follow() {
  local status=0
  NINJA_STATUS='[%f/%t] ' "$@" 2>&1 | progress_lines || status=$?
  return "$status"
}

# progress_left DONE TOTAL ELAPSED: the time left, in words, when DONE of
# TOTAL took ELAPSED microseconds.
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
  local done started uncounted line said= said_at=0 left percent on_terminal=false compiled=false
  local began
  began=$(progress_now)
  [[ -t 1 ]] && on_terminal=true
  read -r done started uncounted <"$progress_state"
  local columns=${COLUMNS:-$(tput cols 2>/dev/null || echo 80)}
  local status_shown=false
  while IFS= read -r line; do
    if [[ $line =~ ^\[[0-9]+/[0-9]+\]\ (.*)$ ]]; then
      local step=${BASH_REMATCH[1]}
      if [[ $step =~ ^Building\ CX?X?\ object\ (.*)$ ]]; then
        compiled=true
        done=$((done + $(progress_weight "${BASH_REMATCH[1]}")))
        ((done <= progress_total)) || done=$progress_total
      fi
      # A build that has compiled nothing yet counts no time yet.
      local now elapsed
      now=$(progress_now)
      elapsed=$((now - started - uncounted))
      $compiled || elapsed=$((elapsed - (now - began)))
      left=$(progress_left "$done" "$progress_total" "$elapsed")
      percent=$((progress_total ? 100 * done / progress_total : 100))
      if $on_terminal; then
        line="[$percent% compiled, $left] $step"
        printf '\r\033[K%s' "${line:0:columns-1}"
        status_shown=true
      else
        echo "$line"
        # A new figure at most every half minute, so a figure on the edge
        # between two does not fill the log.
        if [[ $left != "$said" && $left != *counting ]] && (($(progress_now) - said_at >= 30000000)); then
          echo "Building: $left ($percent% of the compiling done)"
          said=$left said_at=$(progress_now)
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
  $compiled || uncounted=$((uncounted + $(progress_now) - began))
  echo "$done $started $uncounted" >"$progress_state"
}
