#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks and runs them all; prints one table. Takes a few
# minutes. --quick gives a smoke run of a few seconds; --runs N sets the rounds of start-up runs
# (50).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${JOBS:-$(nproc)}

"$root/scripts/install-deps.sh" linux bench bench-profiling
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs" >/dev/null

# The Windows rows (the executable's size, press to picture under Wine), where this machine has
# the cross compiler.
windows=()
if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  if cmake --preset windows -B "$root/build/bench-windows" -DCOORDINATES_BUILD_TESTS=OFF \
    -DCOORDINATES_BUILD_BENCHMARKS=ON >/dev/null &&
    cmake --build "$root/build/bench-windows" -j "$jobs" --target coordinates press_bench_gdi bare_win32_window \
      >/dev/null; then
    windows=(--windows-build "$root/build/bench-windows")
  else
    echo "bench.sh: the Windows build failed; its rows stay empty" >&2
  fi
fi

exec python3 -m bench.run --build "$root/build/bench" "${windows[@]}" "$@"
