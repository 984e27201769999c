#!/usr/bin/env bash
# The web archive: the site, with index.html at its top, the licence and the notices.
source "$(dirname "$0")/common.sh"

make_package web
version=$(version_of web)
zip="$root/build/web/packages/coordinates-${version}-web.zip"
checking "$zip"
listed=$(zip_listing "$zip")
for file in LICENSE NOTICES index.html; do
  grep -qxF "coordinates-${version}-web/$file" <<<"$listed" ||
    fail "$zip lacks $file; it holds:"$'\n'"$listed"
done
echo "holds the site, the licence and the notices"
