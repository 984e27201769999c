#!/usr/bin/env bash
# Installs what is missing, builds every configuration and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc)
# Every program of every stage renders with the tests' own fonts, whatever the machine has
# (docs/TESTING.md, Fonts); the entries of the font-free checks pick their family themselves.
export FONTCONFIG_FILE="$root/tests/fonts/dejavu.conf"
unset FONTCONFIG_PATH

stage() { printf '\n=== %s (%d s since the start)\n' "$*" "$SECONDS"; }

stage "Dependencies"
# Wayland's too: the one Linux configuration finds the Wayland client library for the Wayland
# tests' virtual pointer.
"$root/scripts/install-deps.sh" linux wayland

stage "Linux (Qt 6): build and test"
cmake --preset linux
cmake --build --preset linux -j "$jobs"
ctest --preset linux -j "$jobs"

stage "Wayland: the Qt build as a native client of a headless sway (the scenario table, tests/wayland/)"
/usr/bin/python3 -m tests.wayland.run_wayland --build "$root/build/linux"

stage "Accessibility: what a screen reader learns through AT-SPI, and what Orca says (tests/a11y/)"
"$root/scripts/install-deps.sh" a11y
COORDINATES_A11Y_PROGRAM="$root/build/linux/coordinates" \
  COORDINATES_A11Y_FAULTS="$root/build/linux/tests/fault/coordinates_faults" \
  /usr/bin/python3 -m tests.a11y.test_accessibility -v
COORDINATES_A11Y_PROGRAM="$root/build/linux/coordinates" \
  /usr/bin/python3 -m tests.a11y.test_orca -v

stage "Web (WebAssembly, Emscripten): build, unit tests under Node, page tests in Chromium, Firefox ESR and WebKitGTK"
"$root/scripts/install-deps.sh" web
cmake --preset web
cmake --build --preset web -j "$jobs"
ctest --preset web -j "$jobs"
/usr/bin/python3 -m bench.web.run --build "$root/build/web" --quick

stage "Benchmarks: build and a short smoke run (the figures are not checked)"
"$root/scripts/install-deps.sh" bench
cmake --preset bench
cmake --build --preset bench -j "$jobs"
python3 -m bench.run --build "$root/build/bench" --quick

# Reliability (scripts/reliability.sh). SOAK_PRESSES and WINE_SOAK_PRESSES shorten the soak.
stage "Sanitizers (asan preset): build and every Linux test"
"$root/scripts/reliability.sh" asan

stage "Fuzzing the form reader and loader for ${FUZZ_SECONDS:-60} s (fuzz preset)"
"$root/scripts/reliability.sh" fuzz

stage "Windows (Win32/GDI, mingw-w64): build, and test under Wine on a virtual display"
"$root/scripts/install-deps.sh" windows
cmake --preset windows
cmake --build --preset windows -j "$jobs"
"$root/scripts/test-windows.sh" -j "$jobs"

# After the Windows stage, so that the soak runs under Wine too.
stage "Soak in a real window: ${SOAK_PRESSES:-10000} presses, ${WINE_SOAK_PRESSES:-2000} under Wine"
"$root/scripts/reliability.sh" soak

stage "valgrind memcheck: start, both presses, close"
"$root/scripts/reliability.sh" memcheck

stage "Packages: each made, checked, installed, run in a real window and removed"
"$root/scripts/install-deps.sh" packaging
JOBS="$jobs" "$root/scripts/check-packages.sh"
