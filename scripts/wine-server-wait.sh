#!/bin/sh
# wine-server-wait.sh PREFIX SECONDS: waits until the Wine server of PREFIX has ended, which its
# processes do a few seconds after the program's display has gone; stops it after SECONDS and
# fails, saying so.
set -eu
prefix=$1
seconds=$2
if ! WINEPREFIX="$prefix" timeout "$seconds" wineserver -w; then
  echo "Wine's server in $prefix did not end within $seconds s; stopping it" >&2
  WINEPREFIX="$prefix" wineserver -k || true
  exit 1
fi
