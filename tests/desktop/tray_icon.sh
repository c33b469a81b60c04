#!/usr/bin/env bash
# With a tray host: the icon embeds and shows today's phase icon; closing the clock window leaves the
# program running; a double click on the icon opens the window again; the tray menu's 終了 quits.
source "$LUNACRON_TEST_HELPERS"

expected_icon_tool="$(dirname "$LUNACRON_EXE")/../tests/desktop/tray_expected_icon"
[ -x "$expected_icon_tool" ] || fail "tray_expected_icon is not built"

# Prints the clock's icon window embedded under trayer's panel.
tray_icon_window() {
  local panel
  panel=$(xwininfo -root -tree | awk '/\("panel" "trayer"\)/ { print $1; exit }')
  [ -n "$panel" ] || return 1
  xwininfo -id "$panel" -tree | awk '/"Lunacron"/ { print $1; found = 1; exit } END { exit !found }'
}

# Prints a mapped window named Lunacron that is none of the given ones (the icon's has the same name).
other_lunacron_window() {
  local id known skip
  for _ in $(seq 1 100); do
    for id in $(xwininfo -root -tree | awk '/"Lunacron": \(/ { print $1 }'); do
      skip=0
      for known in "$@"; do [ $((id)) -eq $((known)) ] && skip=1; done
      if [ $skip -eq 0 ] && xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

clock_running() { kill -0 "$clock_pid" 2>/dev/null; }

start_desktop
start_tray_host
make_program_folder
printf '[TaskTray]\r\nSetting=1\r\n' >"$ini"
start_clock

icon=""
for _ in $(seq 1 100); do
  icon=$(tray_icon_window) && break
  sleep 0.1
done
[ -n "$icon" ] || { xwininfo -root -tree >&2; fail "the tray icon did not embed under trayer"; }
window=$(other_lunacron_window "$icon") || fail "the clock window did not map"

# The icon shows the phase icon of the shipped table for now, centred in its window.
expected_index=$("$expected_icon_tool" "$program" "$work/expected.png") || fail "no expected icon"
sleep 0.5
read -r x y w h < <(window_geometry "$icon")
import -window root "$work/shot.png"
convert "$work/shot.png" -crop "${w}x${h}+${x}+${y}" +repage "$work/icon.png"
convert "$work/icon.png" "$work/expected.png" -geometry "+$(((w - 16) / 2))+$(((h - 16) / 2))" -composite \
  "$work/icon-expected.png"
differing=$(compare -metric AE "$work/icon.png" "$work/icon-expected.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the icon differs from phase icon $expected_index in $differing pixels"

# Closing the clock window through the window manager leaves the program with its icon.
close_window "$window"
sleep 1
clock_running || fail "the program ended with the tray icon on"
[ "$(tray_icon_window)" = "$icon" ] || fail "the tray icon went away"
[ "$(ini_value frmMain Top)" != "" ] || fail "closing the clock window wrote no position"

# A double click on the icon opens the clock window again.
xdotool mousemove $((x + w / 2)) $((y + h / 2))
sleep 0.2
xdotool click --repeat 2 --delay 100 1
window=$(other_lunacron_window "$icon") || fail "a double click did not open the clock window"

# The right button opens the tray menu; its last item, 終了, quits with the settings written.
: >"$ini"
xdotool click 3
menu=$(other_lunacron_window "$icon" "$window") || fail "the tray menu did not open"
read -r mx my mw mh < <(window_geometry "$menu")
xdotool mousemove $((mx + mw / 2)) $((my + mh - 10))
sleep 0.2
xdotool click 1
wait_clock_exit 10
[ "$(ini_value TaskTray Setting)" = 1 ] || fail "the settings file holds no Setting=1: $(cat "$ini")"
[ "$(ini_value frmMain Top)" != "" ] || fail "quitting wrote no position"
echo "ok: icon $expected_index embedded and shown, double click opened the window, 終了 quit"
