# Left and middle drags move the clock and end on the release of their button: the window stays
# when the pointer moves on, and a right click afterwards opens the menu.
source "$LUNACRON_TEST_HELPERS"
start_desktop
make_program_folder
printf '[frmMain]\r\nLeft=1500\r\nTop=1200\r\n' >"$ini"
start_clock
id=$(clock_window)
wait_for "$patience" window_at "$id" 100 80 || fail "window at $(window_geometry "$id"), expected 100 80"

for button in 1 2; do
  read -r x y w h < <(window_geometry "$id")
  drag "$id" $((x + w / 2)) $((y + h / 2)) 50 40 "$button"
  nx=$((x + 50)) ny=$((y + 40))
  move_pointer 700 500
  # A drag that did not end on its release would carry the window along after the pointer.
  sleep 1
  read -r ax ay _ _ < <(window_geometry "$id")
  [ "$ax $ay" = "$nx $ny" ] || fail "after the button $button drag the window followed the pointer to $ax $ay"

  open_menu_at $((nx + w / 2)) $((ny + h / 2 + 20))
  xdotool key Escape
  wait_for "$patience" no_popup_open || fail "Escape left the menu open after the button $button drag"
done
echo "drag buttons: all checks passed"
