# SIGTERM while the start-up's picture-size box is open: the program ends cleanly, status 0,
# with its settings written.
source "$LUNACRON_TEST_HELPERS"
start_desktop
make_program_folder
# A 1 x 1 picture, 24 bits, white: the 120-pixel face refuses it with a message box.
printf 'BM\072\0\0\0\0\0\0\0\066\0\0\0\050\0\0\0\001\0\0\0\001\0\0\0\001\0\030\0\0\0\0\0\004\0\0\0\023\013\0\0\023\013\0\0\0\0\0\0\0\0\0\0\377\377\377\0' \
  >"$program/useimage1.bmp"

start_clock
# The box bears the program's title and is a dialog; the clock window is a tool window.
is_box() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Lunacron$' 2>/dev/null); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG && return 0
  done
  return 1
}
wait_while_running "$clock_pid" "$patience" is_box || { cat "$work/clock.log" >&2; fail "the picture-size box did not map"; }

kill -TERM "$clock_pid"
wait_clock_exit
expect_clean_log "the quit during the box ended badly"
[ "$clock_status" -eq 0 ] || { cat "$work/clock.log" >&2; fail "the clock ended with status $clock_status"; }
[ "$(ini_value frmMain Left)" = "3345" ] || fail "Left is '$(ini_value frmMain Left)', expected 3345"
[ "$(ini_value TaskTray Setting)" = "0" ] || fail "TaskTray/Setting is '$(ini_value TaskTray Setting)'"
echo "quit during the box: all checks passed"
