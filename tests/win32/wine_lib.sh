# Shared steps of the Windows program's tests under Wine: a Wine prefix of the test's
# own (FontLink for Japanese captions), on the desktop of tests/desktop/lib.sh.
# Needs LUNACRON_WIN_EXE (the built lunacron.exe).
# shellcheck source=../desktop/lib.sh
set -euo pipefail
source "${LUNACRON_TEST_HELPERS:?the desktop test helpers}"

start_wine() {
  export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  timeout 120 wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$work/wineboot.log")"
  # Wine's UI fonts have no Japanese glyphs: link them to IPA Gothic, and stand it in for the named fonts.
  local link='ipag.ttf,IPAGothic\0MSGOTHIC.TTC,MS UI Gothic'
  for font in Tahoma "Liberation Sans" "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif"; do
    timeout 60 wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
      /v "$font" /t REG_MULTI_SZ /d "$link" /f >/dev/null 2>&1 || fail "no font link for $font"
  done
  for font in "ＭＳ Ｐゴシック" "ＭＳ Ｐ明朝"; do
    timeout 60 wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" /d IPAPGothic /f >/dev/null 2>&1 || fail "no stand-in for $font"
  done
  timeout 60 wineserver -w || fail "the prefix's programs did not end"
}

# The program in a folder whose name has Japanese and spaces.
make_windows_folder() {
  program="$work/月 の 時計"
  mkdir -p "$program"
  local source_folder
  source_folder=$(dirname "$LUNACRON_WIN_EXE")
  cp "$LUNACRON_WIN_EXE" "$source_folder/moondata.dat" "$source_folder/lunacron-help.html" "$program/"
  ini="$program/lunacron.ini"
}

start_windows_clock() {
  (cd "$program" && exec wine lunacron.exe "$@") >"$work/clock.log" 2>&1 &
  clock_pid=$!
  pids+=("$clock_pid")
}

# The clock's X window: the square one named Lunacron of lunacron.exe, 60 pixels or more
# (the message boxes have the same name).
windows_clock_window() {
  xwininfo -root -tree | awk '/"Lunacron": \("lunacron.exe"/ && match($0, / [0-9]+x[0-9]+\+/) && !found {
    split(substr($0, RSTART + 1, RLENGTH - 2), size, "x")
    if (size[1] == size[2] && size[1] >= 60) found = $1
  } END {print found}'
}

has_clock_window() { [ -n "$(windows_clock_window)" ]; }
# "left top width height" of the clock window, nothing without one.
clock_geometry() {
  local window
  window=$(windows_clock_window)
  [ -z "$window" ] || window_geometry "$window"
}
# (xwininfo without a window waits for a click: never call it so.)
clock_shown() {
  local window
  window=$(windows_clock_window)
  [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'
}
clock_hidden() { ! clock_shown; }

# "left top width height" of the clock window once it shows that way, within the seconds given.
wait_clock_geometry() {
  local expected=$1 seconds=${2:-20}
  local deadline=$((SECONDS + seconds))
  while [ $SECONDS -lt $deadline ]; do
    [ "$(clock_geometry)" = "$expected" ] && return 0
    sleep 0.1
  done
  fail "the clock window is not at $expected: $(clock_geometry)"
}

# The program's mapped pop-up menu: a nameless window of lunacron.exe. (The awk programs here
# read to the end: one that stopped early would end xwininfo by SIGPIPE, a failure under pipefail.)
menu_window() {
  xwininfo -root -tree | awk '/\(has no name\): \("lunacron.exe"/ && $0 !~ / 1x1\+/ && !found {found = $1} END {print found}'
}
has_menu() { [ -n "$(menu_window)" ]; }

# A right click on the face at (x, y) and the menu shown; then keys choose in it.
open_clock_menu() {
  xdotool mousemove "$1" "$2" click 3
  wait_for 10 has_menu || fail "no menu at a right click"
}

# A mapped window of lunacron.exe with this exact name that is not the clock window.
box_window() {
  local clock
  clock=$(windows_clock_window)
  xwininfo -root -tree | awk -v name="\"$1\":" -v clock="$clock" \
    '$2 == name && /\("lunacron.exe"/ && $0 !~ / 1x1\+/ && $1 != clock && !found {found = $1} END {print found}'
}
has_box() { [ -n "$(box_window "$1")" ]; }
no_box() { [ -z "$(box_window "$1")" ]; }
clock_ended() { ! kill -0 "$clock_pid" 2>/dev/null; }

# At the exit: this test's Wine processes (its prefix's only), then what lib.sh started, with
# the test's exit status kept for cleanup.
stop_wine_and_cleanup() {
  local status=$?
  set +e
  [ "${WINEPREFIX:-}" = "$work/prefix" ] && timeout 30 wineserver -k 2>/dev/null
  (exit $status)
  cleanup
}
trap stop_wine_and_cleanup EXIT
trap "exit 143" TERM INT  # so that a timeout still cleans up
