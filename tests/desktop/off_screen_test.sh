# The clock can always be found: a place saved beyond the right and bottom edges comes fully onto the
# screen at the start, and a panel that takes the clock's part of the screen moves it out of the way.
source "$LUNACRON_TEST_HELPERS"
start_desktop
make_program_folder
printf '[frmMain]\r\nLeft=30000\r\nTop=30000\r\n' >"$ini"
start_clock
id=$(clock_window)
wait_for "$patience" window_at "$id" 904 648 || fail "window at $(window_geometry "$id"), expected 904 648"
read -r x y w h < <(window_geometry "$id")
[ "$w $h" = "120 120" ] || fail "window is $w x $h, expected 120 x 120"

# A window that reserves the right part of the screen, as a panel does: the work area shrinks.
open_xmessage 100x50+100+100 panel
panel=$xmessage_id
xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "0,500,0,0,0,0,0,767,0,0,0,0"
wait_for "$patience" sh -c 'xprop -root _NET_WORKAREA | grep -q "= 0, 0, 524, 768"' ||
  fail "the work area did not shrink: $(xprop -root _NET_WORKAREA)"
wait_for "$patience" window_at "$id" 404 648 || fail "with the panel the window is at $(window_geometry "$id"), expected 404 648"

kill -TERM "$clock_pid"
wait_clock_exit
[ "$(ini_value frmMain Left)" = "6060" ] || fail "Left is $(ini_value frmMain Left), expected 6060"
[ "$(ini_value frmMain Top)" = "9720" ] || fail "Top is $(ini_value frmMain Top), expected 9720"
echo "off screen: all checks passed"
