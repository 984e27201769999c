#!/usr/bin/env bash
# The Windows ZIP: exactly its four files in one folder, with Windows line ends, a hardened
# executable that imports only system DLLs, driven in a real window under Wine, writing nothing
# beside itself.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/windows.sh"

checking "$zip"
folder="coordinates-${version}-win64"

expected=$(sed "s|^|$folder/|" <<<"$shipped_files")
listed=$(zip_listing "$zip")
[[ "$listed" == "$expected" ]] || fail "the ZIP holds"$'\n'"$listed"$'\n'"instead of"$'\n'"$expected"

unpacked=$(mktemp -d)
cleanups+=("rm -rf '$unpacked' '$unpacked.wine' '$unpacked.wine.lock'"
  "WINEPREFIX='$unpacked.wine' wineserver -k 2>/dev/null")
zip_unpack "$zip" "$unpacked"
dir="$unpacked/$folder"
cmp -s <(sed 's/$/\r/' LICENSE) "$dir/LICENSE.txt" || fail "LICENSE.txt is not LICENSE with Windows line ends"
cmp -s <(sed 's/$/\r/' NOTICES) "$dir/NOTICES.txt" || fail "NOTICES.txt is not NOTICES with Windows line ends"
grep -q "^Coordinates $version for Windows"$'\r'"$" "$dir/README.txt" ||
  fail "README.txt does not start with the version $version"
check_windows_exe "$dir/coordinates.exe"

COORDINATES_WINE_TEMPLATE="$root/build/windows/wineprefix" drive_in_real_window wine \
  "$root/scripts/wine-run.sh $unpacked.wine $dir/coordinates.exe" "$packages/e2e"
listed=$(cd "$dir" && find . -mindepth 1 | sort)
[[ "$listed" == "$(sed 's|^|./|' <<<"$shipped_files")" ]] ||
  fail "running it left files in its folder:"$'\n'"$listed"
echo "unpacked, ran both pictures in a real window under Wine, nothing written beside it"
