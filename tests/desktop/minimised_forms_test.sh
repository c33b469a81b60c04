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
read -r ix iy iw ih < <(window_geometry "$icon")

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable "$1"; }
minimise() {
  xdotool windowminimize "$1"
  wait_for 10 hidden "$1" || fail "window $1 did not minimise"
}
click_icon() {
  xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2))
  sleep 0.2
  xdotool click "$@"
}

minimise "$window"
click_icon 1
wait_for 10 viewable "$window" || fail "a click on the tray icon left the clock minimised"

minimise "$window"
click_icon --repeat 2 --delay 100 1
wait_for 10 viewable "$window" || fail "a double click on the tray icon left the clock minimised"

minimise "$window"
click_icon 3
menu=$(other_lunacron_window "$icon") || fail "the tray menu did not open"
read -r mx my mw mh < <(window_geometry "$menu")
xdotool mousemove $((mx + mw / 2)) $((my + 12))  # ルナクロンを表示, the first item
sleep 0.2
xdotool click 1
wait_for 10 viewable "$window" || fail "ルナクロンを表示 left the clock minimised"

# ヘルプ > バージョン情報 from the clock's menu.
open_version_box() {
  local x y w h
  read -r x y w h < <(window_geometry "$window")
  xdotool mousemove $((x + w / 2)) $((y + h / 2 + 20))
  sleep 0.2
  xdotool click 3
  sleep 0.6
  xdotool key Down Down Down Down Down Down Right Down Return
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
wait_for 10 viewable "$version" || fail "バージョン情報 left the version box minimised"
echo "minimised forms: all checks passed"
