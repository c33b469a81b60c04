# Without a window manager the clock still maps round and follows a drag by itself.
source "$LUNACRON_TEST_HELPERS"
start_desktop --no-wm
make_program_folder
start_clock
id=$(clock_window)
wait_for "$patience" window_at "$id" 223 79 || fail "window at $(window_geometry "$id"), expected 223 79"
read -r x y w h < <(window_geometry "$id")
[ "$w $h" = "120 120" ] || fail "window is $w x $h, expected 120 x 120"
drag "$id" 283 139 60 40
read -r x y w h < <(window_geometry "$id")
[ "$x $y" = "283 119" ] || fail "after the drag the window is at $x $y, expected 283 119"
sync_with_clock "$id"
kill -INT "$clock_pid"
wait_clock_exit
[ "$(ini_value frmMain Left)" = "4245" ] || fail "Left is $(ini_value frmMain Left), expected 4245"
echo "no window manager: all checks passed"
