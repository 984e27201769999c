#!/usr/bin/env bash
# Runs the Windows build's tests under Wine: ctest --preset windows (arguments go to ctest) on a
# virtual display of its own unless DISPLAY is set, with the build's Wine prefix made first and
# one Wine server kept up for the whole run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix="$root/build/windows/wineprefix"

pids=()
cleanup() {
  WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

if [[ -z "${DISPLAY:-}" ]]; then
  exec {displayfd}<> <(:)
  Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  read -r -t 30 -u "$displayfd" number
  export DISPLAY=":$number"
fi

# Makes the prefix if there is none yet, then keeps one server up until the end, with Wine's
# own background processes started now: started by a test, they would hold on to its output
# and ctest would wait for them.
wine_run() { "$root/scripts/wine-run.sh" "$prefix" "$@" </dev/null >/dev/null 2>&1; }
wine_run cmd.exe /c exit
WINEPREFIX="$prefix" wineserver -w
WINEPREFIX="$prefix" wineserver -p
wine_run cmd.exe /c exit

cd "$root"
ctest --preset windows "$@"
