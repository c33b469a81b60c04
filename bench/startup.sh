#!/usr/bin/env bash
# Start-up to the mapped window and the resident memory one second later, under Xvfb with
# openbox and trayer: the clock without and with its tray icon, interleaved with the bare Qt
# round window of bench/ as the baseline, run after run; medians and their ratios.
# Usage: bench/startup.sh [path/to/lunacron] [runs]   (the build's bench/ programs beside it)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export LUNACRON_EXE=${1:-$here/../build/test-release/program/lunacron}
runs=${2:-15}
bench_bin=$(cd "$(dirname "$LUNACRON_EXE")/../bench" 2>/dev/null && pwd || true)
baseline=${LUNACRON_BASELINE:-$bench_bin/lunacron_baseline_window}
map_time=${LUNACRON_MAP_TIME:-$bench_bin/lunacron_map_time}
for program in "$LUNACRON_EXE" "$baseline" "$map_time"; do
  [ -x "$program" ] || { echo "no executable at $program (build a Release with its tests and benchmarks first)" >&2; exit 1; }
done
source "$here/../tests/desktop/lib.sh"
start_desktop
start_tray_host

# A program folder of the clock's own for each variant.
make_program_folder
plain="$program"
tray="$work/tray"
cp -r "$plain" "$tray"
printf '[TaskTray]\r\nSetting=1\r\n' >"$tray/lunacron.ini"

# One start: prints the milliseconds to the map and the resident kilobytes one second later.
measure() {
  local name=$1 executable=$2 line ms pid rss
  line=$("$map_time" "$name" "$executable") || fail "$executable did not map a window named $name"
  read -r ms pid <<<"$line"
  pids+=("$pid")
  sleep 1
  rss=$(awk '/VmRSS/{print $2}' "/proc/$pid/status")
  kill -TERM "$pid"
  wait_for 10 sh -c "! kill -0 $pid" || fail "$executable did not end"
  echo "$ms $rss"
}

declare -A ms rss
for variant in baseline plain tray; do ms[$variant]=""; rss[$variant]=""; done
for _ in $(seq 1 "$runs"); do
  for variant in baseline plain tray; do
    case $variant in
      baseline) result=$(measure Baseline "$baseline") ;;
      plain) result=$(measure Lunacron "$plain/lunacron") ;;
      tray) result=$(measure Lunacron "$tray/lunacron") ;;
    esac
    ms[$variant]+="${result% *} "
    rss[$variant]+="${result#* } "
  done
done

median() { printf '%s\n' $1 | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

base_ms=$(median "${ms[baseline]}")
base_rss=$(median "${rss[baseline]}")
echo "start-up to the mapped window, median of $runs interleaved runs, and resident memory 1 s later:"
printf '  %-22s %8s ms %8s kB\n' "bare Qt round window" "$base_ms" "$base_rss"
for variant in plain tray; do
  label=$([ "$variant" = tray ] && echo "Lunacron, tray icon" || echo "Lunacron")
  m=$(median "${ms[$variant]}")
  r=$(median "${rss[$variant]}")
  printf '  %-22s %8s ms %8s kB   ratios %s (time) %s (memory)\n' "$label" "$m" "$r" \
    "$(ratio "$m" "$base_ms")" "$(ratio "$r" "$base_rss")"
done
for variant in baseline plain tray; do echo "  runs, $variant: ${ms[$variant]}ms"; done
