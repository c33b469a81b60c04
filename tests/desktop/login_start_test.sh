# 設定 > ログイン時に起動 writes a valid XDG autostart entry whose command starts this clock, as
# the desktop does at log-in, and choosing it again removes the entry.
source "$LUNACRON_TEST_HELPERS"
start_desktop
# A folder with a blank in its name, so that the entry's command must be quoted.
make_program_folder
mv "$program" "$work/my clock"
program="$work/my clock"
ini="$program/lunacron.ini"
entry="$XDG_CONFIG_HOME/autostart/lunacron.desktop"

choose_login_start() {
  local id=$1 x y w h
  read -r x y w h < <(window_geometry "$id")
  open_menu_at $((x + w / 2)) $((y + h / 2 + 20))
  # 設定 is the fifth command; ログイン時に起動 the sixth item of its submenu.
  choose_in_menu Down Down Down Down Down Right Down Down Down Down Down Return
}

start_clock
id=$(clock_window)
choose_login_start "$id"
wait_for "$patience" test -f "$entry" || fail "no autostart entry at $entry"
desktop-file-validate "$entry" || fail "the autostart entry does not validate"

# Log out (the clock ends) and in: the desktop runs the entry's command.
kill -TERM "$clock_pid"
wait_clock_exit
exec_line=$(sed -n 's/^Exec=//p' "$entry")
# The command is one quoted path; as a string value its backslashes are doubled.
eval "set -- $(sed 's/\\\\/\\/g' <<<"$exec_line")"
[ "$#" -eq 1 ] && [ "$1" = "$program/lunacron" ] || fail "the entry runs [$*], not $program/lunacron"
"$1" >"$work/clock.log" 2>&1 &
clock_pid=$!
pids+=("$clock_pid")
id=$(clock_window)

choose_login_start "$id"
wait_for "$patience" sh -c "! test -e '$entry'" || fail "choosing ログイン時に起動 again left the entry"
kill -0 "$clock_pid" || fail "the clock ended"
kill -TERM "$clock_pid"
wait_clock_exit
echo "log-in start: all checks passed"
