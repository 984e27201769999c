#!/usr/bin/env bash
# The Windows installer, under Wine in a prefix of its own: a quiet per-machine install puts the
# ZIP's files in Program Files\Coordinates, a Start-menu shortcut with the desktop entry's name
# and an entry with the version in the installed programs; the installed program passes a first
# use of the ZIP's end-to-end tests; a later version's installer replaces it in place; the
# uninstall leaves nothing of it, compared with the prefix before the install.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/windows.sh"
checking "$msi"
name=$(sed -n 's/^Name=//p' resources/coordinates.desktop | head -n 1)
upgrade_code=$(sed -n 's/.*UpgradeCode="\([^"]*\)".*/\1/p' resources/windows/coordinates.wxs)

work=$(mktemp -d)
prefix=$work/wine
cleanups+=("rm -rf '$work'" "WINEPREFIX='$prefix' wineserver -k 2>/dev/null")
# Wine copies every Start-menu shortcut into the desktop's menus (winemenubuilder) and leaves
# the copy when the shortcut goes. Windows makes no such copy: it is Wine's, kept out of the
# desktop of whoever runs the check in a throwaway folder, and not counted.
export XDG_DATA_HOME=$work/xdg-data XDG_CONFIG_HOME=$work/xdg-config

in_wine() {
  COORDINATES_WINE_TEMPLATE="$root/build/windows/wineprefix" timeout 300 \
    "$root/scripts/wine-run.sh" "$prefix" "$@"
}
# The registry files are written when the prefix's Wine server ends, a few seconds after its
# last program.
settle() { "$root/scripts/wine-server-wait.sh" "$prefix" 120 || fail "the installer's Wine did not settle"; }
files_in_prefix() { (cd "$prefix/drive_c" && find . | sort); }
programs_entries() { python3 "$root/tests/package/wine_registry.py" uninstall "$prefix" | sort; }
msiexec() {
  local action=$1 package=$2
  in_wine msiexec "$action" "Z:$package" /qn || fail "msiexec $action $package /qn failed ($?)"
  settle
}

# The shipped files, as the ZIP has them, and the place for the later version's installer.
zip_unpack "$zip" "$work/zip"
shipped="$work/zip/coordinates-${version}-win64"

in_wine cmd /c ver >/dev/null || fail "no Wine prefix in $prefix"
settle
files_before=$(files_in_prefix)
entries_before=$(programs_entries)
installed="$prefix/drive_c/Program Files/Coordinates"

# What one installed version must show: the four files, the shortcut, one entry.
check_installed() {
  local expected_version=$1 listed new_files shortcuts entries
  listed=$(cd "$installed" 2>/dev/null && find . -mindepth 1 | sed 's|^\./||' | sort) ||
    fail "no $installed"
  [[ "$listed" == "$shipped_files" ]] || fail "$installed holds"$'\n'"$listed"
  for file in $shipped_files; do
    cmp -s "$shipped/$file" "$installed/$file" || fail "the installed $file is not the ZIP's"
  done
  new_files=$(comm -13 <(echo "$files_before") <(files_in_prefix))
  shortcuts=$(grep -i '\.lnk$' <<<"$new_files" || true)
  [[ $(wc -l <<<"$shortcuts") -eq 1 && "$shortcuts" == */Start\ Menu/Programs/"$name.lnk" ]] ||
    fail "the Start menu should have one new shortcut $name.lnk, has: ${shortcuts:-none}"
  grep -qa 'coordinates\.exe' "$prefix/drive_c/$shortcuts" || fail "$shortcuts does not start coordinates.exe"
  entries=$(comm -13 <(echo "$entries_before") <(programs_entries))
  [[ $(wc -l <<<"$entries") -eq 1 && "$entries" == *$'\t'"$name"$'\t'"$expected_version" ]] ||
    fail "installed programs should have one new entry '$name' $expected_version, have: ${entries:-none}"
  echo "installed $expected_version: Program Files/Coordinates/{$(echo $shipped_files | tr ' ' ,)}," \
    "shortcut ${shortcuts#./}, installed programs: $entries"
}
product_code() { comm -13 <(echo "$entries_before") <(programs_entries) | cut -f1; }

msiexec /i "$msi"
check_installed "$version"
first_code=$(product_code)
# The files are the ZIP's, which its check drives through the whole table: here a first use.
drive_in_real_window wine "$root/scripts/wine-run.sh $prefix '$installed/coordinates.exe'" \
  "$packages/msi-e2e" --first-use

# A later version, the same files: the installer as the package target makes it.
IFS=. read -r major minor patch <<<"$version"
later="$major.$minor.$((patch + 1))"
later_msi="$work/coordinates-$later-win64.msi"
cmake -DFILES="$shipped" -DVERSION="$later" -DOUTPUT="$later_msi" \
  -P "$root/build/windows/packaging/MakeMsi.cmake" >/dev/null || fail "making the $later installer"
msiexec /i "$later_msi"
check_installed "$later"
later_code=$(product_code)
[[ "$later_code" != "$first_code" ]] || fail "the $later installer has the product code of $version"
echo "upgraded in place to $later: $first_code replaced by $later_code"

msiexec /x "$later_msi"
left=$(comm -13 <(echo "$files_before") <(files_in_prefix))
# Windows Installer's own cache folder, made by its first install: it keeps a copy of each
# installed package there and deletes it with the product, the folder stays for the next one.
if [[ "$left" == ./windows/Installer && -z "$(ls -A "$prefix/drive_c/windows/Installer")" ]]; then
  left=
  echo "not counted: C:\\windows\\Installer, Windows Installer's own cache folder, left empty"
fi
[[ -z "$left" ]] || fail "left after the uninstall:"$'\n'"$left"
[[ "$(programs_entries)" == "$entries_before" ]] ||
  fail "installed programs after the uninstall:"$'\n'"$(comm -13 <(echo "$entries_before") <(programs_entries))"
mentions=$(python3 "$root/tests/package/wine_registry.py" mentions "$prefix" "$upgrade_code" \
  "$first_code" "$later_code")
[[ -z "$mentions" ]] || fail "the registry still names the program:"$'\n'"$mentions"
echo "uninstalled: no file, folder, shortcut, entry or registry key of it left"
