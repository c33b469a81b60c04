# The pop-up menu on a real desktop: it opens at a right click, the size command reopens the window,
# the moon information box shows, and closing the window ends the program with its settings written.
source "$LUNACRON_TEST_HELPERS"
start_desktop
start_accessibility_bus
make_program_folder

start_clock
id=$(clock_window)
read -r x y w h < <(window_geometry "$id")
cx=$((x + w / 2)) cy=$((y + h / 2 + 20))

# Counts the mapped override-redirect windows: the pop-up menus.
popups() { xwininfo -root -children | grep -c -E '^\s+0x[0-9a-f]+ .*: \(".*\).*[0-9]+x[0-9]+\+' || true; }
open_menu() {
  xdotool mousemove "$cx" "$cy"
  sleep 0.2
  xdotool click 3
  sleep 0.6
}

# 月の情報を表示: a box titled with the program's name.
open_menu
import -window root "$work/menu.png"
keep_screenshot "$work/menu.png" menu.png
choose_menu_entry 月の情報を表示
box=$(find_window '^Lunacron$' "$id") || fail "the moon information box did not open"
import -window root "$work/moon-info.png"
keep_screenshot "$work/moon-info.png" moon-info.png
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
sleep 0.5
kill -0 "$clock_pid" || fail "the clock ended after the message box"

# ヘルプ > ヘルプファイルを見る: the program's own help window with the shipped page.
open_menu
choose_menu_entry ヘルプ ヘルプファイルを見る
help=$(find_window '^Lunacron ヘルプ$') || fail "the help window did not open"
sleep 0.5
import -window root "$work/help.png"
keep_screenshot "$work/help.png" help.png
# The page fills the window with text; the message for a missing file would be one short line.
read -r hx hy hw hh < <(window_geometry "$help")
ink=$(convert "$work/help.png" -crop "${hw}x${hh}+${hx}+${hy}" +repage -colorspace gray -threshold 60% \
  -format '%[fx:(1-mean)*100]' info:)
[ "${ink%.*}" -ge 2 ] || fail "the help window shows no page (${ink}% ink)"
xdotool windowactivate --sync "$help" key Escape 2>/dev/null || xdotool key Escape
sleep 0.5
kill -0 "$clock_pid" || fail "the clock ended with the help window"

# ヘルプ > バージョン情報: the version box, centred on the screen.
open_menu
choose_menu_entry ヘルプ バージョン情報
version=$(find_window '^バージョン情報$') || fail "the version box did not open"
sleep 0.5
import -window root "$work/version.png"
keep_screenshot "$work/version.png" version-box.png
read -r vx vy vw vh < <(window_geometry "$version")
[ "$vw $vh" = "169 224" ] || fail "the version box is $vw x $vh, expected 169 x 224"
centre_x=$((vx + vw / 2)) centre_y=$((vy + vh / 2))
[ $((centre_x - 512)) -ge -2 ] && [ $((centre_x - 512)) -le 2 ] || fail "the version box is not centred across ($vx)"
[ $((centre_y - 384)) -ge -20 ] && [ $((centre_y - 384)) -le 20 ] || fail "the version box is not centred down ($vy)"
xdotool windowactivate --sync "$version" key Escape 2>/dev/null || xdotool key Escape
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name '^バージョン情報$' >/dev/null 2>&1 || break
  sleep 0.1
done
! xdotool search --onlyvisible --name '^バージョン情報$' >/dev/null 2>&1 || fail "Escape left the version box open"

# サイズ > ２倍: the window closes and comes back at 240 pixels at the same top-left corner.
open_menu
choose_menu_entry サイズ ２倍
sleep 1
new=$(clock_window)
read -r nx ny nw nh < <(window_geometry "$new")
[ "$nx $ny $nw $nh" = "$x $y 240 240" ] || fail "after ２倍 the window is $nx $ny $nw $nh, expected $x $y 240 240"
[ "$(ini_value frmMain NowSize)" = "1" ] || fail "NowSize is $(ini_value frmMain NowSize)"

# ウィンドウを消す with the tray off ends the program; the settings file holds the five keys.
cx=$((nx + 120)) cy=$((ny + 140))
open_menu
choose_menu_entry ウィンドウを消す
wait_clock_exit 10
for key in Top Left AlwaysOnTop NT; do
  [ -n "$(ini_value frmMain "$key")" ] || fail "frmMain/$key missing"
done
[ "$(ini_value TaskTray Setting)" = "0" ] || fail "TaskTray/Setting is $(ini_value TaskTray Setting)"
[ "$(ini_value frmMain AlwaysOnTop)" = "True" ] || fail "AlwaysOnTop is $(ini_value frmMain AlwaysOnTop)"
echo "menu: all checks passed"
