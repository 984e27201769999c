#!/usr/bin/env bash
# Installs what is missing, builds every configuration and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc)

stage() { printf '\n=== %s\n' "$*"; }

stage "Dependencies"
"$root/scripts/install-deps.sh" linux

stage "Linux (Qt 6): build and test"
cmake --preset linux
cmake --build --preset linux -j "$jobs"
ctest --preset linux -j "$jobs"

stage "Benchmarks: build and a short smoke run (the figures are not checked)"
"$root/scripts/install-deps.sh" bench
cmake --preset bench
cmake --build --preset bench -j "$jobs"
python3 "$root/bench/run.py" --build "$root/build/bench" --quick
