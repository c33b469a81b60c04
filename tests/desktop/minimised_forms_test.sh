# A minimised clock comes back at the tray's click, double click and ルナクロンを表示; a minimised
# version box at バージョン情報. The version box asks for a frame without minimise, maximise or resize.
source "$LUNACRON_TEST_HELPERS"
start_desktop
start_tray_host
make_program_folder
printf '[TaskTray]\r\nSetting=1\r\n' >"$ini"
start_clock

icon=$(wait_tray_icon)
window=$(other_lunacron_window "$icon") || fail "the clock window did not map"
read -r ix iy iw ih < <(settled_geometry "$icon")

hidden() { ! is_viewable "$1"; }
minimise() {
  xdotool windowminimize "$1"
  wait_for "$patience" hidden "$1" || fail "window $1 did not minimise"
}
click_icon() {
  move_pointer $((ix + iw / 2)) $((iy + ih / 2))
  xdotool click "$@"
}

minimise "$window"
click_icon 1
wait_for "$patience" is_viewable "$window" || fail "a click on the tray icon left the clock minimised"

minimise "$window"
click_icon --repeat 2 --delay 100 1
wait_for "$patience" is_viewable "$window" || fail "a double click on the tray icon left the clock minimised"

minimise "$window"
# A right click on the icon in the moment after a minimise now and then goes unanswered; clicked
# again, the menu opens. Each try waits long enough for a slow machine to show the menu.
menu_opened() {
  local tries=0
  while [ $tries -lt 5 ]; do
    click_icon 3
    wait_for $((patience / 5)) mapped_other_lunacron_window "$icon" && return 0
    tries=$((tries + 1))
  done
  return 1
}
menu_opened || fail "the tray menu did not open"
menu=$(mapped_other_lunacron_window "$icon")
read -r mx my mw mh < <(settled_geometry "$menu")
move_pointer $((mx + mw / 2)) $((my + 12))  # ルナクロンを表示, the first item
sleep 0.3
xdotool click 1
wait_for "$patience" is_viewable "$window" || fail "ルナクロンを表示 left the clock minimised"

# ヘルプ > バージョン情報 from the clock's menu.
open_version_box() {
  local x y w h
  read -r x y w h < <(window_geometry "$window")
  open_menu_at $((x + w / 2)) $((y + h / 2 + 20))
  choose_in_menu Down Down Down Down Down Down Right Down Return
}
open_version_box
version=$(find_window '^バージョン情報$') || fail "the version box did not open"
hints=$(xprop -id "$version" _MOTIF_WM_HINTS)
[ "${hints#*= }" = "0x3, 0x24, 0x1a, 0x0, 0x0" ] || fail "the version box's frame hints are $hints"
xprop -id "$version" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' ||
  fail "the version box is no dialog: $(xprop -id "$version" _NET_WM_WINDOW_TYPE)"
actions=$(xprop -id "$version" _NET_WM_ALLOWED_ACTIONS)
! grep -q -E 'RESIZE|MAXIMIZE' <<<"$actions" || fail "the window manager offers $actions"

minimise "$version"
open_version_box
wait_for "$patience" is_viewable "$version" || fail "バージョン情報 left the version box minimised"
echo "minimised forms: all checks passed"
