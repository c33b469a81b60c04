# 一周する on a real desktop: the moon runs through its phases, from new to full and back, and ends
# as a new moon; closing the window during a run ends the program cleanly.
source "$LUNACRON_TEST_HELPERS"
start_desktop
start_accessibility_bus
make_program_folder
printf '[frmMain]\r\nLeft=1500\r\nTop=1500\r\n' >"$ini"
start_clock
id=$(clock_window)
wait_for "$patience" window_at "$id" 100 100 || fail "window at $(window_geometry "$id"), expected 100 100"

# A point of the moon's right half, clear of the hands at most times: 20 pixels right of the centre, 15 down.
moon_brightness() {
  local hex
  hex=$(import -window "$id" -crop "1x1+80+75" +repage txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1)
  hex=${hex#\#}
  echo $((16#${hex:0:2} + 16#${hex:2:2} + 16#${hex:4:2}))
}

go_around() {
  open_menu_at 160 200
  choose_menu_entry 満ち欠け 一周する
}

# Watches the run: it passes the full moon, then the moon darkens and, the run over, stays as it is.
go_around
brightest=0 last=-1 steady_since=$SECONDS
deadline=$((SECONDS + patience))
while :; do
  now=$(moon_brightness)
  [ "$now" -gt "$brightest" ] && brightest=$now
  [ "$now" -ne "$last" ] && steady_since=$SECONDS last=$now
  dark=$([ "$now" -lt $((brightest * 6 / 10)) ] && echo 1 || echo 0)
  [ "$dark" = 1 ] && [ $((SECONDS - steady_since)) -ge 2 ] && break
  [ $SECONDS -lt $deadline ] || fail "the run did not end as a new moon: brightest $brightest, now $now"
  sleep 0.1
done
kill -0 "$clock_pid" || fail "the clock ended during the run"

# A second run, and the window closed while the moon still changes.
go_around
moon_changed() { [ "$(moon_brightness)" -ne "$last" ]; }
wait_for "$patience" moon_changed || fail "the second run did not start"
close_window "$id"
wait_clock_exit
expect_clean_log "the run ended badly"
[ -n "$(ini_value frmMain Top)" ] || fail "closing during the run wrote no settings"
echo "go around: all checks passed"
