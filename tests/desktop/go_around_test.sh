# 一周する on a real desktop: the moon runs through its phases in about two seconds and ends as a
# new moon; closing the window during a run ends the program cleanly.
source "$LUNACRON_TEST_HELPERS"
start_desktop
start_accessibility_bus
make_program_folder
printf '[frmMain]\r\nLeft=1500\r\nTop=1500\r\n' >"$ini"
start_clock
id=$(clock_window)
sleep 0.5
pixel() { import -window root -crop "1x1+$1+$2" +repage txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
brightness() { local hex=${1#\#}; echo $((16#${hex:0:2} + 16#${hex:2:2} + 16#${hex:4:2})); }
# A point of the moon's right half, clear of the hands at most times: 20 pixels right of the centre, 15 down.
before=$(brightness "$(pixel 180 175)")

go_around() {
  xdotool mousemove 160 200
  sleep 0.2
  xdotool click 3
  sleep 0.6
  choose_menu_entry 満ち欠け 一周する
}

go_around
begin=$(date +%s%N)
sleep 3.5
after=$(brightness "$(pixel 180 175)")
[ "$after" -lt $((before * 6 / 10)) ] || fail "after the run the moon is not new: brightness $before, then $after"
kill -0 "$clock_pid" || fail "the clock ended during the run"

go_around
sleep 0.7
close_window "$id"
wait_clock_exit 10
wait "$clock_pid" 2>/dev/null && status=0 || status=$?
grep -q -i "AddressSanitizer\|runtime error" "$work/clock.log" && { cat "$work/clock.log" >&2; fail "the run ended badly"; }
[ -n "$(ini_value frmMain Top)" ] || fail "closing during the run wrote no settings"
echo "go around: all checks passed"
