# A SIGTERM in the first moments of the start ends the clock as its quit does, status 0 and
# settings written: the handlers come before anything that takes time.
source "$LUNACRON_TEST_HELPERS"
start_desktop
make_program_folder

# The order of the calls: SIGTERM caught before the connection to the display.
strace -f -qq -o "$work/strace.log" -e trace=rt_sigaction,connect "$program/lunacron" >"$work/clock.log" 2>&1 &
tracer=$!
pids+=("$tracer")
clock_pid=$tracer  # the tracer ends with the clock
clock_window >/dev/null
clock_pid=$(pgrep -P "$tracer" -x lunacron) || fail "no clock under strace"
kill -TERM "$clock_pid"
wait "$tracer" || fail "the traced clock ended with status $?"
handler=$(grep -n 'rt_sigaction(SIGTERM, {sa_handler=0x' "$work/strace.log" | head -n 1 | cut -d: -f1)
display=$(grep -n 'connect(.*X11-unix' "$work/strace.log" | head -n 1 | cut -d: -f1)
[ -n "$handler" ] && [ -n "$display" ] || fail "no SIGTERM handler or no display connection in the trace"
[ "$handler" -lt "$display" ] || fail "SIGTERM is caught only after the display is opened (lines $handler, $display)"

# The moment the handler is in place, a SIGTERM: every run ends cleanly with the settings written.
# Before its exec the child is still this shell, which catches SIGTERM for its EXIT trap.
caught_sigterm() {  # bit 15 - 1 of the caught-signals mask, in the clock itself
  local mask
  [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$program/lunacron" ] || return 1
  mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (( (16#$mask >> 14) & 1 ))
}
for run in $(seq 1 20); do
  rm -f "$ini"
  "$program/lunacron" >"$work/clock.log" 2>&1 &
  clock_pid=$!
  deadline=$((SECONDS + patience))
  until caught_sigterm "$clock_pid"; do
    [ $SECONDS -lt $deadline ] || fail "run $run: SIGTERM never caught"
  done
  kill -TERM "$clock_pid"
  status=0
  wait "$clock_pid" || status=$?
  [ "$status" -eq 0 ] || { cat "$work/clock.log" >&2; fail "run $run: the clock ended with status $status"; }
  [ "$(ini_value frmMain Left)" = "3345" ] || fail "run $run: Left is '$(ini_value frmMain Left)', expected 3345"
done
echo "early signals: all checks passed"
