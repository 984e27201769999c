#!/bin/sh
# Edits the form description and the manifest in a copy of the tree and checks that the rebuilt
# coordinates.exe carries each edit: the executable depends on every file its resources pull in.
# usage: resources_rebuild.sh SOURCE_DIR WORK_DIR
set -eu
source_dir=$1
work=$2
build_limit=300  # seconds for one build of the copy

rm -rf "$work"
mkdir -p "$work/tree"
# The whole tree but its builds and history.
(cd "$source_dir" && tar cf - --exclude=./build --exclude=./.git .) | (cd "$work/tree" && tar xf -)

build() {
  if ! timeout "$build_limit" cmake --build "$work/build" --target coordinates >"$work/build.log" 2>&1; then
    echo "FAIL: building coordinates.exe $1 did not finish within $build_limit s:" >&2
    tail -20 "$work/build.log" >&2
    exit 1
  fi
}
carries() {
  grep -c -F "$1" "$work/build/coordinates.exe" >/dev/null
}
expect() {  # expect WHAT TEXT: the executable carries TEXT
  if ! carries "$2"; then
    echo "FAIL: coordinates.exe does not carry $1 (\"$2\")" >&2
    exit 1
  fi
  echo "ok: coordinates.exe carries $1"
}

timeout "$build_limit" cmake -S "$work/tree" -B "$work/build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCOORDINATES_BUILD_TESTS=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$work/tree/cmake/mingw-w64-x86_64.cmake" >"$work/configure.log" 2>&1 ||
  { echo "FAIL: configuring the copy:" >&2; tail -20 "$work/configure.log" >&2; exit 1; }
build "first"
expect "the shipped caption" "Велдрана"

sed -i "s/Caption = 'Велдрана'/Caption = 'Edited form caption'/" "$work/tree/Unit1/Unit1.form"
build "after the form description was edited"
expect "the edited form description" "Edited form caption"

sed -i "s|<description>.*</description>|<description>Edited manifest</description>|" \
  "$work/tree/resources/coordinates.manifest"
build "after the manifest was edited"
expect "the edited manifest" "Edited manifest"
