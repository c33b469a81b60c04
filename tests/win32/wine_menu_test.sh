#!/usr/bin/env bash
# lunacron.exe under Wine on a real desktop: a drag moves the window; the menu's size command
# (２倍), moon information box and version box (Esc closes it); the quit saves the new place
# and size. Then the settings file goes to the Linux program and back: each opens where the
# other left off, and both write the same text.
source "$(dirname "$0")/wine_lib.sh"
[ -x "${LUNACRON_LINUX_EXE:-}" ] || fail "no Linux program: configure with LUNACRON_LINUX_PROGRAM"

start_desktop
start_wine
make_windows_folder
windows_program=$program windows_ini=$ini
start_windows_clock
wait_clock_geometry "223 79 120 120" 60

# A left drag on the face by (100, 100), in steps as a hand would move; the window manager
# may take the first steps late, so only the window's own new place is checked exactly.
xdotool mousemove 283 139
sleep 0.3
xdotool mousedown 1
for step in 25 50 75 100; do
  sleep 0.3
  xdotool mousemove $((283 + step)) $((139 + step))
done
sleep 0.3
xdotool mouseup 1
moved() { [ -n "$(clock_geometry)" ] && [ "$(clock_geometry)" != "223 79 120 120" ]; }
wait_for 20 moved || fail "the drag did not move the window"
read -r x y _ < <(clock_geometry)

# サイズ > ２倍: the window comes back at 240 pixels at the same top left corner.
open_clock_menu $((x + 60)) $((y + 60))
xdotool key Down Right Down Down Return
wait_clock_geometry "$x $y 240 240"
cx=$((x + 120)) cy=$((y + 140))

# 月の情報を表示: a message box with the program's name; Return closes it.
open_clock_menu $cx $cy
xdotool key Down Down Down Down Return
wait_for 20 has_box Lunacron || fail "the moon information box did not open"
import -window root "$work/moon-info.png"
keep_screenshot "$work/moon-info.png" moon-info.png
xdotool key Return
wait_for 20 no_box Lunacron || fail "Return left the moon information box open"

# ヘルプ > バージョン情報: the version box; Esc closes it.
open_clock_menu $cx $cy
xdotool key Up Up Right Down Return
wait_for 20 has_box バージョン情報 || fail "the version box did not open"
import -window root "$work/version.png"
keep_screenshot "$work/version.png" version-box.png
xdotool key Escape
wait_for 20 no_box バージョン情報 || fail "Esc left the version box open"
kill -0 "$clock_pid" || fail "the clock ended with the version box"

# 終了: the new place in twips (15 a pixel) and the size are saved.
open_clock_menu $cx $cy
xdotool key Up Return
wait_for 20 clock_ended || fail "the quit did not end the program"
for expected in "Top $((y * 15))" "Left $((x * 15))" "NowSize 1"; do
  [ "$(ini_value frmMain "${expected% *}")" = "${expected#* }" ] ||
    fail "frmMain/${expected% *} is $(ini_value frmMain "${expected% *}"), expected ${expected#* }: $(cat "$ini")"
done

# The Linux program opens where the Windows one was; moved, it saves its own place.
LUNACRON_EXE=$LUNACRON_LINUX_EXE make_program_folder
cp "$windows_ini" "$ini"
start_clock
linux_window=$(clock_window)
linux_at() { [ "$(window_geometry "$linux_window")" = "$1" ]; }
wait_for 20 linux_at "$x $y 240 240" ||
  fail "the Linux program is not where the Windows one was: $(window_geometry "$linux_window")"
xdotool windowmove "$linux_window" 400 300
wait_for 20 linux_at "400 300 240 240" || fail "the Linux clock did not move"
close_window "$linux_window"
wait_clock_exit 20
[ "$(ini_value frmMain Left)" = 6000 ] && [ "$(ini_value frmMain Top)" = 4500 ] ||
  fail "the Linux program saved $(cat "$ini")"

# The Windows program opens there, and its quit writes the Linux program's text byte for byte.
cp "$ini" "$work/linux.ini"
cp "$ini" "$windows_ini"
program=$windows_program
start_windows_clock
wait_clock_geometry "400 300 240 240" 60
open_clock_menu 520 420
xdotool key Up Return
wait_for 20 clock_ended || fail "the quit did not end the program"
cmp "$windows_ini" "$work/linux.ini" || fail "the programs write different text: $(od -c "$windows_ini" | head)"
echo "1 passed, 0 failed"
