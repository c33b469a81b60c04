# With QT_SCALE_FACTOR=2 the place, the size and the twips agree: the saved place is in logical pixels,
# twice as many on the screen, and it stays the same over restarts and follows a drag.
source "$LUNACRON_TEST_HELPERS"
start_desktop
make_program_folder
printf '[frmMain]\r\nLeft=1500\r\nTop=1200\r\n' >"$ini"
export QT_SCALE_FACTOR=2

for round in 1 2; do
  start_clock
  id=$(clock_window)
  wait_for "$patience" window_at "$id" 200 160 || fail "start $round: window at $(window_geometry "$id"), expected 200 160"
  read -r x y w h < <(window_geometry "$id")
  [ "$w $h" = "240 240" ] || fail "start $round: window is $w x $h, expected 240 x 240"
  kill -TERM "$clock_pid"
  wait_clock_exit
  [ "$(ini_value frmMain Left) $(ini_value frmMain Top)" = "1500 1200" ] ||
    fail "start $round saved Left $(ini_value frmMain Left), Top $(ini_value frmMain Top)"
done

# 60 and 40 screen pixels are 30 and 20 pixels of the program, 450 and 300 twips.
start_clock
id=$(clock_window)
wait_for "$patience" window_at "$id" 200 160 || fail "window at $(window_geometry "$id"), expected 200 160"
drag "$id" 320 280 60 40
sync_with_clock "$id"
kill -TERM "$clock_pid"
wait_clock_exit
[ "$(ini_value frmMain Left) $(ini_value frmMain Top)" = "1950 1500" ] ||
  fail "after the drag Left $(ini_value frmMain Left), Top $(ini_value frmMain Top), expected 1950 1500"
echo "scale factor 2: all checks passed"
