#!/usr/bin/env bash
# lunacron.exe under Wine with tint2 as the tray host: a place saved off the screen is repaired
# at the start, onto the screen's area for windows; the icon shows today's phase icon; a click
# brings the clock window to the front, a double click shows it again once it is hidden, and
# the tray menu's 終了 (chosen with the mouse: Wine's tray menus take no keys) quits.
source "$(dirname "$0")/wine_lib.sh"

# The icon's window: explorer.exe's, embedded in tint2's panel.
explorer_tray_icon() {
  local panel
  panel=$(xwininfo -root -tree | awk '/"tint2": \("tint2"/ && !found {found = $1} END {print found}')
  [ -n "$panel" ] || return 1
  xwininfo -id "$panel" -tree | awk '/\("explorer.exe"/ && $0 !~ / 1x1\+/ && !found {found = $1} END {print found}'
}
has_tray_icon() { [ -n "$(explorer_tray_icon)" ]; }
clock_is_active() { [ $(($(xdotool getactivewindow 2>/dev/null || echo 0))) -eq $(($(windows_clock_window))) ]; }
box_is_active() { [ $(($(xdotool getactivewindow 2>/dev/null || echo 0))) -eq $(($(box_window バージョン情報))) ]; }

start_desktop
tint2 >"$work/tint2.log" 2>&1 &
pids+=($!)
start_wine
make_windows_folder
# 2000 pixels from the left of a screen 1024 wide: moved fully onto it, the top kept.
printf '[frmMain]\r\nTop=1185\r\nLeft=30000\r\n[TaskTray]\r\nSetting=1\r\n' >"$ini"
start_windows_clock
wait_clock_geometry "904 79 120 120" 60
wait_for 30 has_tray_icon || fail "no tray icon in tint2's panel"
icon=$(explorer_tray_icon)
read -r ix iy iw ih < <(window_geometry "$icon")
icon_x=$((ix + iw / 2)) icon_y=$((iy + ih / 2))

# The phase icon of the shipped table for now, centred in the icon's window.
expected_icon_tool="$(dirname "${LUNACRON_LINUX_EXE:-/none}")/../tests/desktop/tray_expected_icon"
if [ -x "$expected_icon_tool" ]; then
  index=$("$expected_icon_tool" "$program" "$work/expected.png") || fail "no expected icon"
  shows_expected_icon() {
    import -window root "$work/shot.png"
    convert "$work/shot.png" -crop "${iw}x${ih}+${ix}+${iy}" +repage "$work/icon.png"
    convert "$work/icon.png" "$work/expected.png" -geometry "+$(((iw - 16) / 2))+$(((ih - 16) / 2))" \
      -composite "$work/icon-expected.png"
    [ "$(compare -metric AE "$work/icon.png" "$work/icon-expected.png" null: 2>&1)" = 0 ]
  }
  wait_for 20 shows_expected_icon || fail "the tray icon is not phase icon $index"
  keep_screenshot "$work/icon.png" tray-icon.png
else
  echo "no tray_expected_icon beside the Linux program: the icon's picture is not compared"
fi

# ウィンドウを消す hides the window and leaves the icon; a double click on the icon shows it again.
open_clock_menu 964 139
xdotool key Down Down Return
wait_for 20 clock_hidden || fail "the window did not go"
kill -0 "$clock_pid" || fail "the program ended with the tray on"
xdotool mousemove "$icon_x" "$icon_y" click --repeat 2 --delay 80 1
wait_for 20 clock_shown || fail "a double click on the icon did not show the window"

# The tray menu at a right click on the icon; its last entry, 終了, quits.
xdotool mousemove "$icon_x" "$icon_y" click 3
wait_for 10 has_menu || fail "no tray menu at a right click"
menu=$(menu_window)
[ -n "$menu" ] || fail "the tray menu went"
read -r mx my mw mh < <(window_geometry "$menu")
import -window root "$work/tray-menu.png"
keep_screenshot "$work/tray-menu.png" tray-menu.png
xdotool mousemove $((mx + mw / 2)) $((my + mh - 8)) click 1
wait_for 20 clock_ended || fail "終了 in the tray menu did not end the program"
[ "$(ini_value TaskTray Setting)" = 1 ] || fail "TaskTray/Setting is $(ini_value TaskTray Setting)"
echo "1 passed, 0 failed"
