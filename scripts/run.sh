#!/usr/bin/env bash
# Builds the program and starts it. Without a display it runs on a virtual one instead, presses
# each button through real input, saves a screenshot after each press and checks that it shows
# the picture that button draws (scripts/headless_run.py); any failure ends it with one line and
# a non-zero exit.
#   ./scripts/run.sh --windows   the same with the Windows build, under Wine
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# The web build has a run script of its own.
[[ "${1:-}" == --web ]] && exec "$root/scripts/run-web.sh" "${@:2}"
platform=linux
[[ "${1:-}" == --windows ]] && platform=windows

"$root/scripts/install-deps.sh" "$platform"
# A user's compiler may warn where ours does not: here that must not stop the build (the presets
# make warnings errors for developers and CI).
cmake --preset "$platform" -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF >/dev/null
cmake --build --preset "$platform"
if [[ "$platform" == windows ]]; then
  # In a Wine prefix of its own, copied from the build's: one Wine server serves one display.
  prefix="$root/build/windows/run-wineprefix"
  export COORDINATES_WINE_TEMPLATE="$root/build/windows/wineprefix"
  program=("$root/scripts/wine-run.sh" "$prefix" "$root/build/windows/coordinates.exe")
  profile=wine
  shots="$root/build/screenshots/windows"
else
  program=("$root/build/linux/coordinates")
  profile=linux
  shots="$root/build/screenshots"
fi

# On a desktop, show it there: an X display, or for the Linux build a Wayland session too (Qt
# talks to the compositor itself; Wine needs X).
desktop=${DISPLAY:-}
[[ "$platform" == linux ]] && desktop+=${WAYLAND_DISPLAY:-}
if [[ -n "$desktop" ]]; then
  exec "${program[@]}"
fi

status=0
python3 -m scripts.headless_run --platform "$profile" --shots "$shots" -- \
  "${program[@]}" || status=$?
if [[ "$platform" == windows ]]; then
  "$root/scripts/wine-server-wait.sh" "$prefix" 30 || status=1
fi
exit "$status"
