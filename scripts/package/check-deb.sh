#!/usr/bin/env bash
# The Debian package: its fields, lintian (pedantic too), the desktop entry and the AppStream
# metadata, with and without the project's addresses; then installed with apt-get, the installed
# program checked for Debian's hardening and driven in a real window, removed, and nothing of it
# left. Needs root or sudo.
source "$(dirname "$0")/common.sh"

"$root/scripts/install-deps.sh" linux packaging
make_package linux
version=$(version_of linux)
deb="$root/build/linux/packages/coordinates_${version}_amd64.deb"
checking "$deb"
homepage=$(cache_value linux COORDINATES_HOMEPAGE)
screenshots_url=$(cache_value linux COORDINATES_SCREENSHOTS_URL)
maintainer=$(cache_value linux COORDINATES_MAINTAINER)

check_fields() {
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", $depends," == *", $library "* ]] || fail "Depends lacks $library: '$depends'"
  done
  for field in Maintainer Section Description; do
    [[ -n "$(dpkg-deb -f "$deb" "$field")" ]] || fail "the package has no $field field"
  done
  [[ "$(dpkg-deb -f "$deb" Homepage)" == "$homepage" ]] ||
    fail "the Homepage field is '$(dpkg-deb -f "$deb" Homepage)', not '$homepage'"
  if [[ -n "$maintainer" ]]; then
    [[ "$(dpkg-deb -f "$deb" Maintainer)" == "$maintainer" ]] || fail "the Maintainer is not '$maintainer'"
  fi
}

check_lintian() {
  # Without a maintainer given, the package names its builder (a local build): here root at a
  # host without a mail domain, which lintian rightly says no one can write to.
  local suppressed=()
  if [[ -z "$maintainer" ]]; then
    suppressed=(--suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog,root-in-contact)
    echo "lintian: the builder's address as maintainer (COORDINATES_MAINTAINER unset) not judged"
  fi
  local report
  report=$(lintian -I --pedantic --fail-on none "${suppressed[@]}" "$deb")
  echo "lintian -I --pedantic: ${report:-nothing to report}"
  grep -q '^[EW]: ' <<<"$report" && fail "lintian found errors or warnings"
  grep -q 'hardening-' <<<"$report" && fail "lintian finds the program not hardened"
  return 0
}

# Each of the project's addresses is in the metadata exactly when the build was told it.
check_addresses() {
  local unpacked=$1 metainfo copyright
  metainfo=$(echo "$unpacked"/usr/share/metainfo/*.metainfo.xml)
  copyright=$unpacked/usr/share/doc/coordinates/copyright
  if [[ -n "$homepage" ]]; then
    grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "the metadata lacks the home page"
    grep -qxF "Source: $homepage" "$copyright" || fail "the copyright file lacks Source: $homepage"
  else
    grep -q '<url' "$metainfo" && fail "the metadata has an address though none was given"
    grep -q '^Source:' "$copyright" && fail "the copyright file has a Source though none was given"
  fi
  if [[ -n "$screenshots_url" ]]; then
    grep -qF "<image>$screenshots_url/mathematical.png</image>" "$metainfo" ||
      fail "the metadata lacks the screenshots"
  else
    grep -q '<screenshot' "$metainfo" && fail "the metadata has screenshots though none were given"
  fi
  if [[ -n "$maintainer" ]]; then
    grep -qxF "Upstream-Contact: $maintainer" "$copyright" || fail "the copyright file lacks the maintainer"
  else
    grep -q '^Upstream-Contact:' "$copyright" && fail "the copyright file has a contact though none was given"
  fi
  return 0
}

check_contents() {
  local unpacked metainfo released
  unpacked=$(mktemp -d)
  cleanups+=("rm -rf '$unpacked'")
  dpkg-deb -x "$deb" "$unpacked"
  desktop-file-validate "$unpacked/usr/share/applications/coordinates.desktop" ||
    fail "desktop-file-validate"
  metainfo=$(echo "$unpacked"/usr/share/metainfo/*.metainfo.xml)
  # With the network checks on: they fetch every address the metadata gives (none unless the
  # build was told some); the tree, so that the metadata's desktop entry must be there too.
  appstreamcli validate --pedantic "$metainfo" || fail "appstreamcli validate"
  appstreamcli validate-tree --pedantic "$unpacked" || fail "appstreamcli validate-tree"
  check_addresses "$unpacked"
  released=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo")
  [[ "$released" == "$version" ]] || fail "the metadata's release is '$released', not $version"
  [[ "$(zcat "$unpacked/usr/share/doc/coordinates/changelog.gz" | head -n 1)" == "coordinates ($version) "* ]] ||
    fail "the changelog's first entry is not version $version"
}

# The same metadata from a build told the three addresses (reserved test names, offline, for the
# network cannot reach them): each where it belongs, and valid.
check_metadata_when_told() {
  local build="$root/build/package-metadata"
  local told_home=https://coordinates.test told_shots=https://coordinates.test/screenshots
  local told_maintainer="Coordinates developers <packages@coordinates.test>"
  cmake --preset linux -B "$build" -DCOORDINATES_BUILD_TESTS=OFF -DCOORDINATES_HOMEPAGE="$told_home" \
    -DCOORDINATES_SCREENSHOTS_URL="$told_shots" -DCOORDINATES_MAINTAINER="$told_maintainer" \
    >"$build.log" 2>&1 || fail "configuring $build with the addresses (log: $build.log)"
  local generated="$build/packaging"
  grep -qF "<url type=\"homepage\">$told_home</url>" "$generated"/*.metainfo.xml &&
    grep -qF "<image>$told_shots/computer.png</image>" "$generated"/*.metainfo.xml ||
    fail "the metadata of a build told the addresses lacks them"
  appstreamcli validate --no-net --pedantic "$generated"/*.metainfo.xml >/dev/null ||
    fail "the metadata with the addresses does not validate"
  grep -qxF "Upstream-Contact: $told_maintainer" "$generated/copyright" &&
    grep -qxF "Source: $told_home" "$generated/copyright" || fail "the copyright file lacks the addresses"
  grep -qF -- "-- $told_maintainer  " "$generated/changelog" || fail "the changelog lacks the maintainer"
  grep -qF "set(CPACK_DEBIAN_PACKAGE_MAINTAINER \"$told_maintainer\")" "$build/CPackConfig.cmake" &&
    grep -qF "set(CPACK_DEBIAN_PACKAGE_HOMEPAGE \"$told_home\")" "$build/CPackConfig.cmake" ||
    fail "the package's fields lack the addresses"
  echo "told the addresses, the metadata, copyright, changelog and fields carry them and validate"
}

# Debian's hardening, as readelf sees it in the installed program.
check_hardened() {
  local program=$1 dynamic segments symbols
  dynamic=$(readelf -d "$program" | grep -E '\((FLAGS|FLAGS_1)\)')
  segments=$(readelf -lW "$program" | grep -E 'GNU_RELRO|^Elf file type')
  symbols=$(readelf -sW --dyn-syms "$program" | awk '$8 ~ /^__.*_chk(@|$)/ || $8 ~ /^__stack_chk_fail/ {print $8}' | sort -u)
  printf '%s\n' "readelf $program:" "$dynamic" "$segments" "$symbols"
  grep -q BIND_NOW <<<"$dynamic" || fail "$program is not bound now (-z now)"
  grep -q GNU_RELRO <<<"$segments" || fail "$program has no RELRO segment (-z relro)"
  grep -q 'Position-Independent Executable' <<<"$segments" || fail "$program is not a PIE"
  grep -q '^__stack_chk_fail' <<<"$symbols" || fail "$program has no stack protector"
  if ! grep -v '^__stack_chk_fail' <<<"$symbols" | grep -q '_chk'; then
    # _FORTIFY_SOURCE turns only the calls whose buffer sizes are known where they are compiled
    # into __*_chk calls; a program with none such has no __*_chk call however it is built, so
    # then the build says whether the flag was on.
    grep -q -- '-D_FORTIFY_SOURCE=2' "$root/build/linux/build.ninja" ||
      fail "$program calls no fortified function and was not built with _FORTIFY_SOURCE"
    echo "no call that _FORTIFY_SOURCE can check; built with -D_FORTIFY_SOURCE=2"
  fi
  return 0
}

# Files and folders named after the program outside the package's own paths, where a
# maintainer script or the program itself would leave them (settings, state, logs). man-db's
# cache (/var/cache/man) is not looked at: man keeps formatted pages there of whatever it has
# shown, and man-db, not the package, owns and clears it.
named_after_it() {
  find /etc /opt /srv /usr/local /var "$HOME/.config" "$HOME/.local/share" "$HOME/.cache" \
    -xdev -path /var/cache/man -prune -o -iname '*coordinates*' -print 2>/dev/null | sort
}

install_run_remove() {
  local status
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
  check_hardened /usr/bin/coordinates

  drive_in_real_window linux /usr/bin/coordinates "$root/build/linux/packages/e2e" \
    --screenshots "$root/build/linux/packages/screenshots"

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
  echo "installed, ran both pictures in a real window, removed: nothing of it left" \
    "(man-db's cache not counted)"
}

check_fields
check_lintian
check_contents
check_metadata_when_told
install_run_remove
