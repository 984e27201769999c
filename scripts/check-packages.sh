#!/usr/bin/env bash
# Makes each platform's package and proves it: checks its contents and metadata, installs it the
# way its users do, runs the installed program in a real window through real input, and removes
# it again, checking that nothing of it is left.
#   ./scripts/check-packages.sh [deb] [windows] [web]   (default: deb windows web)
# windows is the ZIP and the installer (MSI). Each check is a script of its own in
# scripts/package/; they install what they need first; deb needs root or sudo (apt-get).
set -euo pipefail
checks=$(cd "$(dirname "$0")/package" && pwd)

platforms=("$@")
[[ ${#platforms[@]} -eq 0 ]] && platforms=(deb windows web)
for platform in "${platforms[@]}"; do
  case "$platform" in
    deb) "$checks/check-deb.sh" ;;
    windows)
      "$checks/check-zip.sh"
      "$checks/check-msi.sh"
      ;;
    web) "$checks/check-web.sh" ;;
    *)
      echo "check-packages: unknown package '$platform' (deb, windows or web)" >&2
      exit 1
      ;;
  esac
done
