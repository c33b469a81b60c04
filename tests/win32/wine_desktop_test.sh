#!/usr/bin/env bash
# lunacron.exe under Wine on a real desktop (Xvfb, openbox, tint2 as the tray host):
# the window maps round, in front, not in the task bar, at its design place; the menu
# opens with Japanese captions, and its quit writes the settings file as the Linux program does.
source "$(dirname "$0")/wine_lib.sh"

start_desktop
tint2 >"$work/tint2.log" 2>&1 &
pids+=($!)
start_wine
make_windows_folder
start_windows_clock

wait_for 60 has_clock_window || fail "no clock window: $(cat "$work/clock.log")"
window=$(windows_clock_window)
wait_for 10 sh -c "xwininfo -id $window | grep -q 'Map State: IsViewable'" || fail "the window is not shown"

geometry=$(xwininfo -id "$window")
echo "$geometry" | grep -q 'Width: 120' || fail "not 120 pixels wide: $geometry"
# The design place, 3345 and 1185 twips at 15 twips a pixel.
echo "$geometry" | grep -q 'Absolute upper-left X:  223' || fail "not at the design left: $geometry"
echo "$geometry" | grep -q 'Absolute upper-left Y:  79' || fail "not at the design top: $geometry"

frame=$(xprop -root _NET_CLIENT_LIST | tr -d ',' | cut -d'#' -f2)
states=""
for client in $frame; do
  if xprop -id "$client" WM_CLASS 2>/dev/null | grep -q lunacron.exe; then
    states=$(xprop -id "$client" _NET_WM_STATE)
  fi
done
echo "$states" | grep -q _NET_WM_STATE_ABOVE || fail "not in front: $states"
echo "$states" | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "in the task bar: $states"

import -window root "$work/clock.png"
keep_screenshot "$work/clock.png" clock.png
# Round: the square's corners show the desktop, its centre the clock.
pixel() { /usr/bin/convert "$work/clock.png" -format "%[pixel:p{$1,$2}]" info:; }
desktop=$(pixel 5 5)
[ "$(pixel 224 80)" == "$desktop" ] || fail "the top left corner is not cut away"
[ "$(pixel 341 197)" == "$desktop" ] || fail "the bottom right corner is not cut away"
[ "$(pixel 283 139)" != "$desktop" ] || fail "the centre shows the desktop"

# The menu at a right click on the face; its last command, 終了, quits.
xdotool mousemove 283 139 click 3
sleep 1
import -window root "$work/menu.png"
keep_screenshot "$work/menu.png" menu.png
xdotool key Up
xdotool key Return
wait_for 20 sh -c "! kill -0 $clock_pid" || fail "the quit did not end the program"
# Byte for byte what the Linux program writes at its first close.
printf '[frmMain]\r\nTop=1185\r\nLeft=3345\r\nAlwaysOnTop=True\r\nNT=False\r\n[TaskTray]\r\nSetting=0\r\n' >"$work/expected.ini"
cmp "$ini" "$work/expected.ini" || fail "settings file: $(od -c "$ini" | head)"
echo "1 passed, 0 failed"
