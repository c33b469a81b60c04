# The clock on a real desktop: place, size, shape, stacking, task bar, drag, and the place kept over a restart.
source "$LUNACRON_TEST_HELPERS"
start_desktop
make_program_folder
printf '[frmMain]\r\nLeft=1500\r\nTop=1200\r\n' >"$ini"

start_clock
id=$(clock_window)
read -r x y w h < <(window_geometry "$id")
[ "$x $y $w $h" = "100 80 120 120" ] || fail "window at $x $y $w $h, expected 100 80 120 120"

# Shaped to its disc: the corners show the desktop, the rim and the centre show the clock.
sleep 0.5
import -window root "$work/shot.png"
keep_screenshot "$work/shot.png" clock-window.png
pixel() { convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info:; }
[ "$(pixel 101 81)" = "40A040" ] || fail "corner is $(pixel 101 81), not the desktop"
[ "$(pixel 218 198)" = "40A040" ] || fail "corner is $(pixel 218 198), not the desktop"
[ "$(pixel 160 81)" != "40A040" ] || fail "the top of the disc is cut off"
[ "$(pixel 101 140)" != "40A040" ] || fail "the left of the disc is cut off"

xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the window is in the task bar"

# In front of a normal window that is raised over it.
open_xmessage 300x200+50+50 "a normal window"
other=$xmessage_id
xdotool windowactivate "$other" 2>/dev/null || xdotool windowraise "$other"
sleep 0.5
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' | while read -r hex; do printf '%d\n' "$hex"; done)
clock_frame_position=$(echo "$stacking" | grep -n -x "$id" | cut -d: -f1)
other_position=$(echo "$stacking" | grep -n -x "$other" | cut -d: -f1)
[ -n "$clock_frame_position" ] && [ -n "$other_position" ] || fail "windows missing from the stacking list"
[ "$clock_frame_position" -gt "$other_position" ] || fail "the clock is below the raised window"
kill "${pids[-1]}" 2>/dev/null || true

# A left drag moves the window; a quick click leaves it in place.
drag 160 140 50 40
read -r x y w h < <(window_geometry "$id")
[ "$x $y" = "150 120" ] || fail "after the drag the window is at $x $y, expected 150 120"
xdotool mousemove 210 180 click 1
sleep 0.3
xdotool mousemove 400 400
sleep 0.5
read -r x y w h < <(window_geometry "$id")
[ "$x $y" = "150 120" ] || fail "a click moved the window to $x $y"

# Ended by SIGTERM, the settings keep the dragged place, and the next start puts it there.
kill -TERM "$clock_pid"
wait_clock_exit 10
[ "$(ini_value frmMain Left)" = "2250" ] || fail "Left is $(ini_value frmMain Left), expected 2250"
[ "$(ini_value frmMain Top)" = "1800" ] || fail "Top is $(ini_value frmMain Top), expected 1800"
started=$(date '+%Y-%m-%d %H:%M:%S')
start_clock
id=$(clock_window)
read -r x y w h < <(window_geometry "$id")
[ "$x $y" = "150 120" ] || fail "restarted at $x $y, expected 150 120"

# The window shows what --render draws for the instant its hands were drawn, inside the disc.
sleep 0.3
import -window "$id" "$work/window.png"
"$program/lunacron" --render "$work/render.png" --at "$started" 2>/dev/null
differing=$(convert "$work/window.png" "$work/render.png" -compose difference -composite \
  \( -size 120x120 xc:black -fill white -draw "circle 60,60 60,6" \) -compose multiply -composite \
  -threshold 3% -format '%[fx:mean*w*h]' info:)
[ "${differing%.*}" -le 10 ] || fail "$differing pixels of the disc differ from --render"
echo "clock window: all checks passed"
