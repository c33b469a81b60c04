#!/usr/bin/env bash
# Start-up to the mapped, painted window, measured from outside under Xvfb with openbox,
# and the resident memory after start. Usage: bench/startup.sh [path/to/lunacron] [runs]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export LUNACRON_EXE=${1:-$here/../build/release/program/lunacron}
runs=${2:-9}
[ -x "$LUNACRON_EXE" ] || { echo "no executable at $LUNACRON_EXE (build it first)" >&2; exit 1; }
source "$here/../tests/desktop/lib.sh"
start_desktop
make_program_folder

times=()
for _ in $(seq 1 "$runs"); do
  begin=$(date +%s%N)
  start_clock
  clock_window >/dev/null
  end=$(date +%s%N)
  times+=($(((end - begin) / 1000000)))
  sleep 1
  rss=$(awk '/VmRSS/{print $2}' "/proc/$clock_pid/status")
  kill -TERM "$clock_pid"
  wait_clock_exit 10
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
echo "start-up to mapped window: median ${median} ms over $runs runs (${times[*]})"
echo "resident memory one second after start: ${rss} kB"
