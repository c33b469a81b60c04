# The clock without a display it can use ends with status 1 and one line on standard error that
# says what it needs and that --render and --moon-info work without one; never Qt's abort.
set -euo pipefail
work=$(mktemp -d /tmp/lunacron-nodisplay.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
mkdir "$work/program"
cp "$LUNACRON_EXE" "$work/program/lunacron"

# Variables to set for each case (the others unset), then what the line must name.
while IFS='|' read -r variables expected; do
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $variables HOME="$work" XDG_RUNTIME_DIR="$work" \
    timeout 20 "$work/program/lunacron" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "[$variables] ended with status $status: $(cat "$work/err")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "[$variables] printed more than one line: $(cat "$work/err")"
  for word in "$expected" --render --moon-info; do
    grep -q -- "$word" "$work/err" || fail "[$variables] does not say $word: $(cat "$work/err")"
  done
  [ ! -e "$work/program/lunacron.ini" ] || fail "[$variables] wrote settings"
done <<'CASES'
|DISPLAY is not set
WAYLAND_DISPLAY=wayland-lunacron-test|XWayland
DISPLAY=:|cannot open ":"
QT_QPA_PLATFORM=xcb|DISPLAY is not set
CASES
echo "no display: all checks passed"
