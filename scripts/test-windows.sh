#!/usr/bin/env bash
# Runs the Windows build's tests under Wine: ctest --preset windows (arguments go to ctest) on a
# bare virtual display of its own (scripts/with-display) unless DISPLAY is set, with the build's Wine
# prefix made first and one Wine server and one Wine desktop kept up for the whole run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix="$root/build/windows/wineprefix"

# A bare X server: tests/win32 check Windows' own activation and focus rules, which Wine follows
# itself only when no window manager takes them over. The end-to-end tests bring up displays of
# their own, with openbox.
if [[ -z "${DISPLAY:-}" ]]; then
  exec "$root/scripts/with-display" --no-window-manager --log-dir "$root/build/windows" -- \
    "$0" "$@"
fi

# The tests' own fonts (tests/fonts, tests/harness/fonts.py) for the prefix's own processes too:
# the Wine server, the desktop, the prefix's first boot; and that family by name for the faces
# Windows programs ask for (scripts/wine-run.sh), in the prefix the other prefixes copy.
export FONTCONFIG_FILE="$root/tests/fonts/dejavu.conf" COORDINATES_WINE_FONT="DejaVu Sans"
unset FONTCONFIG_PATH
wine_run() { "$root/scripts/wine-run.sh" "$prefix" "$@" </dev/null >/dev/null 2>&1; }
cleanup() { WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; }
trap cleanup EXIT

# Makes the prefix if there is none yet, then keeps one server up until the end, with Wine's
# own background processes started now: started by a test, they would hold on to its output
# and ctest would wait for them.
wine_run cmd.exe /c exit
"$root/scripts/wine-server-wait.sh" "$prefix" 60
WINEPREFIX="$prefix" wineserver -p
wine_run cmd.exe /c exit

# Wine closes a desktop one second after the last program on it has ended (its explorer.exe gets
# WM_CLOSE); the next program to make a window then starts a new explorer.exe while the old one
# is still going. The tests of this prefix start and end one after another, with gaps whenever
# the other prefixes' end-to-end tests have the CPUs: about ten desktop restarts a run, and now
# and then a test's first window could not be made during one ("no display to show windows on").
# So one program stays on the desktop for the whole run: cmd's "pause", reading an input that
# only ends when this script does.
exec {desktop_keeper}> >("$root/scripts/wine-run.sh" "$prefix" cmd.exe /c pause >/dev/null 2>&1)

cd "$root"
ctest --preset windows "$@" {desktop_keeper}>&-
