#!/usr/bin/env bash
# Builds the program and starts it. Without a display it runs on a virtual one instead, presses
# each button through real input and saves a screenshot after each press.
#   ./scripts/run.sh --windows   the same with the Windows build, under Wine
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# The web build has a run script of its own.
[[ "${1:-}" == --web ]] && exec "$root/scripts/run-web.sh" "${@:2}"
platform=linux
[[ "${1:-}" == --windows ]] && platform=windows

"$root/scripts/install-deps.sh" "$platform"
cmake --preset "$platform" >/dev/null
cmake --build --preset "$platform"
if [[ "$platform" == windows ]]; then
  # In a Wine prefix of its own, copied from the build's: one Wine server serves one display.
  export COORDINATES_WINE_TEMPLATE="$root/build/windows/wineprefix"
  program=("$root/scripts/wine-run.sh" "$root/build/windows/run-wineprefix"
    "$root/build/windows/coordinates.exe")
  shots="$root/build/screenshots/windows"
else
  program=("$root/build/linux/coordinates")
  shots="$root/build/screenshots"
fi

if [[ -n "${DISPLAY:-}" ]]; then
  exec "${program[@]}"
fi

mkdir -p "$shots"
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -u "$displayfd" number
export DISPLAY=":$number"
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" "$xvfb" 2>/dev/null || true' EXIT

"${program[@]}" &
app=$!
window=$(xdotool search --sync --name '^Велдрана$' | head -n 1)
sleep 0.5
import -window root "$shots/start.png"

# Press each button with the mouse, at the middle of where the window puts it.
eval "$(xdotool getwindowgeometry --shell "$window")"
origin=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
read -r left top <<<"$origin"
press() {
  xdotool mousemove "$((left + $1))" "$((top + $2))" click 1
  sleep 0.5
  import -window root "$shots/$3.png"
  echo "after pressing $4: $shots/$3.png"
}
echo "at start: $shots/start.png"
press 196 256 mathematical "\"Математическая система координат\""
press 196 296 computer "\"Компьютерная система координат\""

# Close it as a user would: Alt+F4 through the window manager.
xdotool windowactivate --sync "$window" key alt+F4
status=0
wait "$app" || status=$?
# Wine's own processes leave the display after the program.
[[ "$platform" == windows ]] && WINEPREFIX="$root/build/windows/run-wineprefix" wineserver -w
exit "$status"
