#!/usr/bin/env bash
# What an idle minute costs: the clock without and with its tray icon, and the bare Qt round
# window of bench/ as the baseline, each on a private Xvfb display with openbox (and trayer for
# the tray), all in the same run. Past the first minute tick, over each following minute:
# CPU time, context switches summed over all threads, threads created and resident memory;
# in a second pass under strace -f, system calls and wake-ups (blocking waits of over 1 ms
# that end in the minute). Medians over the minutes, and the ratios to the baseline.
# Usage: bench/idle.sh [path/to/lunacron] [minutes]   (the build's bench/ programs beside it)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export LUNACRON_EXE=${1:-$here/../build/test-release/program/lunacron}
minutes=${2:-3}
bench_bin=$(cd "$(dirname "$LUNACRON_EXE")/../bench" 2>/dev/null && pwd || true)
baseline=${LUNACRON_BASELINE:-$bench_bin/lunacron_baseline_window}
for program in "$LUNACRON_EXE" "$baseline"; do
  [ -x "$program" ] || { echo "no executable at $program (build a Release with its tests and benchmarks first)" >&2; exit 1; }
done
command -v strace >/dev/null || { echo "strace is missing (scripts/setup installs it)" >&2; exit 1; }
results=$(mktemp -d /tmp/lunacron-idle.XXXXXX)
trap '[ -n "${LUNACRON_IDLE_KEEP:-}" ] && cp -r "$results" "$LUNACRON_IDLE_KEEP"; rm -rf "$results"' EXIT
first_tick=62  # seconds after the window maps: both programs tick first a minute after they start

# Sums over the threads of a process: run time in ns, voluntary and involuntary switches.
thread_sums() {
  local pid=$1 run=0 ns voluntary=0 involuntary=0 task
  for task in /proc/"$pid"/task/*; do
    read -r ns _ <"$task/schedstat" 2>/dev/null || continue
    run=$((run + ns))
    voluntary=$((voluntary + $(awk '/^voluntary_ctxt_switches/{print $2}' "$task/status" 2>/dev/null || echo 0)))
    involuntary=$((involuntary + $(awk '/^nonvoluntary_ctxt_switches/{print $2}' "$task/status" 2>/dev/null || echo 0)))
  done
  echo "$run $voluntary $involuntary"
}
rss_of() { awk '/^VmRSS/{print $2}' "/proc/$1/status"; }
tasks_of() { ls "/proc/$1/task" 2>/dev/null | sort; }

# Starts one program in a desktop of its own; sets pid and the start time (seconds).
start_variant() {
  local variant=$1 tracer=("${@:2}")
  source "$here/../tests/desktop/lib.sh"
  start_desktop
  local name=Lunacron executable
  case $variant in
    baseline) name=Baseline executable=$baseline ;;
    plain) make_program_folder; executable=$program/lunacron ;;
    tray)
      start_tray_host
      make_program_folder
      printf '[TaskTray]\r\nSetting=1\r\n' >"$program/lunacron.ini"
      executable=$program/lunacron
      ;;
  esac
  "${tracer[@]}" "$executable" >"$work/program.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  find_window "^$name\$" >/dev/null || find_window "^$name\$" >/dev/null || fail "$variant did not map"
  if [ ${#tracer[@]} -gt 0 ]; then  # the traced program is the tracer's child
    wait_for 10 pgrep -P "$pid" || fail "$variant did not start under strace"
  fi
  # The first tick comes a minute after the window is made, so before a minute after it maps.
  sleep "$first_tick"
}

# Pass 1: run time, switches, threads and memory, minute by minute.
measure() {
  local variant=$1 out=$results/$1.measure
  start_variant "$variant"
  local before after rss0 seen minute end new
  before=$(thread_sums "$pid")
  rss0=$(rss_of "$pid")
  seen=$(tasks_of "$pid")
  for minute in $(seq 1 "$minutes"); do
    end=$((SECONDS + 60))
    new=0
    while [ $SECONDS -lt $end ]; do  # new threads, also those that end within the minute
      sleep 0.2
      for task in $(tasks_of "$pid"); do
        grep -qx "$task" <<<"$seen" || { seen+=$'\n'"$task"; new=$((new + 1)); }
      done
    done
    after=$(thread_sums "$pid")
    echo "$before $after $new $(rss_of "$pid")" >>"$out"
    before=$after
  done
  echo "rss $rss0" >>"$out"
  kill -TERM "$pid"
}

# Pass 2: system calls, wake-ups and clones under strace, minute by minute.
trace() {
  local variant=$1 log
  start_variant "$variant" strace -f -qq -ttt -T -o "$results/$1.strace"
  log=$results/$1.strace
  local from
  from=$(date +%s.%N)
  sleep $((minutes * 60))
  kill -TERM "$(pgrep -P "$pid" | head -n 1)" 2>/dev/null || true
  wait_for 10 sh -c "! kill -0 $pid" || true
  awk -v from="$from" -v minutes="$minutes" '
    function minute_of(t) { return int((t - from) / 60) }
    {
      t = $2 + 0; m = minute_of(t)
      if (m < 0 || m >= minutes) next
      line = substr($0, index($0, $3))
      if (line ~ /^<\.\.\. [a-z_0-9]+ resumed>/) { name = line; sub(/^<\.\.\. /, "", name); sub(/ .*/, "", name) }
      else { name = line; sub(/\(.*/, "", name); calls[m]++ }
      if (name == "clone" || name == "clone3") if (line !~ /resumed/) clones[m]++
      # A wake-up: a wait of over 1 ms that ends now.
      if (line ~ /unfinished \.\.\.>$/) next
      if (name ~ /^(poll|ppoll|select|pselect6|epoll_wait|epoll_pwait|futex|nanosleep|clock_nanosleep)$/) {
        if (match(line, /<[0-9.]+>$/) && substr(line, RSTART + 1, RLENGTH - 2) + 0 > 0.001) wakes[m]++
      }
    }
    END { for (m = 0; m < minutes; m++) print calls[m] + 0, wakes[m] + 0, clones[m] + 0 }' "$log" >"$results/$variant.trace"
}

for variant in baseline plain tray; do
  (measure "$variant") >"$results/$variant.measure.log" 2>&1 &
  (trace "$variant") >"$results/$variant.trace.log" 2>&1 &
done
wait

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
# One variant's medians: cpu_ms voluntary involuntary threads syscalls wakeups clones rss_before rss_after
figures() {
  local variant=$1 m=$results/$1.measure t=$results/$1.trace
  [ -s "$m" ] && [ -s "$t" ] || { cat "$results/$1".*.log >&2; echo "no figures for $1" >&2; return 1; }
  local cpu voluntary involuntary threads calls wakes clones
  cpu=$(median $(awk '$1 != "rss" {printf "%.3f\n", ($4 - $1) / 1e6}' "$m"))
  voluntary=$(median $(awk '$1 != "rss" {print $5 - $2}' "$m"))
  involuntary=$(median $(awk '$1 != "rss" {print $6 - $3}' "$m"))
  threads=$(awk '$1 != "rss" {s += $7} END {print s + 0}' "$m")
  calls=$(median $(awk '{print $1}' "$t"))
  wakes=$(median $(awk '{print $2}' "$t"))
  clones=$(awk '{s += $3} END {print s + 0}' "$t")
  echo "$cpu $voluntary $involuntary $threads $calls $wakes $clones $(awk '$1 == "rss" {print $2}' "$m") \
$(awk '$1 != "rss" {r = $8} END {print r}' "$m")"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b == 0) print (a == 0 ? "1" : "-"); else printf "%.2f", a / b}'; }

line=$(figures baseline) || exit 1
read -r b_cpu b_vol b_inv b_thr b_calls b_wakes b_clones b_rss0 b_rss1 <<<"$line"
echo "idle minute, median of $minutes minutes after the first tick (threads: created in all of them):"
printf '  %-22s %8s %9s %9s %8s %9s %9s %12s\n' "" "CPU ms" "switches" "(invol.)" "threads" "syscalls" "wake-ups" "RSS kB"
printf '  %-22s %8s %9s %9s %8s %9s %9s %12s\n' "bare Qt round window" "$b_cpu" "$((b_vol + b_inv))" "$b_inv" \
  "$b_thr/$b_clones" "$b_calls" "$b_wakes" "$b_rss0→$b_rss1"
for variant in plain tray; do
  line=$(figures "$variant") || exit 1
  read -r cpu vol inv thr calls wakes clones rss0 rss1 <<<"$line"
  label=$([ "$variant" = tray ] && echo "Lunacron, tray icon" || echo "Lunacron")
  printf '  %-22s %8s %9s %9s %8s %9s %9s %12s\n' "$label" "$cpu" "$((vol + inv))" "$inv" "$thr/$clones" "$calls" \
    "$wakes" "$rss0→$rss1"
  printf '  %-22s %8s %9s %9s %8s %9s %9s %12s\n' "  ratio to baseline" "$(ratio "$cpu" "$b_cpu")" \
    "$(ratio $((vol + inv)) $((b_vol + b_inv)))" "" "" "$(ratio "$calls" "$b_calls")" "$(ratio "$wakes" "$b_wakes")" \
    "$(ratio "$rss1" "$b_rss1")"
done
echo "  (threads: new ones seen in pass 1 / clone calls in the strace pass)"
