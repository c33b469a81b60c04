# The commands of the command line print nothing but their own output and errors (no lines of
# Qt's, even without a runtime folder), and --render writes the format that the file's name asks for.
set -euo pipefail
work=$(mktemp -d /tmp/lunacron-cli.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

program="$work/program"
mkdir "$program"
cp "$LUNACRON_EXE" "$program/lunacron"
cp "$(dirname "$LUNACRON_EXE")/moondata.dat" "$program/"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
at="2024-01-11 12:00"

# Runs the program without a runtime folder or a display; status in $status.
run() {
  status=0
  env -u XDG_RUNTIME_DIR -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program/lunacron" "$@" \
    >"$work/out" 2>"$work/err" || status=$?
}
first_bytes() { head -c "$2" "$1" | od -An -tx1 | tr -d ' \n'; }

run --moon-info --at "$at"
[ "$status" -eq 0 ] || fail "--moon-info ended with status $status"
[ ! -s "$work/err" ] || fail "--moon-info wrote to standard error: $(cat "$work/err")"
grep -q '現在の月齢' "$work/out" || fail "--moon-info printed: $(cat "$work/out")"
[ "$(tail -c 1 "$work/out" | od -An -tx1 | tr -d ' ')" = "0a" ] || fail "--moon-info's last line has no line end"

# Name, then the first bytes of the format: PNG's signature, BMP's "BM", JPEG's start of image.
while read -r name magic; do
  run --render "$work/$name" --at "$at"
  [ "$status" -eq 0 ] || fail "--render $name ended with status $status: $(cat "$work/err")"
  [ ! -s "$work/err" ] && [ ! -s "$work/out" ] || fail "--render $name printed: $(cat "$work/out" "$work/err")"
  [ "$(first_bytes "$work/$name" $((${#magic} / 2)))" = "$magic" ] ||
    fail "$name begins with $(first_bytes "$work/$name" 8), not $magic"
done <<'CASES'
face.png 89504e470d0a1a0a
face.bmp 424d
face.jpg ffd8ff
face.JPEG ffd8ff
CASES

for name in face.gif face.txt face; do
  run --render "$work/$name" --at "$at"
  [ "$status" -eq 2 ] || fail "--render $name ended with status $status, expected 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "--render $name: expected one line of error, got: $(cat "$work/err")"
  [ ! -e "$work/$name" ] || fail "--render $name wrote a file"
done
echo "command output: all checks passed"
