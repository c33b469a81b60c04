# Left and middle drags move the clock and end on the release of their button: the window stays
# when the pointer moves on, and a right click afterwards opens the menu.
source "$LUNACRON_TEST_HELPERS"
start_desktop
make_program_folder
printf '[frmMain]\r\nLeft=1500\r\nTop=1200\r\n' >"$ini"
start_clock
id=$(clock_window)
sleep 0.5

# Counts the mapped override-redirect windows: the pop-up menus.
popups() { xwininfo -root -children | grep -c -E '^\s+0x[0-9a-f]+ .*: \(".*\).*[0-9]+x[0-9]+\+' || true; }

for button in 1 2; do
  read -r x y w h < <(window_geometry "$id")
  drag $((x + w / 2)) $((y + h / 2)) 50 40 "$button"
  read -r nx ny _ _ < <(window_geometry "$id")
  [ "$nx $ny" = "$((x + 50)) $((y + 40))" ] || fail "button $button dragged the window to $nx $ny, not $((x + 50)) $((y + 40))"
  xdotool mousemove 700 500
  sleep 0.5
  read -r ax ay _ _ < <(window_geometry "$id")
  [ "$ax $ay" = "$nx $ny" ] || fail "after the button $button drag the window followed the pointer to $ax $ay"

  before=$(popups)
  xdotool mousemove $((nx + w / 2)) $((ny + h / 2 + 20))
  sleep 0.2
  xdotool click 3
  sleep 0.6
  [ "$(popups)" -gt "$before" ] || fail "after the button $button drag a right click opened no menu"
  xdotool key Escape
  sleep 0.3
done
echo "drag buttons: all checks passed"
