#!/usr/bin/env bash
# The reliability checks, one stage per argument (all of them when none is given):
#   asan      build everything with AddressSanitizer + UndefinedBehaviorSanitizer + LeakSanitizer
#             and run every Linux test on it
#   fuzz      build the libFuzzer target of the form reader and loader and run it FUZZ_SECONDS
#             (60) seconds from the seed corpus; a crashing input is kept in tests/fuzz/regressions
#   soak      SOAK_PRESSES (10000) presses on the Linux build in a real window; under Wine too,
#             WINE_SOAK_PRESSES (2000), when there is a Windows build
#   memcheck  valgrind memcheck on a start, both presses and close of the Linux build
# soak and memcheck use the Linux build in LINUX_BUILD (build/linux, which scripts/test.sh builds
# first), the Wine soak the Windows build in WINDOWS_BUILD (build/windows). JOBS: parallel builds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${JOBS:-$(nproc)}
linux_build=${LINUX_BUILD:-$root/build/linux}
windows_build=${WINDOWS_BUILD:-$root/build/windows}
stages=("$@")
[[ ${#stages[@]} -eq 0 ]] && stages=(asan fuzz soak memcheck)

"$root/scripts/install-deps.sh" linux reliability

asan() {
  cmake --preset asan
  cmake --build --preset asan -j "$jobs"
  # Without the re-runs of the font-free checks in other fonts (label fonts), which the Linux
  # stage runs: the sanitized build goes through every test once, in the tests' default font.
  ctest --preset asan -j "$jobs" -LE fonts
}

fuzz() {
  cmake --preset fuzz
  cmake --build --preset fuzz -j "$jobs"
  local build="$root/build/fuzz" seconds=${FUZZ_SECONDS:-60}
  local corpus="$build/corpus" found="$build/found"
  mkdir -p "$corpus" "$found"
  rm -f "$found"/*
  local log="$build/fuzz.log"
  if ! "$build/tests/fuzz/form_fuzzer" -dict="$root/tests/fuzz/form.dict" -max_len=8192 \
    -timeout=5 -rss_limit_mb=1024 -malloc_limit_mb=64 -max_total_time="$seconds" \
    -print_final_stats=1 -artifact_prefix="$found/" "$corpus" "$root/tests/fuzz/corpus" \
    >"$log" 2>&1; then
    tail -n 60 "$log"
    mkdir -p "$root/tests/fuzz/regressions"
    for input in "$found"/*; do
      [[ -e "$input" ]] && cp "$input" "$root/tests/fuzz/regressions/"
    done
    echo "fuzz FAILED: the inputs that broke it are now in tests/fuzz/regressions/;" \
      "fix the fault and commit them with the fix" >&2
    return 1
  fi
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz: $runs inputs in $seconds s, no crash, hang, leak or oversized allocation;" \
    "working corpus $(find "$corpus" -type f | wc -l) inputs"
}

soak() {
  python3 -m tests.reliability.soak --program "$linux_build/coordinates" \
    --presses "${SOAK_PRESSES:-10000}" --artifacts "$linux_build/soak"
  if [[ -f "$windows_build/coordinates.exe" ]]; then
    # A Wine prefix of its own, copied from the build's: one Wine server serves one display.
    local prefix="$windows_build/soak-wineprefix"
    COORDINATES_WINE_TEMPLATE="$windows_build/wineprefix" python3 \
      -m tests.reliability.soak --platform wine \
      --program "$root/scripts/wine-run.sh $prefix $windows_build/coordinates.exe" \
      --presses "${WINE_SOAK_PRESSES:-2000}" --artifacts "$windows_build/soak"
    "$root/scripts/wine-server-wait.sh" "$prefix" 60
  else
    echo "soak under Wine skipped: no Windows build in $windows_build"
  fi
}

memcheck() {
  python3 -m tests.reliability.memcheck --program "$linux_build/coordinates" \
    --log "$linux_build/memcheck.log"
}

for stage in "${stages[@]}"; do
  case "$stage" in
    asan | fuzz | soak | memcheck) ;;
    *) echo "unknown stage $stage (asan, fuzz, soak, memcheck)" >&2 && exit 2 ;;
  esac
  printf '\n--- reliability: %s\n' "$stage"
  "$stage"
done
