# Times the phases of a set-up, build and test run. Sourced by scripts/setup
# and ./test; each phase appends one line to the file named by VYX_PHASE_LOG
# (name, wall seconds, processor seconds of the commands it ran), and
# phase_table prints them summed by name.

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
      'BEGIN { printf "%s\t%.1f\t%.1f\n", n, e - s, c1 - c0 }' >>"$VYX_PHASE_LOG"
  fi
  return "$status"
}

# Prints the logged phases in the order they first ran, summed by name.
phase_table() {
  [[ -s ${VYX_PHASE_LOG:-} ]] || return 0
  awk -F '\t' -v cores="$(nproc)" '
    !($1 in wall) { order[++n] = $1 }
    { wall[$1] += $2; cpu[$1] += $3; total_wall += $2; total_cpu += $3 }
    END {
      printf "\nPhase times on %d cores (seconds):\n%-16s %10s %12s\n", cores, "phase", "wall", "processor"
      for (i = 1; i <= n; i++) printf "%-16s %10.1f %12.1f\n", order[i], wall[order[i]], cpu[order[i]]
      printf "%-16s %10.1f %12.1f\n", "total", total_wall, total_cpu
    }' "$VYX_PHASE_LOG"
}
