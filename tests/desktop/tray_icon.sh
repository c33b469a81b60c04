#!/usr/bin/env bash
# With a tray host: the icon embeds and shows today's phase icon; closing the clock window leaves the
# program running; a double click on the icon opens the window again; the tray menu's 終了 quits.
source "$LUNACRON_TEST_HELPERS"

expected_icon_tool="$(dirname "$LUNACRON_EXE")/../tests/desktop/tray_expected_icon"
[ -x "$expected_icon_tool" ] || fail "tray_expected_icon is not built"

clock_running() { kill -0 "$clock_pid" 2>/dev/null; }

start_desktop
start_tray_host
make_program_folder
printf '[TaskTray]\r\nSetting=1\r\n' >"$ini"
start_clock

icon=$(wait_tray_icon)
window=$(other_lunacron_window "$icon") || fail "the clock window did not map"

# The icon shows the phase icon of the shipped table for now, centred in its window.
expected_index=$("$expected_icon_tool" "$program" "$work/expected.png") || fail "no expected icon"
read -r x y w h < <(settled_geometry "$icon")
icon_differences() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "${w}x${h}+${x}+${y}" +repage "$work/icon.png"
  convert "$work/icon.png" "$work/expected.png" -geometry "+$(((w - 16) / 2))+$(((h - 16) / 2))" -composite \
    "$work/icon-expected.png"
  compare -metric AE "$work/icon.png" "$work/icon-expected.png" null: 2>&1 || true
}
shows_expected_icon() { [ "$(icon_differences)" = 0 ]; }
wait_for "$patience" shows_expected_icon ||
  fail "the icon differs from phase icon $expected_index in $(icon_differences) pixels"

# Closing the clock window through the window manager leaves the program with its icon.
close_window "$window"
position_written() { [ -n "$(ini_value frmMain Top)" ]; }
wait_for "$patience" position_written || fail "closing the clock window wrote no position"
sleep 1
clock_running || fail "the program ended with the tray icon on"
[ "$(tray_icon_window)" = "$icon" ] || fail "the tray icon went away"

# A double click on the icon opens the clock window again.
move_pointer $((x + w / 2)) $((y + h / 2))
xdotool click --repeat 2 --delay 100 1
window=$(other_lunacron_window "$icon") || fail "a double click did not open the clock window"

# The right button opens the tray menu; its last item, 終了, quits with the settings written.
: >"$ini"
xdotool click 3
menu=$(other_lunacron_window "$icon" "$window") || fail "the tray menu did not open"
read -r mx my mw mh < <(settled_geometry "$menu")
move_pointer $((mx + mw / 2)) $((my + mh - 10))
sleep 0.3
xdotool click 1
wait_clock_exit
[ "$(ini_value TaskTray Setting)" = 1 ] || fail "the settings file holds no Setting=1: $(cat "$ini")"
[ "$(ini_value frmMain Top)" != "" ] || fail "quitting wrote no position"
echo "ok: icon $expected_index embedded and shown, double click opened the window, 終了 quit"
