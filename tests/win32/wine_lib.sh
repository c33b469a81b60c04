# Shared steps of the Windows program's tests under Wine: a Wine prefix of the test's
# own (FontLink for Japanese captions), on the desktop of tests/desktop/lib.sh.
# Needs LUNACRON_WIN_EXE (the built lunacron.exe).
# shellcheck source=../desktop/lib.sh
set -euo pipefail
source "${LUNACRON_TEST_HELPERS:?the desktop test helpers}"

start_wine() {
  export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$work/wineboot.log")"
  # Wine's UI fonts have no Japanese glyphs: link them to IPA Gothic, and stand it in for the named fonts.
  local link='ipag.ttf,IPAGothic\0MSGOTHIC.TTC,MS UI Gothic'
  for font in Tahoma "Liberation Sans" "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif"; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
      /v "$font" /t REG_MULTI_SZ /d "$link" /f >/dev/null 2>&1
  done
  for font in "ＭＳ Ｐゴシック" "ＭＳ Ｐ明朝"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" /d IPAPGothic /f >/dev/null 2>&1
  done
  wineserver -w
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

# The clock's X window: the mapped one named Lunacron of lunacron.exe, 60 pixels or more.
windows_clock_window() {
  xwininfo -root -tree | awk '/"Lunacron": \("lunacron.exe"/ && $0 !~ / 1x1\+/ && !found {found = $1} END {print found}'
}

# Ends this prefix's Wine processes only; keeps the exit status for cleanup.
has_clock_window() { [ -n "$(windows_clock_window)" ]; }

stop_wine() {
  local status=$?
  wineserver -k 2>/dev/null || true
  return $status
}
