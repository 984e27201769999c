"""The web build's benchmarks in headless Chromium: press to picture against a plain canvas 2D
program (plain.js), page load to the first painted window against a bare page with the same
elements, with the browser's cache off (cold) and on (warm), and the size of what is served.
  /usr/bin/python3 -m bench.web.run --build build/web [--quick]
"""
import argparse
import gzip
import shutil
import statistics
import tempfile
from pathlib import Path

here = Path(__file__).resolve().parent
from tests.harness.web.browser import new_browser, wait_for
from tests.harness.web.server import StaticServer


def site_folder(build):
    """The program's files and the bench pages, in one folder to serve."""
    folder = Path(tempfile.mkdtemp(prefix="coordinates-web-bench-"))
    for name in ("coordinates.js", "coordinates.wasm", "index.html"):
        shutil.copy(Path(build, "site", name), folder)
    for page in here.glob("*.html"):
        shutil.copy(page, folder)
    for script in here.glob("*.js"):
        shutil.copy(script, folder)
    return folder


def spread(values, unit=""):
    return f"{statistics.median(values):.2f}{unit} ({min(values):.2f}–{max(values):.2f})"


def press_to_picture(browser, url, runs, presses, warmup):
    browser.get(url + "press.html")
    wait_for(browser, lambda d: d.execute_script(
        "var w = document.querySelector('.coordinates-window');"
        "return w && w.style.visibility == 'visible';"), "the program's window")
    def run(which):
        return browser.execute_async_script(
            "PressBench.run(arguments[0], arguments[1], arguments[2])"
            ".then(arguments[arguments.length - 1]);", which, presses, warmup)

    # Untimed runs of both handlers first, taking turns: until the browser has compiled both
    # sides' code in its optimising tier (in the background, a few thousand presses), whichever
    # handler went first came out 2-5 % slower than the same handler measured later.
    for _ in range(runs):
        for which in ("mathematical", "computer"):
            run(which)
    lines = []
    for which, handler in (("mathematical", "Button1Click"), ("computer", "Button2Click")):
        ratios, programs, plains = [], [], []
        for _ in range(runs):
            result = run(which)
            if result["differing"]:
                raise SystemExit(f"the {which} pictures differ in {result['differing']} pixels: "
                                 "no comparison")
            ratios.append(result["ratio"])
            programs.append(result["program"] * 1000)
            plains.append(result["plain"] * 1000)
        ratio = statistics.median(ratios)
        lines.append(f"press-to-picture {handler} vs plain canvas 2D: {spread(ratios)}  "
                     f"(goal ≤ 1.00: {'met' if ratio <= 1.00 else 'missed'})  "
                     f"{statistics.median(programs):.0f} µs against "
                     f"{statistics.median(plains):.0f} µs")
    return lines


def first_paint(browser, url, page):
    browser.get(url + page)
    return wait_for(browser, lambda d: d.execute_script(
        "var p = performance.getEntriesByName('first-contentful-paint')[0];"
        "return p ? p.startTime : null;"), f"the first contentful paint of {page}")


def page_load(browser, url, runs, warmup, cold):
    """First contentful paint of the program's page over the bare page's, and over the page whose
    same window a script makes once it has compiled the same .wasm (scripted.html: what any page
    made by a WebAssembly program pays), the three taking turns; cold with the browser's cache
    off, so that every file comes from the server each time."""
    browser.execute_cdp_cmd("Network.enable", {})
    browser.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": cold})
    pages = ("index.html", "bare.html", "scripted.html")
    paints = {page: [] for page in pages}
    try:
        for i in range(warmup + runs):
            order = pages[i % 3:] + pages[:i % 3]
            painted = {page: first_paint(browser, url, page) for page in order}
            if i >= warmup:
                for page in pages:
                    paints[page].append(painted[page])
    finally:
        browser.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})
    programs, bares, scripted = (paints[page] for page in pages)
    ratios = [p / b for p, b in zip(programs, bares)]
    ratio = statistics.median(ratios)
    goal = 1.15 if cold else 1.05
    how = "cold: no cache" if cold else "warm: cached"
    return [f"page load ({how}) to first painted window vs bare page: {spread(ratios)}  "
            f"(goal ≤ {goal:.2f}: {'met' if ratio <= goal else 'missed'})  "
            f"{statistics.median(programs):.1f} ms against {statistics.median(bares):.1f} ms",
            f"  the scripted .wasm page vs bare page: "
            f"{spread([s / b for s, b in zip(scripted, bares)])}; "
            f"the program vs the scripted page: "
            f"{spread([p / s for p, s in zip(programs, scripted)])}  (no goal)  "
            f"{statistics.median(scripted):.1f} ms"]


def sizes(build):
    total = gzipped = 0
    for name in ("coordinates.js", "coordinates.wasm"):
        data = Path(build, "site", name).read_bytes()
        total += len(data)
        gzipped += len(gzip.compress(data, 9))
    goal = "met" if total < 300 * 1024 else "missed"
    return [f"coordinates.wasm + coordinates.js: {total / 1024:.1f} KiB  (goal < 300 KiB: {goal}); "
            f"gzip -9 {gzipped / 1024:.1f} KiB"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/web")
    parser.add_argument("--quick", action="store_true", help="a smoke run; its figures mean nothing")
    args = parser.parse_args()
    runs, presses, warmup = (1, 20, 5) if args.quick else (7, 300, 50)
    load_runs, load_warmup = (1, 1) if args.quick else (30, 3)
    folder = site_folder(args.build)
    server = StaticServer(folder, isolated=True)
    browser = new_browser()
    try:
        lines = press_to_picture(browser, server.url, runs, presses, warmup)
        lines += page_load(browser, server.url, load_runs, load_warmup, cold=True)
        lines += page_load(browser, server.url, load_runs, load_warmup, cold=False)
    finally:
        browser.quit()
        server.close()
        shutil.rmtree(folder, ignore_errors=True)
    lines += sizes(args.build)
    print("\n".join(lines))


if __name__ == "__main__":
    main()
