#!/usr/bin/env bash
# Builds the web program and serves it on 127.0.0.1. With a display it prints the address and
# serves until Ctrl+C; without one it opens the page in headless Chromium, presses each button
# through real input, saves a screenshot after each press and checks that it shows the picture
# that button draws (scripts/headless_run.py).
#   PORT=8080 ./scripts/run-web.sh    serve on that port (otherwise a free one)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

"$root/scripts/install-deps.sh" web
cmake --preset web >/dev/null
cmake --build --preset web
site="$root/build/web/site"
# Debian's python3 has Selenium; the first python3 on PATH may not.
python=/usr/bin/python3

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$python" -m tests.harness.web.server "$site" --port "${PORT:-0}"
fi

exec "$python" -m scripts.headless_run --platform web \
  --shots "$root/build/screenshots/web" -- "$site"
