#!/usr/bin/env bash
# The Windows program under Wine: the size of the exe, start to the window shown (the clock's
# mapped window, polled with xwininfo; a warm wineserver, as a second start on a desktop), and
# the private bytes after start as the program itself reads them (GetProcessMemoryInfo).
# Its own Xvfb with openbox and its own Wine prefix. Usage: bench/win64.sh [lunacron.exe] [runs];
# by default the exe of the zip (scripts/package-win64), else the test build's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
shipped=$here/../build/win64-release/program/lunacron.exe
[ -f "$shipped" ] || shipped=$here/../build/win64/program/lunacron.exe
export LUNACRON_WIN_EXE=${1:-$shipped}
runs=${2:-7}
[ -f "$LUNACRON_WIN_EXE" ] || { echo "no executable at $LUNACRON_WIN_EXE (run scripts/test-win64 first)" >&2; exit 1; }
export LUNACRON_TEST_HELPERS=$here/../tests/desktop/lib.sh
source "$here/../tests/win32/wine_lib.sh"

start_desktop
start_wine
wineserver -p60  # kept between the runs; ended with the prefix at the exit
make_windows_folder
reported() { [ -s "$work/memory" ]; }

times=() private=()
for _ in $(seq 1 "$runs"); do
  rm -f "$ini" "$work/memory"
  begin=$(date +%s%N)
  LUNACRON_REPORT_MEMORY="$(winepath -w "$work/memory")" start_windows_clock
  wait_for 60 clock_shown || fail "the window did not show: $(cat "$work/clock.log")"
  end=$(date +%s%N)
  times+=($(((end - begin) / 1000000)))
  wait_for 30 reported || fail "no memory report"
  private+=($(awk '{print $2}' "$work/memory"))
  kill "$clock_pid"
  wait_for 20 clock_ended || fail "the clock did not end"
  wait "$clock_pid" 2>/dev/null || true
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
echo "exe size: $(stat -c %s "$LUNACRON_WIN_EXE") bytes"
echo "start to window shown under Wine: median $(median "${times[@]}") ms over $runs runs (${times[*]})"
echo "private bytes after start: median $(median "${private[@]}") (${private[*]})"
