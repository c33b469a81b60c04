# Shared steps of the real-desktop tests: a private Xvfb display with openbox, a program folder of
# the test's own, and waits on the events that matter, bounded by time-outs long enough for a
# loaded two-core machine running sanitizer builds.
# Needs LUNACRON_EXE (the built executable) from the test registration.
set -euo pipefail

# Seconds to wait for something that should happen at once. A pass never waits this long; only a
# failure does.
patience=${LUNACRON_DESKTOP_PATIENCE:-60}

work=$(mktemp -d /tmp/lunacron-desktop.XXXXXX)
pids=()

# Ends a process this test started: politely, then for sure.
stop_process() {
  local pid=$1
  kill -TERM "$pid" 2>/dev/null || return 0
  local deadline=$((SECONDS + 10))
  while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
  wait "$pid" 2>/dev/null || true
}

cleanup() {
  local status=$?
  # The last started first: the clients end before their X server does.
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop_process "${pids[i]}"; done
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
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# As wait_for, but gives up at once when the process `pid` has ended (status 2).
wait_while_running() {
  local pid=$1 seconds=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || return 2
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# The window manager is up when the root names its check window and that window names openbox.
window_manager_ready() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK | awk '/window id/ { print $NF }')
  [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME | grep -q '"Openbox"'
}

# Starts a display of its own (of xvfb_depth bits, 24 unless set), with openbox unless --no-wm.
start_desktop() {
  # Xvfb picks a free display itself and tells its number once it takes connections, so parallel
  # tests and other servers never share one. Without -noreset the server would reset each time its
  # last client leaves (after xdpyinfo, say), dropping or refusing whoever connects just then.
  Xvfb -displayfd 3 -noreset -screen 0 "1024x768x${xvfb_depth:-24}" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  local xvfb=$!
  pids+=("$xvfb")
  wait_while_running "$xvfb" "$patience" grep -q '^[0-9][0-9]*$' "$work/display" ||
    fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n 1 "$work/display")"
  wait_while_running "$xvfb" "$patience" xdpyinfo -display "$DISPLAY" || fail "Xvfb did not answer on $DISPLAY"
  export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" HOME="$work/home"
  mkdir -p -m700 "$XDG_RUNTIME_DIR"
  mkdir -p "$XDG_CONFIG_HOME" "$HOME"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER
  if [ "${1:-}" != "--no-wm" ]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    local wm=$!
    pids+=("$wm")
    wait_while_running "$wm" "$patience" window_manager_ready ||
      fail "openbox did not start on $DISPLAY: $(cat "$work/openbox.log")"
  fi
  xsetroot -solid '#40a040'
}

# trayer, a tray host; ready when Qt sees a system tray on the display.
start_tray_host() {
  local ready_tool
  ready_tool="$(dirname "$LUNACRON_EXE")/../tests/desktop/tray_available"
  [ -x "$ready_tool" ] || fail "tray_available is not built"
  trayer --edge top --align right --widthtype request --height 24 --SetDockType true --transparent false \
    >"$work/trayer.log" 2>&1 &
  local host=$!
  pids+=("$host")
  wait_while_running "$host" "$patience" "$ready_tool" || fail "trayer did not start: $(cat "$work/trayer.log")"
}

# Prints the clock's icon window embedded under trayer's panel. The awk scripts read to the end:
# one that left early would end xwininfo by SIGPIPE, a failure under pipefail.
tray_icon_window() {
  local panel
  panel=$(xwininfo -root -tree | awk '/\("panel" "trayer"\)/ && !panel { panel = $1 } END { print panel }')
  [ -n "$panel" ] || return 1
  xwininfo -id "$panel" -tree | awk '/"Lunacron"/ && !icon { icon = $1 } END { if (icon) print icon; exit !icon }'
}

# Prints the clock's icon window once it has embedded under trayer's panel.
wait_tray_icon() {
  wait_while_running "$clock_pid" "$patience" tray_icon_window || {
    xwininfo -root -tree >&2
    cat "$work/clock.log" >&2
    fail "the tray icon did not embed under trayer"
  }
  tray_icon_window
}

# Opens an xmessage window at the given geometry; sets xmessage_id once it is mapped (its process is
# the last of pids).
newest_xmessage() { xdotool search --onlyvisible --class Xmessage 2>/dev/null | tail -n 1 | grep .; }
open_xmessage() {
  xmessage -geometry "$1" "$2" >/dev/null 2>&1 &
  pids+=($!)
  wait_for "$patience" newest_xmessage || fail "xmessage did not map"
  xmessage_id=$(newest_xmessage)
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

# The first mapped window whose name matches the pattern, other than the excluded id.
mapped_window() {
  local pattern=$1 exclude=${2:-none} id
  id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | grep -v -x "$exclude" | head -n 1 || true)
  [ -n "$id" ] && echo "$id"
}

# Prints the id of the mapped clock window once it is there.
clock_window() {
  local status=0
  wait_while_running "${clock_pid:-$$}" "$patience" mapped_window '^Lunacron$' || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$work/clock.log" >&2 || true
    [ "$status" -eq 2 ] && fail "the clock ended before its window mapped"
    fail "the clock window did not map"
  fi
  mapped_window '^Lunacron$'
}

# How many pixels of a 120-pixel clock window's disc differ from a picture by more than a share
# of the full scale in some colour: pixels_unlike ID PICTURE SHARE
pixels_unlike() {
  import -window "$1" "$work/window.png"
  convert "$work/window.png" "$2" -compose difference -composite \
    \( -size 120x120 xc:black -fill white -draw "circle 60,60 60,6" \) -compose multiply -composite \
    -threshold "$3" -format '%[fx:mean*w*h]' info:
}
# The window shows the picture but for at most 10 pixels: shows_render ID PICTURE SHARE
shows_render() { local d; d=$(pixels_unlike "$@"); [ "${d%.*}" -le 10 ]; }

# Prints the id of a mapped window whose name matches the pattern, other than the excluded id.
find_window() {
  wait_for "$patience" mapped_window "$@" || return 1
  mapped_window "$@"
}

# Prints a mapped window named Lunacron that is none of the given ones (the icon's has the same name).
mapped_other_lunacron_window() {
  local id known skip
  for id in $(xwininfo -root -tree | awk '/"Lunacron": \(/ { print $1 }'); do
    skip=0
    for known in "$@"; do [ $((id)) -eq $((known)) ] && skip=1; done
    if [ $skip -eq 0 ] && is_viewable "$id"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
other_lunacron_window() {
  wait_for "$patience" mapped_other_lunacron_window "$@" || return 1
  mapped_other_lunacron_window "$@"
}

# Whether a window is on the screen.
is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Left, top, width, height of a window on the screen.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# The window's geometry once it holds still: the window manager may place a window after it maps.
settled_geometry() {
  local before after deadline=$((SECONDS + patience))
  after=$(window_geometry "$1")
  while :; do
    sleep 0.3
    before=$after
    after=$(window_geometry "$1")
    [ "$before" != "$after" ] && [ $SECONDS -lt $deadline ] || break
  done
  echo "$after"
}

# Whether the window's top-left corner is at (x, y).
window_at() {
  local x y w h
  read -r x y w h < <(window_geometry "$1")
  [ "$x $y" = "$2 $3" ]
}

# Asks the window manager to activate a window until it has.
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
request_activation() { is_active "$1" || xdotool windowactivate "$1" 2>/dev/null; is_active "$1"; }
activate_window() { wait_for "$patience" request_activation "$1" || fail "the window manager did not activate window $1"; }

# Moves the pointer to (x, y) and waits until it is there. (xdotool's own --sync waits for a move,
# which never comes when the pointer is there already.)
pointer_at() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [ "$X $Y" = "$1 $2" ]
}
move_pointer() {
  xdotool mousemove "$1" "$2"
  wait_for "$patience" pointer_at "$1" "$2" || fail "the pointer did not move to $1, $2"
}

# The clock's pop-up menus on the screen: override-redirect windows of the program's class.
open_popups() {
  local id count=0
  for id in $(xwininfo -root -children | awk '/^ +0x[0-9a-f]+ .*\("lunacron" / { print $1 }'); do
    xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && is_viewable "$id" && count=$((count + 1))
  done
  echo "$count"
}
popup_open() { [ "$(open_popups)" -gt 0 ]; }
no_popup_open() { [ "$(open_popups)" -eq 0 ]; }

# A right click at (x, y) that opens the clock's menu; returns once the menu is on the screen and
# holds the keyboard.
open_menu_at() {
  move_pointer "$1" "$2"
  xdotool click 3
  wait_for "$patience" popup_open || fail "the menu did not open at $1, $2"
  # The menu takes the keyboard as it maps.
  sleep 0.3
}

# Keys to the open menu; returns once every menu has closed.
choose_in_menu() {
  xdotool key "$@"
  wait_for "$patience" no_popup_open || fail "the menu stayed open after $*"
}

# Returns once the clock has handled every event before now, its window's moves included: it opens
# its menu at a right click only after them. The menu is closed again with Escape.
sync_with_clock() {
  local x y w h
  read -r x y w h < <(window_geometry "$1")
  open_menu_at $((x + w / 2)) $((y + h / 2 + h / 6))
  xdotool key Escape
  wait_for "$patience" no_popup_open || fail "Escape left the clock's menu open"
}

# Presses a button over window `id` for a move. With a window manager, the program asks it to
# move the window from where the pointer is when the program handles the press: the pointer stays
# put until the window manager has taken it. False when the window manager did not take it.
press_for_move() {
  local id=$1 button=$2
  if ! window_manager_ready; then
    xdotool mousedown "$button"
    return 0
  fi
  local tool
  tool="$(dirname "$LUNACRON_EXE")/../tests/desktop/pointer_taken"
  [ -x "$tool" ] || fail "pointer_taken is not built"
  "$tool" "$id" $((patience / 3)) >"$work/pointer-taken" &
  local watcher=$!
  pids+=("$watcher")
  wait_while_running "$watcher" "$patience" grep -q listening "$work/pointer-taken" || fail "pointer_taken did not start"
  xdotool mousedown "$button"
  wait "$watcher"
}

# A drag of window `id` from (x, y) by (dx, dy) with a button (1 left by default, 2 middle). A press
# that the window manager keeps for itself (seen just after another window closed) moves nothing:
# then the drag begins again, up to three times.
drag() {
  local id=$1 x=$2 y=$3 dx=$4 dy=$5 button=${6:-1}
  local left top w h attempt
  read -r left top w h < <(window_geometry "$id")
  for attempt in 1 2 3; do
    move_pointer "$x" "$y"
    if press_for_move "$id" "$button"; then
      move_pointer $((x + dx / 2)) $((y + dy / 2))
      move_pointer $((x + dx)) $((y + dy))
      wait_for $((patience / 3)) window_at "$id" $((left + dx)) $((top + dy)) || true
    fi
    xdotool mouseup "$button"
    window_at "$id" $((left + dx)) $((top + dy)) && return 0
    window_at "$id" "$left" "$top" || break
  done
  fail "the window did not follow the button $button drag from $left $top to $((left + dx)) $((top + dy)): $(window_geometry "$id")"
}

# Closes a window through the window manager, as its close box would, and waits until it is gone.
# The window manager must know the window first; on a slow machine it may not yet.
close_window() {
  local hex
  hex=$(printf '0x%x' "$1")
  wait_for "$patience" sh -c "xprop -root _NET_CLIENT_LIST | grep -q -i '$hex'" ||
    fail "the window manager does not manage window $hex: $(xprop -root _NET_CLIENT_LIST)"
  local deadline=$((SECONDS + patience)) next=0
  while is_viewable "$hex"; do
    [ $SECONDS -lt $deadline ] || fail "window $hex did not close"
    # Asked again now and then: a request that came too early may have gone unanswered.
    if [ $SECONDS -ge $next ]; then
      wmctrl -i -c "$hex"
      next=$((SECONDS + 5))
    fi
    sleep 0.1
  done
}

# Waits for the clock process to end; sets clock_status to its exit status.
wait_clock_exit() {
  local seconds=${1:-$patience}
  local deadline=$((SECONDS + seconds))
  while kill -0 "$clock_pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "the clock did not end"
    sleep 0.1
  done
  clock_status=0
  wait "$clock_pid" 2>/dev/null || clock_status=$?
}

# Fails when the clock's log shows a sanitizer's report.
expect_clean_log() {
  if grep -q -i "AddressSanitizer\|runtime error" "$work/clock.log"; then
    cat "$work/clock.log" >&2
    fail "$1"
  fi
}

# The value of a key in the settings file.
ini_value() {
  local section=$1 key=$2
  awk -v s="[$section]" -v k="$key" '
    { sub(/\r$/, "") }
    /^\[/ { in_section = ($0 == s); next }
    in_section && index($0, k "=") == 1 { print substr($0, length(k) + 2); exit }' "$ini"
}

# Whether the settings file holds `value` for the key.
ini_holds() { [ -f "$ini" ] && [ "$(ini_value "$1" "$2")" = "$3" ]; }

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

# Chooses an entry of the open pop-up menu by its captions, submenus first, and waits until the menu
# has closed: choose_menu_entry ヘルプ バージョン情報
choose_menu_entry() {
  LUNACRON_DESKTOP_PATIENCE=$patience /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/choose_menu_entry.py" "$@" \
    2>>"$work/menu.log" || fail "$(cat "$work/menu.log")"
  wait_for "$patience" no_popup_open || fail "the menu stayed open after choosing $*"
}
