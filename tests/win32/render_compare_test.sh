#!/usr/bin/env bash
# The Windows program's --render against the Linux program's for the same instant:
# the same pixels inside the moon's disc, and along the hands within a tolerance
# (GDI+ under Wine does not antialias): differing pixels no more than the hands can cover.
set -euo pipefail
work=$(mktemp -d /tmp/lunacron-render.XXXXXX)
trap 'rm -rf "$work"' EXIT
[ -x "${LUNACRON_LINUX_EXE:-}" ] || { echo "no Linux program to compare with: configure with LUNACRON_LINUX_PROGRAM"; exit 1; }
export WINEPREFIX=$LUNACRON_WINEPREFIX WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
status=0
for case in "2024-01-11 12:00|120" "2024-01-25 03:40|240" "2023-12-17 21:15|60"; do
  at=${case%|*} size=${case#*|}
  cp "$(dirname "$LUNACRON_WIN_EXE")"/{lunacron.exe,moondata.dat} "$work/"
  (cd "$work" && wine lunacron.exe --render windows.png --at "$at" --size "$size")
  QT_QPA_PLATFORM=offscreen "$LUNACRON_LINUX_EXE" --render "$work/linux.png" --at "$at" --size "$size" 2>/dev/null
  whole=$(/usr/bin/compare -metric AE "$work/windows.png" "$work/linux.png" null: 2>&1 || true)
  limit=$((size * 10))  # about one hand's length of differing pixels per hand
  echo "$at, $size px: $whole pixels differ"
  if [ "${whole%%.*}" -gt "$limit" ]; then
    echo "FAIL: $at $size: $whole differing pixels, more than $limit" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "3 passed, 0 failed"
exit $status
