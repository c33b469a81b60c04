# Shared steps of the real-desktop tests: a private Xvfb display with openbox,
# a program folder of the test's own, and bounded waits.
# Needs LUNACRON_EXE (the built executable) from the test registration.
set -euo pipefail

work=$(mktemp -d /tmp/lunacron-desktop.XXXXXX)
pids=()

cleanup() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ "$status" -ne 0 ] && [ -d "$work" ]; then
    echo "--- kept $work for inspection"
  else
    rm -rf "$work"
  fi
  exit "$status"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Polls a command until it succeeds, for at most the given seconds.
wait_for() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

start_desktop() {
  # Xvfb picks a free display itself and tells its number, so parallel tests never share one.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  wait_for 20 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
  wait_for 20 xdpyinfo -display "$DISPLAY" || fail "Xvfb did not answer"
  export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" HOME="$work/home"
  mkdir -m700 "$XDG_RUNTIME_DIR"
  mkdir -p "$XDG_CONFIG_HOME" "$HOME"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  if [ "${1:-}" != "--no-wm" ]; then
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
      fail "openbox did not start: $(cat "$work/openbox.log")"
  fi
  xsetroot -solid '#40a040'
}

start_tray_host() {
  trayer --edge top --align right --widthtype request --height 24 --SetDockType true --transparent false \
    >"$work/trayer.log" 2>&1 &
  pids+=($!)
  wait_for 10 sh -c 'xwininfo -root -tree | grep -q -i trayer' || fail "trayer did not start"
}

# Prints the clock's icon window embedded under trayer's panel.
tray_icon_window() {
  local panel
  panel=$(xwininfo -root -tree | awk '/\("panel" "trayer"\)/ { print $1; exit }')
  [ -n "$panel" ] || return 1
  xwininfo -id "$panel" -tree | awk '/"Lunacron"/ { print $1; found = 1; exit } END { exit !found }'
}

# Prints the clock's icon window once it has embedded under trayer's panel.
wait_tray_icon() {
  local icon
  for _ in $(seq 1 100); do
    icon=$(tray_icon_window) && { echo "$icon"; return 0; }
    sleep 0.1
  done
  xwininfo -root -tree >&2
  fail "the tray icon did not embed under trayer"
}

# Opens an xmessage window at the given geometry; sets xmessage_id once it is mapped (its process is
# the last of pids).
open_xmessage() {
  xmessage -geometry "$1" "$2" >/dev/null 2>&1 &
  pids+=($!)
  xmessage_id=""
  for _ in $(seq 1 100); do
    xmessage_id=$(xdotool search --onlyvisible --class Xmessage 2>/dev/null | tail -n 1 || true)
    [ -n "$xmessage_id" ] && return 0
    sleep 0.1
  done
  fail "xmessage did not map"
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

# A program folder of this test's own: the executable, the shipped data, and the settings file it writes.
make_program_folder() {
  program="$work/program"
  mkdir -p "$program"
  cp "$LUNACRON_EXE" "$program/lunacron"
  local source_folder
  source_folder=$(dirname "$LUNACRON_EXE")
  for data in moondata.dat lunacron-help.html; do
    [ -e "$source_folder/$data" ] && cp -r "$source_folder/$data" "$program/"
  done
  ini="$program/lunacron.ini"
}

# Keeps a screenshot for people to look at, in the build's screenshots folder.
keep_screenshot() {
  [ -n "${LUNACRON_SCREENSHOTS:-}" ] || return 0
  mkdir -p "$LUNACRON_SCREENSHOTS"
  cp "$1" "$LUNACRON_SCREENSHOTS/$2"
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

# Starts the clock in the background; sets clock_pid.
start_clock() {
  "$program/lunacron" "$@" >"$work/clock.log" 2>&1 &
  clock_pid=$!
  pids+=("$clock_pid")
}

# Prints the id of the mapped clock window once it is there.
clock_window() {
  local id
  for _ in $(seq 1 200); do
    id=$(xdotool search --onlyvisible --name '^Lunacron$' 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  cat "$work/clock.log" >&2 || true
  fail "the clock window did not map"
}

# Prints the id of a mapped window whose name matches the pattern, other than the excluded id.
find_window() {
  local pattern=$1 exclude=${2:-} id
  for _ in $(seq 1 50); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | grep -v -x "${exclude:-none}" | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# A drag from (x, y) by (dx, dy) with a button (1 left by default, 2 middle), in two steps, each a
# call of its own (chained, the window stays).
drag() {
  local x=$1 y=$2 dx=$3 dy=$4 button=${5:-1}
  xdotool mousemove "$x" "$y"
  sleep 0.2
  xdotool mousedown "$button"
  sleep 0.3
  xdotool mousemove_relative -- $((dx / 2)) $((dy / 2))
  sleep 0.3
  xdotool mousemove_relative -- $((dx - dx / 2)) $((dy - dy / 2))
  sleep 0.3
  xdotool mouseup "$button"
  sleep 0.5
}

# Left, top, width, height of a window on the screen.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# Closes a window through the window manager, as its close box would, and waits until it is gone.
# The window manager must know the window first; on a slow machine it may not yet.
close_window() {
  local hex
  hex=$(printf '0x%x' "$1")
  wait_for 20 sh -c "xprop -root _NET_CLIENT_LIST | grep -q -i '$hex'" ||
    fail "the window manager does not manage window $hex: $(xprop -root _NET_CLIENT_LIST)"
  for attempt in $(seq 1 100); do
    [ $((attempt % 20)) -eq 1 ] && wmctrl -i -c "$hex"
    xwininfo -id "$hex" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
    sleep 0.1
  done
  fail "window $hex did not close"
}

# Waits for the clock process to end; fails after the given seconds.
wait_clock_exit() {
  local seconds=${1:-10}
  local deadline=$((SECONDS + seconds))
  while kill -0 "$clock_pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "the clock did not end"
    sleep 0.1
  done
  wait "$clock_pid" 2>/dev/null || true
}

# The value of a key in the settings file.
ini_value() {
  local section=$1 key=$2
  awk -v s="[$section]" -v k="$key" '
    { sub(/\r$/, "") }
    /^\[/ { in_section = ($0 == s); next }
    in_section && index($0, k "=") == 1 { print substr($0, length(k) + 2); exit }' "$ini"
}

# A session bus of this test's own with the accessibility bus on it, so that menu entries can be
# chosen by their captions (choose_menu_entry). Call before start_clock.
start_accessibility_bus() {
  local address_and_pid
  address_and_pid=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 2>"$work/dbus.log") ||
    fail "no session bus: $(cat "$work/dbus.log")"
  export DBUS_SESSION_BUS_ADDRESS=$(echo "$address_and_pid" | sed -n 1p)
  pids+=("$(echo "$address_and_pid" | sed -n 2p)")
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  # Asking for the desktop starts the accessibility bus and its registry before the clock looks for them.
  /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' 2>>"$work/dbus.log" ||
    fail "no accessibility bus: $(cat "$work/dbus.log")"
}

# Chooses an entry of the open pop-up menu by its captions, submenus first: choose_menu_entry ヘルプ バージョン情報
choose_menu_entry() {
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/choose_menu_entry.py" "$@" 2>>"$work/menu.log" ||
    fail "$(cat "$work/menu.log")"
}
