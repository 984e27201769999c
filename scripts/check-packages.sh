#!/usr/bin/env bash
# Makes each platform's package and proves it: checks its contents and metadata, installs it the
# way its users do, runs the installed program in a real window through real input, and removes
# it again, checking that nothing of it is left.
#   ./scripts/check-packages.sh [deb] [windows] [web]   (default: deb windows web)
# Installs what it needs first; deb needs root or sudo (apt-get). It builds the linux, windows
# and web presets' package targets (web is skipped while CMakePresets.json has no web preset).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
fail() {
  echo "check-packages: $*" >&2
  exit 1
}
# What to undo at the end, however the script ends: run last first.
cleanups=()
cleanup() {
  local i
  for ((i = ${#cleanups[@]} - 1; i >= 0; i--)); do eval "${cleanups[i]}" || true; done
}
trap cleanup EXIT
# The version every package is named after: project() in CMakeLists.txt, as the build read it.
version_of() { sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$root/build/$1/CMakeCache.txt"; }
make_package() {
  local log="$root/build/$1-package.log"
  mkdir -p "$root/build"
  if ! { cmake --preset "$1" && cmake --build --preset "$1" -j "${JOBS:-4}" --target package; } \
    >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    fail "making the $1 package failed (whole log: $log)"
  fi
}

# The one use of the end-to-end harness (tests/e2e), through tests/package/drive_installed.py:
# start-up, both pictures by mouse and keyboard, and closing, against the program command "$2"
# on platform "$1"; with a fourth argument, the window's screenshots saved in that folder.
drive_in_real_window() {
  local platform=$1 program=$2 artifacts=$3 screenshots=()
  [[ -n "${4:-}" ]] && screenshots=(--screenshots "$4")
  python3 "$root/tests/package/drive_installed.py" --platform "$platform" --program "$program" \
    --artifacts "$artifacts" "${screenshots[@]}" ||
    fail "the $platform package's program failed in a real window (screenshots: $artifacts)"
}

check_deb() {
  "$root/scripts/install-deps.sh" linux packaging
  make_package linux
  local version deb unpacked
  version=$(version_of linux)
  deb="$root/build/linux/packages/coordinates_${version}_amd64.deb"
  [[ -f "$deb" ]] || fail "no $deb"
  echo "--- $deb"

  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", $depends," == *", $library "* ]] || fail "Depends lacks $library: '$depends'"
  done
  for field in Maintainer Homepage Section Description; do
    [[ -n "$(dpkg-deb -f "$deb" "$field")" ]] || fail "the package has no $field field"
  done
  lintian --fail-on error,warning "$deb" || fail "lintian found errors or warnings"

  unpacked=$(mktemp -d)
  cleanups+=("rm -rf '$unpacked'")
  dpkg-deb -x "$deb" "$unpacked"
  desktop-file-validate "$unpacked/usr/share/applications/coordinates.desktop" ||
    fail "desktop-file-validate"
  # The tree, so that the metadata's desktop entry must be there too.
  appstreamcli validate-tree --no-net --pedantic "$unpacked" || fail "appstreamcli validate-tree"
  local released
  released=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$unpacked"/usr/share/metainfo/*.xml)
  [[ "$released" == "$version" ]] || fail "the metadata's release is '$released', not $version"
  [[ "$(zcat "$unpacked/usr/share/doc/coordinates/changelog.gz" | head -n 1)" == "coordinates ($version) "* ]] ||
    fail "the changelog's first entry is not version $version"

  install_run_remove_deb "$deb"
}

# Files and folders named after the program outside the package's own paths, where a
# maintainer script or the program itself would leave them (settings, state, logs).
named_after_it() {
  find /etc /opt /srv /usr/local /var "$HOME/.config" "$HOME/.local/share" "$HOME/.cache" \
    -xdev -iname '*coordinates*' 2>/dev/null | sort
}

install_run_remove_deb() {
  local deb=$1 status
  # A run that died half-way may have left it installed, or its configuration.
  if [[ "$(dpkg-query -W -f='${Status}' coordinates 2>/dev/null || true)" =~ ^(install|deinstall) ]]; then
    echo "coordinates is installed already: purging it first"
    "${sudo[@]}" apt-get purge -y -qq coordinates >/dev/null
  fi
  # Each folder of the package, and whether it was there before: those that were stay after
  # the removal, the others must go with it.
  local folders=() files=() existed=() kind path
  while read -r kind path; do
    path=/${path#./}
    path=${path%/}
    [[ "$path" == / ]] && continue
    if [[ "$kind" == d ]]; then
      folders+=("$path")
      [[ -d "$path" ]] && existed+=("$path")
    else
      files+=("$path")
      [[ -e "$path" ]] && fail "$path is there before the package is installed"
    fi
  done < <(dpkg-deb -c "$deb" | awk '{print substr($1, 1, 1), $6}')

  local named_before
  named_before=$(named_after_it)

  # Gone again however the check ends; the check itself removes it as a user would.
  cleanups+=("${sudo[*]} apt-get purge -y -qq -o DPkg::Lock::Timeout=120 coordinates >/dev/null 2>&1")
  # apt-get waits at most 120 s for another apt or dpkg run to let go of its lock.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    -o DPkg::Lock::Timeout=120 "$deb" >/dev/null || fail "apt-get install $deb"
  for path in "${files[@]}"; do
    [[ -f "$path" ]] || fail "$path is not there after the installation"
  done
  [[ -x /usr/bin/coordinates ]] || fail "/usr/bin/coordinates is not executable"

  drive_in_real_window linux /usr/bin/coordinates "$root/build/linux/packages/e2e" \
    "$root/build/linux/packages/screenshots"

  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq \
    -o DPkg::Lock::Timeout=120 coordinates >/dev/null || fail "apt-get remove coordinates"
  status=$(dpkg-query -W -f='${Status}' coordinates 2>/dev/null || true)
  [[ -z "$status" || "$status" == *not-installed ]] || fail "after removal dpkg says '$status'"
  compgen -G "/var/lib/dpkg/info/coordinates.*" >/dev/null &&
    fail "dpkg still keeps $(echo /var/lib/dpkg/info/coordinates.*)"
  for path in "${files[@]}"; do
    [[ -e "$path" ]] && fail "$path is left after the removal"
  done
  for path in "${folders[@]}"; do
    if [[ -d "$path" && " ${existed[*]} " != *" $path "* ]]; then
      fail "the folder $path is left after the removal"
    fi
  done
  local named_after
  named_after=$(named_after_it)
  [[ "$named_after" == "$named_before" ]] ||
    fail "left after the removal:"$'\n'"$(comm -13 <(echo "$named_before") <(echo "$named_after"))"
  echo "installed, ran both pictures in a real window, removed: nothing of it left"
}

check_windows() {
  "$root/scripts/install-deps.sh" windows packaging
  make_package windows
  local version zip folder unpacked
  version=$(version_of windows)
  zip="$root/build/windows/packages/coordinates-${version}-win64.zip"
  folder="coordinates-${version}-win64"
  [[ -f "$zip" ]] || fail "no $zip"
  echo "--- $zip"

  local expected listed
  expected=$(printf '%s\n' "$folder/"{LICENSE.txt,NOTICES.txt,README.txt,coordinates.exe})
  listed=$(python3 -c 'import sys, zipfile; print("\n".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$zip")
  [[ "$listed" == "$expected" ]] || fail "the ZIP holds"$'\n'"$listed"$'\n'"instead of"$'\n'"$expected"

  unpacked=$(mktemp -d)
  cleanups+=("rm -rf '$unpacked' '$unpacked.wine' '$unpacked.wine.lock'"
    "WINEPREFIX='$unpacked.wine' wineserver -k 2>/dev/null")
  python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$unpacked"
  local dir="$unpacked/$folder"
  cmp -s <(sed 's/$/\r/' LICENSE) "$dir/LICENSE.txt" || fail "LICENSE.txt is not LICENSE with Windows line ends"
  cmp -s <(sed 's/$/\r/' NOTICES) "$dir/NOTICES.txt" || fail "NOTICES.txt is not NOTICES with Windows line ends"
  grep -q "^Coordinates $version for Windows"$'\r'"$" "$dir/README.txt" ||
    fail "README.txt does not start with the version $version"

  # One portable exe: nothing but Windows' own DLLs.
  local dlls
  dlls=$(x86_64-w64-mingw32-objdump -p "$dir/coordinates.exe" | sed -n 's/^\s*DLL Name: //p' | sort -f)
  [[ -n "$dlls" ]] || fail "no imports read from coordinates.exe"
  while read -r dll; do
    case "${dll,,}" in
      kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | msvcrt.dll) ;;
      *) fail "coordinates.exe imports $dll, which Windows does not bring" ;;
    esac
  done <<<"$dlls"

  COORDINATES_WINE_TEMPLATE="$root/build/windows/wineprefix" drive_in_real_window wine \
    "$root/scripts/wine-run.sh $unpacked.wine $dir/coordinates.exe" "$root/build/windows/packages/e2e"
  listed=$(cd "$dir" && find . -mindepth 1 | sort)
  [[ "$listed" == "$(printf './%s\n' LICENSE.txt NOTICES.txt README.txt coordinates.exe)" ]] ||
    fail "running it left files in its folder:"$'\n'"$listed"
  echo "unpacked, ran both pictures in a real window under Wine, nothing written beside it"
}

check_web() {
  if ! cmake --list-presets 2>/dev/null | grep -q '"web"'; then
    echo "--- web: no web preset yet, skipped"
    return
  fi
  make_package web
  local version zip
  version=$(version_of web)
  zip="$root/build/web/packages/coordinates-${version}-web.zip"
  [[ -f "$zip" ]] || fail "no $zip"
  echo "--- $zip"
  python3 - "$zip" "coordinates-${version}-web" <<'EOF' || fail "the web archive"
import sys, zipfile
names = set(zipfile.ZipFile(sys.argv[1]).namelist())
top = sys.argv[2] + "/"
missing = [n for n in ("LICENSE", "NOTICES", "index.html") if top + n not in names]
if missing:
    sys.exit(f"{sys.argv[1]} lacks {', '.join(missing)}; it holds {sorted(names)}")
EOF
  echo "holds the site, the licence and the notices"
}

platforms=("$@")
[[ ${#platforms[@]} -eq 0 ]] && platforms=(deb windows web)
for platform in "${platforms[@]}"; do
  case "$platform" in
    deb | windows | web) "check_$platform" ;;
    *) fail "unknown package '$platform' (deb, windows or web)" ;;
  esac
done
