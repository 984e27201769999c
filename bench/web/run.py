"""The web build's benchmarks in headless Chromium: press to picture against a plain canvas 2D
program (plain.js); the page's start against the bare page, the program's page with its program
taken out (bench/web/startup.py); and the size of what is served.
  taskset -c 2,3 /usr/bin/python3 -m bench.web.run --build build/web [--quick] [--program DIR]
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
from . import startup


def site_folder(build, program):
    """The program's files and the bench pages, in one folder to serve; the bare page is written
    from build's page, the program's files come from program's site (another build's to compare)."""
    folder = Path(tempfile.mkdtemp(prefix="coordinates-web-bench-"))
    shutil.copy(Path(build, "site", "index.html"), folder)
    startup.write_bare_page(folder)
    for name in ("coordinates.js", "coordinates.wasm", "index.html"):
        shutil.copy(Path(program, "site", name), folder)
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
    parser.add_argument("--program", help="the build whose program to measure (default --build)")
    parser.add_argument("--quick", action="store_true", help="a smoke run; its figures mean nothing")
    args = parser.parse_args()
    runs, presses, warmup = (1, 20, 5) if args.quick else (7, 300, 50)
    start_rounds = 1 if args.quick else 30
    folder = site_folder(args.build, args.program or args.build)
    server = StaticServer(folder, isolated=True)
    browser = new_browser()
    try:
        lines = press_to_picture(browser, server.url, runs, presses, warmup)
        browser.quit()
        browser = None
        lines += startup.rounds(server.url, start_rounds)
    finally:
        if browser:
            browser.quit()
        server.close()
        shutil.rmtree(folder, ignore_errors=True)
    lines += sizes(args.program or args.build)
    print("\n".join(lines))


if __name__ == "__main__":
    main()
