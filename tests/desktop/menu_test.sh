# The pop-up menu on a real desktop: it opens at a right click, the size command reopens the window,
# the moon information box shows, and closing the window ends the program with its settings written.
source "$LUNACRON_TEST_HELPERS"
start_desktop
start_accessibility_bus
make_program_folder

start_clock
id=$(clock_window)
read -r x y w h < <(settled_geometry "$id")
cx=$((x + w / 2)) cy=$((y + h / 2 + 20))

keys_to() {
  activate_window "$1"
  xdotool key "${@:2}"
}
gone() { ! is_viewable "$1"; }

# 月の情報を表示: a box titled with the program's name.
open_menu_at "$cx" "$cy"
import -window root "$work/menu.png"
keep_screenshot "$work/menu.png" menu.png
choose_menu_entry 月の情報を表示
box=$(find_window '^Lunacron$' "$id") || fail "the moon information box did not open"
import -window root "$work/moon-info.png"
keep_screenshot "$work/moon-info.png" moon-info.png
keys_to "$box" Return
wait_for "$patience" gone "$box" || fail "Return left the moon information box open"
kill -0 "$clock_pid" || fail "the clock ended after the message box"

# ヘルプ > ヘルプファイルを見る: the program's own help window with the shipped page.
open_menu_at "$cx" "$cy"
choose_menu_entry ヘルプ ヘルプファイルを見る
help=$(find_window '^Lunacron ヘルプ$') || fail "the help window did not open"
# The page fills the window with text; the message for a missing file would be one short line.
ink() {
  local hx hy hw hh
  import -window root "$work/help.png"
  read -r hx hy hw hh < <(window_geometry "$help")
  convert "$work/help.png" -crop "${hw}x${hh}+${hx}+${hy}" +repage -colorspace gray -threshold 60% \
    -format '%[fx:(1-mean)*100]' info:
}
shows_page() { local i; i=$(ink); [ "${i%.*}" -ge 2 ]; }
wait_for "$patience" shows_page || fail "the help window shows no page ($(ink)% ink)"
keep_screenshot "$work/help.png" help.png
keys_to "$help" Escape
wait_for "$patience" gone "$help" || fail "Escape left the help window open"
kill -0 "$clock_pid" || fail "the clock ended with the help window"

# ヘルプ > バージョン情報: the version box, centred on the screen.
open_menu_at "$cx" "$cy"
choose_menu_entry ヘルプ バージョン情報
version=$(find_window '^バージョン情報$') || fail "the version box did not open"
centred() {
  local vx vy vw vh
  read -r vx vy vw vh < <(window_geometry "$version")
  [ "$vw $vh" = "169 224" ] || return 1
  local dx=$((vx + vw / 2 - 512)) dy=$((vy + vh / 2 - 384))
  [ "$dx" -ge -2 ] && [ "$dx" -le 2 ] && [ "$dy" -ge -20 ] && [ "$dy" -le 20 ]
}
wait_for "$patience" centred || fail "the version box is at $(window_geometry "$version"), not 169 x 224 centred"
sleep 0.5
import -window root "$work/version.png"
keep_screenshot "$work/version.png" version-box.png
keys_to "$version" Escape
wait_for "$patience" gone "$version" || fail "Escape left the version box open"

# サイズ > ２倍: the window closes and comes back at 240 pixels at the same top-left corner.
open_menu_at "$cx" "$cy"
choose_menu_entry サイズ ２倍
clock_of_width() {
  local candidate cw
  for candidate in $(xdotool search --onlyvisible --name '^Lunacron$' 2>/dev/null); do
    read -r _ _ cw _ < <(window_geometry "$candidate")
    [ "$cw" = "$1" ] && echo "$candidate" && return 0
  done
  return 1
}
wait_for "$patience" clock_of_width 240 || fail "no clock window of 240 pixels after ２倍"
new=$(clock_of_width 240)
wait_for "$patience" window_at "$new" "$x" "$y" || fail "after ２倍 the window is at $(window_geometry "$new"), expected $x $y"
wait_for "$patience" ini_holds frmMain NowSize 1 || fail "NowSize is $(ini_value frmMain NowSize)"

# ウィンドウを消す with the tray off ends the program; the settings file holds the five keys.
open_menu_at $((x + 120)) $((y + 140))
choose_menu_entry ウィンドウを消す
wait_clock_exit
for key in Top Left AlwaysOnTop NT; do
  [ -n "$(ini_value frmMain "$key")" ] || fail "frmMain/$key missing"
done
[ "$(ini_value TaskTray Setting)" = "0" ] || fail "TaskTray/Setting is $(ini_value TaskTray Setting)"
[ "$(ini_value frmMain AlwaysOnTop)" = "True" ] || fail "AlwaysOnTop is $(ini_value frmMain AlwaysOnTop)"
echo "menu: all checks passed"
