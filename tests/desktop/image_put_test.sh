# Pixels put straight into a window arrive where they were put, whole or in part, on a 24-bit
# display; on a 16-bit one nothing is put, and the clock paints through Qt instead.
source "$LUNACRON_TEST_HELPERS"
check="$(dirname "$LUNACRON_EXE")/../tests/desktop/image_put_check"
[ -x "$check" ] || fail "image_put_check is not built"

start_desktop --no-wm
"$check" || fail "on a 24-bit display"

xvfb_depth=16 start_desktop --no-wm
"$check" --refused || fail "on a 16-bit display"
make_program_folder
started=$(date '+%Y-%m-%d %H:%M:%S')
start_clock
id=$(clock_window)
"$program/lunacron" --render "$work/render.png" --at "$started" 2>/dev/null
# 5 and 6 bits a colour lose up to 8 steps of 255.
wait_for "$patience" shows_render "$id" "$work/render.png" 4% ||
  fail "on a 16-bit display $(pixels_unlike "$id" "$work/render.png" 4%) pixels of the disc differ from --render"
echo "image put: all checks passed"
