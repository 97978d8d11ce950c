# Times the phases of a set-up, build and test run. Sourced by scripts/setup
# and ./test; each phase appends one line to the file named by VYX_PHASE_LOG
# (name, wall seconds, processor seconds of the commands it ran, start and end
# in seconds since the epoch), and phase_table prints them summed by name.
# When VYX_LOAD_LOG names a file of load samples ("EPOCH LOAD" a line, the
# machine's 1-minute load average, as scripts/ci-two-cores writes it), the
# table gives the lowest and highest load seen while each phase ran: a figure
# measured beside other work is an upper bound.

# Sets phase_cpu to the processor seconds (user + system) of every child the
# shell has waited for. Called directly, never in $(...): a subshell would
# count only its own children.
phase_children_cpu() {
  local shell_times child_times file
  file=$(mktemp)
  times >"$file"
  { read -r shell_times; read -r child_times; } <"$file"
  rm -f "$file"
  local user=${child_times%% *} system=${child_times##* }
  phase_cpu=$(awk -v u="$user" -v s="$system" 'function secs(t,  m) {
      m = t; sub(/m.*/, "", m); sub(/^[0-9]+m/, "", t); sub(/s$/, "", t); return m * 60 + t }
    BEGIN { printf "%.2f", secs(u) + secs(s) }')
}

# phase NAME COMMAND...: runs COMMAND as the phase NAME and logs its times.
phase() {
  local name=$1
  shift
  local start cpu_before status=0
  start=$(date +%s.%N)
  phase_children_cpu
  cpu_before=$phase_cpu
  "$@" || status=$?
  phase_children_cpu
  if [[ -n ${VYX_PHASE_LOG:-} ]]; then
    awk -v n="$name" -v s="$start" -v e="$(date +%s.%N)" -v c0="$cpu_before" -v c1="$phase_cpu" \
      'BEGIN { printf "%s\t%.1f\t%.1f\t%.1f\t%.1f\n", n, e - s, c1 - c0, s, e }' >>"$VYX_PHASE_LOG"
  fi
  return "$status"
}

# Prints the logged phases in the order they first ran, summed by name, with
# the load seen during each when there are load samples.
phase_table() {
  [[ -s ${VYX_PHASE_LOG:-} ]] || return 0
  local samples=/dev/null
  [[ -s ${VYX_LOAD_LOG:-} ]] && samples=$VYX_LOAD_LOG
  awk -v cores="$(nproc)" '
    function seen(name, load) {
      if (!(name in low) || load < low[name]) low[name] = load
      if (!(name in high) || load > high[name]) high[name] = load
    }
    # The load samples come first: time and load.
    FILENAME == ARGV[2] { at[++samples] = $1; load[samples] = $2; next }
    !($1 in wall) { order[++n] = $1 }
    {
      wall[$1] += $2; cpu[$1] += $3; total_wall += $2; total_cpu += $3
      # Every sample inside the phase, and the last one before it (a short
      # phase may fall between two samples).
      before = 0
      for (i = 1; i <= samples; i++) {
        if (at[i] < $4) before = i
        else if (at[i] <= $5) { seen($1, load[i]); seen("total", load[i]) }
      }
      if (before) { seen($1, load[before]); seen("total", load[before]) }
    }
    function loads(name) {
      if (!samples) return ""
      if (!(name in low)) return sprintf(" %11s", "-")
      return sprintf(" %5.1f-%.1f", low[name], high[name])
    }
    END {
      printf "\nPhase times on %d cores (seconds):\n%-16s %10s %12s%s\n", cores, "phase", "wall", "processor",
        samples ? sprintf(" %11s", "load") : ""
      for (i = 1; i <= n; i++) printf "%-16s %10.1f %12.1f%s\n", order[i], wall[order[i]], cpu[order[i]], loads(order[i])
      printf "%-16s %10.1f %12.1f%s\n", "total", total_wall, total_cpu, loads("total")
      if (samples) print "load: the machine\047s 1-minute load average, lowest-highest while the phase ran"
    }' FS='[ \t]' "$samples" FS='\t' "$VYX_PHASE_LOG"
}
