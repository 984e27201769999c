# Shared by the package checks (scripts/package/check-*.sh), which source it: failing with one
# line, undoing what a check set up however it ends, making a preset's package, and driving the
# packaged program through the end-to-end tests.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
fail() {
  echo "check-packages: $*" >&2
  exit 1
}
# What to undo at the end, however the check ends: run last first.
cleanups=()
cleanup() {
  local i
  for ((i = ${#cleanups[@]} - 1; i >= 0; i--)); do eval "${cleanups[i]}" || true; done
}
trap cleanup EXIT

# A cache variable of a preset's build, as the build read it: CMAKE_PROJECT_VERSION is the
# version in project() that every package is named after.
cache_value() { sed -n "s/^$2:[A-Z]*=//p" "$root/build/$1/CMakeCache.txt"; }
version_of() { cache_value "$1" CMAKE_PROJECT_VERSION; }

# The package file a check is about, said before its checks; fails when it was not made.
checking() {
  [[ -f "$1" ]] || fail "no $1"
  echo "--- $1"
}

make_package() {
  local log="$root/build/$1-package.log"
  mkdir -p "$root/build"
  if ! { cmake --preset "$1" && cmake --build --preset "$1" -j "${JOBS:-4}" --target package; } \
    >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    fail "making the $1 package failed (whole log: $log)"
  fi
}

# The one use of the end-to-end harness (tests/harness), through tests/package/drive_installed.py:
# start-up, both pictures by mouse and keyboard, and closing, against the program command "$2"
# on platform "$1", its logs in folder "$3"; what follows goes to drive_installed.py
# (--screenshots DIR, --first-use).
drive_in_real_window() {
  local platform=$1 program=$2 artifacts=$3
  shift 3
  python3 -m tests.package.drive_installed --platform "$platform" --program "$program" \
    --artifacts "$artifacts" "$@" ||
    fail "the $platform package's program failed in a real window (screenshots: $artifacts)"
}

# The files of a ZIP, one a line, sorted; or the ZIP unpacked into a folder.
zip_listing() { python3 "$root/tests/package/zip_files.py" list "$1"; }
zip_unpack() { python3 "$root/tests/package/zip_files.py" extract "$1" "$2"; }
