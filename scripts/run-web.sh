#!/usr/bin/env bash
# Builds the web program and serves it on 127.0.0.1. With a display it prints the address and
# serves until Ctrl+C; without one it opens the page in headless Chromium, presses each button
# through real input and saves a screenshot after each press.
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
export PYTHONPATH="$root/tests/web${PYTHONPATH:+:$PYTHONPATH}"

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$python" -m webharness.server "$site" --port "${PORT:-0}"
fi

shots="$root/build/screenshots/web"
mkdir -p "$shots"
exec "$python" - "$site" "$shots" <<'PY'
import sys

from webharness.browser import new_browser
from webharness.page import ProgramPage
from webharness.server import StaticServer

site, shots = sys.argv[1], sys.argv[2]
server = StaticServer(site, precompressed=True)
print(f"serving {site} at {server.url}", flush=True)
browser = new_browser()
try:
    page = ProgramPage(browser, server.url)
    page.open()
    page.screenshot(f"{shots}/start.png")
    print(f"at start: {shots}/start.png")
    for button, name in (("Button1", "mathematical"), ("Button2", "computer")):
        page.click(button)
        page.painted()
        page.screenshot(f"{shots}/{name}.png")
        print(f'after pressing "{page.caption(button)}": {shots}/{name}.png')
finally:
    browser.quit()
    server.close()
PY
