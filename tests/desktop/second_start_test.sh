# One clock per settings file: a second start brings the running clock forward (its window shown
# again when it was closed to the tray) and ends at once; a copy in another folder runs beside it,
# and so does one started with a Wayland display set, which goes through XWayland.
source "$LUNACRON_TEST_HELPERS"

# The mapped 120-pixel clock windows (the tray icon's window has the same name).
clock_windows() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Lunacron$' 2>/dev/null); do
    [ "$(xwininfo -id "$id" | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h}')" = 120x120 ] && echo "$id"
  done
  return 0
}
clock_windows_are() { [ "$(clock_windows | wc -l)" -eq "$1" ]; }
wait_for_clock_windows() {
  wait_for "$patience" clock_windows_are "$1" || fail "$(clock_windows | wc -l) clock windows, expected $1"
}
# Starts the clock of a folder again and expects it to end at once, with status 0.
second_start() {
  local status=0
  timeout "$patience" "$1/lunacron" >"$work/second.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "the second start ended with status $status: $(cat "$work/second.log")"
}

start_desktop
start_tray_host
make_program_folder
printf '[TaskTray]\r\nSetting=1\r\n' >"$ini"
start_clock
id=$(clock_window)
wait_for_clock_windows 1

# The window is there: the second start ends and leaves one window.
second_start "$program"
kill -0 "$clock_pid" || fail "the first clock ended"
wait_for_clock_windows 1

# Closed to the tray, the window comes back at the second start.
close_window "$id"
wait_for_clock_windows 0
kill -0 "$clock_pid" || fail "closing the window with the tray on ended the clock"
second_start "$program"
wait_for_clock_windows 1
kill -0 "$clock_pid" || fail "the first clock ended"

# A copy in another folder has a settings file of its own: it runs beside, through XWayland here.
other="$work/other"
mkdir -p "$other"
cp "$program/lunacron" "$program/moondata.dat" "$other/"
WAYLAND_DISPLAY=lunacron-test-no-such-wayland "$other/lunacron" >"$work/other.log" 2>&1 &
other_pid=$!
pids+=("$other_pid")
wait_for_clock_windows 2
kill -0 "$other_pid" || fail "the copy in another folder ended: $(cat "$work/other.log")"

kill -TERM "$other_pid" "$clock_pid"
wait_clock_exit
echo "second start: all checks passed"
