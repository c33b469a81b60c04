#!/usr/bin/env bash
# With the tray setting on but no tray host, closing the clock window through the window manager
# ends the program, and the setting is kept.
source "$LUNACRON_TEST_HELPERS"

start_desktop
make_program_folder
printf '[TaskTray]\r\nSetting=1\r\n' >"$ini"
start_clock
window=$(clock_window)
sleep 0.5
kill -0 "$clock_pid" 2>/dev/null || fail "the program ended before its window closed"
close_window "$window"
wait_clock_exit
[ "$(ini_value TaskTray Setting)" = 1 ] || fail "the tray setting was not kept: $(cat "$ini")"
[ "$(ini_value frmMain Top)" != "" ] || fail "the close wrote no position"
echo "ok: no tray host, the program ended with its window"
