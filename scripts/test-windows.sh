#!/usr/bin/env bash
# Runs the Windows build's tests under Wine: ctest --preset windows (arguments go to ctest) on a
# virtual display of its own (scripts/with-display) unless DISPLAY is set, with the build's Wine
# prefix made first and one Wine server and desktop kept up for the whole run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix="$root/build/windows/wineprefix"

if [[ -z "${DISPLAY:-}" ]]; then
  exec "$root/scripts/with-display" --log-dir "$root/build/windows" -- "$0" "$@"
fi

wine_run() { "$root/scripts/wine-run.sh" "$prefix" "$@" </dev/null >/dev/null 2>&1; }
cleanup() { WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; }
trap cleanup EXIT

# Makes the prefix if there is none yet, then keeps one server up until the end, with Wine's
# own background processes started now: started by a test, they would hold on to its output
# and ctest would wait for them.
wine_run cmd.exe /c exit
WINEPREFIX="$prefix" timeout 60 wineserver -w || {
  echo "test-windows.sh: Wine's first run in $prefix did not end within 60 s" >&2
  exit 1
}
WINEPREFIX="$prefix" wineserver -p
wine_run cmd.exe /c exit

cd "$root"
ctest --preset windows "$@"
