# The clock on a real desktop: place, size, shape, stacking, task bar, drag, and the place kept over a restart.
source "$LUNACRON_TEST_HELPERS"
start_desktop
make_program_folder
printf '[frmMain]\r\nLeft=1500\r\nTop=1200\r\n' >"$ini"

start_clock
id=$(clock_window)
wait_for "$patience" window_at "$id" 100 80 || fail "window at $(window_geometry "$id"), expected 100 80"
read -r x y w h < <(window_geometry "$id")
[ "$w $h" = "120 120" ] || fail "window is $w x $h, expected 120 x 120"

# Shaped to its disc: the corners show the desktop, the rim and the centre show the clock.
pixel() { convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info:; }
round_on_screen() {
  import -window root "$work/shot.png"
  [ "$(pixel 101 81)" = "40A040" ] && [ "$(pixel 218 198)" = "40A040" ] &&
    [ "$(pixel 160 81)" != "40A040" ] && [ "$(pixel 101 140)" != "40A040" ]
}
wait_for "$patience" round_on_screen ||
  fail "not round on the screen: corners $(pixel 101 81) $(pixel 218 198), top $(pixel 160 81), left $(pixel 101 140)"
keep_screenshot "$work/shot.png" clock-window.png

xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the window is in the task bar"

# In front of a normal window that is raised over it.
open_xmessage 300x200+50+50 "a normal window"
other=$xmessage_id
activate_window "$other"
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' | while read -r hex; do printf '%d\n' "$hex"; done)
clock_frame_position=$(echo "$stacking" | grep -n -x "$id" | cut -d: -f1)
other_position=$(echo "$stacking" | grep -n -x "$other" | cut -d: -f1)
[ -n "$clock_frame_position" ] && [ -n "$other_position" ] || fail "windows missing from the stacking list"
[ "$clock_frame_position" -gt "$other_position" ] || fail "the clock is below the raised window"
stop_process "${pids[-1]}"
# Until the window manager has let the closed window go, it may keep the next press for itself.
wait_for "$patience" sh -c "! xprop -root _NET_CLIENT_LIST | grep -q -i '$(printf '0x%x' "$other")'" ||
  fail "the window manager still lists the closed normal window"

# A left drag moves the window; a quick click leaves it in place.
drag "$id" 160 140 50 40
read -r x y w h < <(window_geometry "$id")
[ "$x $y" = "150 120" ] || fail "after the drag the window is at $x $y, expected 150 120"
move_pointer 210 180
xdotool click 1
move_pointer 400 400
# Whatever the click started, the window ends where it was.
sleep 1
wait_for "$patience" window_at "$id" 150 120 || fail "a click moved the window to $(window_geometry "$id")"

# Ended by SIGTERM, the settings keep the dragged place, and the next start puts it there.
sync_with_clock "$id"
kill -TERM "$clock_pid"
wait_clock_exit
[ "$(ini_value frmMain Left)" = "2250" ] || fail "Left is $(ini_value frmMain Left), expected 2250"
[ "$(ini_value frmMain Top)" = "1800" ] || fail "Top is $(ini_value frmMain Top), expected 1800"
started=$(date '+%Y-%m-%d %H:%M:%S')
start_clock
id=$(clock_window)
wait_for "$patience" window_at "$id" 150 120 || fail "restarted at $(window_geometry "$id"), expected 150 120"

# The window shows what --render draws for the instant its hands were drawn, inside the disc.
"$program/lunacron" --render "$work/render.png" --at "$started" 2>/dev/null
wait_for "$patience" shows_render "$id" "$work/render.png" 3% ||
  fail "$(pixels_unlike "$id" "$work/render.png" 3%) pixels of the disc differ from --render"
echo "clock window: all checks passed"
