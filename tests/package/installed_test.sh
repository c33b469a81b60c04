# The Debian package unpacked into a root of its own: its menu entry, AppStream data and man pages
# validate; the clock started from there, under a private HOME, keeps its settings in the XDG
# folders, finds the shipped table and help, and in Berlin makes a table of Berlin time while the
# portable clock still tells Japanese time. Needs LUNACRON_DEB (scripts/test sets it).
source "$LUNACRON_TEST_HELPERS"
[ -n "${LUNACRON_DEB:-}" ] || { echo "no LUNACRON_DEB: build the package with scripts/package"; exit 77; }

root="$work/root"
dpkg-deb -x "$LUNACRON_DEB" "$root"
installed="$root/usr/bin/lunacron"
[ -x "$installed" ] && [ -x "$root/usr/bin/lunacron-moondata" ] || fail "the package has no executables"

desktop-file-validate "$root/usr/share/applications/lunacron.desktop" || fail "the menu entry does not validate"
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  fail "the AppStream data does not validate: $(cat "$work/appstream.log")"
version=$("$LUNACRON_EXE" --version | awk '{print $2}')
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream data has no release $version"
for page in lunacron lunacron-moondata; do
  man -l "$root/usr/share/man/man1/$page.1.gz" 2>"$work/man.log" | grep -q "^NAME" ||
    fail "man -l does not render $page.1: $(cat "$work/man.log")"
done
for size in 16 32 48 64 128 256; do
  [ "$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/lunacron.png")" = "${size}x${size}" ] ||
    fail "no ${size}x${size} icon"
done

# A private home with the XDG defaults; the unpacked root must stay as it was.
export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DATA_HOME
touch "$work/unpacked"
at="2025-01-15 12:00"
# The new moon of 2024-12-30 22:27 UT: 23 h in Berlin, 07 h the next day in Tokyo.
berlin=$(TZ=Europe/Berlin "$installed" --moon-info --at "$at")
grep -q '最後の新月は    2024年12月30日 23時' <<<"$berlin" || fail "installed in Berlin, not Berlin time: $berlin"
[ ! -e "$HOME/.local/share/lunacron" ] || fail "--moon-info wrote a table"
portable=$(TZ=Europe/Berlin "$LUNACRON_EXE" --moon-info --at "$at")
grep -q '最後の新月は    2024年12月31日 07時' <<<"$portable" || fail "portable, not Japanese time: $portable"
tokyo=$(TZ=Asia/Tokyo "$installed" --moon-info --at "$at")
[ "$tokyo" = "$portable" ] || fail "installed in Tokyo, not the shipped table: $tokyo"

start_desktop
start_accessibility_bus
unset XDG_CONFIG_HOME  # start_desktop sets one: this test wants the default
export HOME="$work/home" TZ=Europe/Berlin
"$installed" >"$work/clock.log" 2>&1 &
clock_pid=$!
pids+=("$clock_pid")
id=$(clock_window)

# The table made at start for Berlin, the same as the generator's for the local zone.
table="$HOME/.local/share/lunacron/moondata.dat"
wait_for 10 test -s "$table" || fail "no table made in $table"
"$root/usr/bin/lunacron-moondata" --zone local | cmp -s - "$table" || fail "the made table is not Berlin time"

# ヘルプ > ヘルプファイルを見る shows the shipped page.
read -r x y w h < <(window_geometry "$id")
xdotool mousemove $((x + w / 2)) $((y + h / 2 + 20))
sleep 0.2
xdotool click 3
sleep 0.6
choose_menu_entry ヘルプ ヘルプファイルを見る
help=$(find_window '^Lunacron ヘルプ$') || fail "the help window did not open"
sleep 0.5
import -window root "$work/help.png"
read -r hx hy hw hh < <(window_geometry "$help")
ink=$(convert "$work/help.png" -crop "${hw}x${hh}+${hx}+${hy}" +repage -colorspace gray -threshold 60% \
  -format '%[fx:(1-mean)*100]' info:)
[ "${ink%.*}" -ge 2 ] || fail "the help window shows no page (${ink}% ink)"
close_window "$help"

# Closing the window ends the program with its settings in ~/.config/lunacron.
close_window "$id"
wait_clock_exit 10
ini="$HOME/.config/lunacron/lunacron.ini"
[ -f "$ini" ] || fail "no settings in $ini: $(find "$HOME" -type f)"
[ "$(ini_value frmMain AlwaysOnTop)" = "True" ] || fail "the settings file lacks AlwaysOnTop: $(cat "$ini")"
changed=$(find "$root" -newer "$work/unpacked")
[ -z "$changed" ] || fail "the clock wrote into the unpacked root: $changed"
[ ! -s "$work/clock.log" ] || fail "the clock reported: $(cat "$work/clock.log")"
echo "installed package: all checks passed"
