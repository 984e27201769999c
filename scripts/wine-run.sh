#!/bin/sh
# wine-run.sh PREFIX PROGRAM [ARGUMENT...]: runs a Windows program under Wine (64-bit) in the Wine
# prefix PREFIX, which it creates on first use, with Wine's own diagnostics off. The Windows build
# uses it to run its tests; a display must be there (DISPLAY) for programs that open windows.
set -eu
prefix=$1
shift
export WINEPREFIX="$prefix"
export WINEDEBUG=-all
# No offers to install Mono or Gecko while the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
loader=/usr/lib/wine/wine64

if [ ! -f "$prefix/.booted" ]; then
  mkdir -p "$(dirname "$prefix")"
  # Parallel test runs: the first one makes the prefix, the others wait for it.
  flock "$prefix.lock" sh -c '
    [ -f "$WINEPREFIX/.booted" ] && exit 0
    "$1" wineboot --init >/dev/null 2>&1
    touch "$WINEPREFIX/.booted"' sh "$loader"
fi
exec "$loader" "$@"
