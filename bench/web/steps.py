"""Where a cold start's main-thread time goes, from Chromium's own counters (CDP Performance
metrics), the program's page beside the bare page, each in a fresh browser, taking turns:
  taskset -c 2,3 /usr/bin/python3 -m bench.web.steps --build build/web [--program DIR] [--rounds N]
"""
import argparse
import shutil
import statistics

from tests.harness.web.browser import new_browser
from tests.harness.web.server import StaticServer
from . import startup
from .run import site_folder

# The counters, seconds of main-thread time since the tab's counting began.
METRICS = ("TaskDuration", "ScriptDuration", "V8CompileDuration", "RecalcStyleDuration",
           "LayoutDuration")


def metrics(driver):
    found = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return {m["name"]: m["value"] for m in found}


def one_load(url, page):
    driver = new_browser(width=640, height=600, flags=startup.FLAGS)
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": startup.MARKS})
        driver.get(url + "blank.html")
        driver.execute_cdp_cmd("Performance.enable", {"timeDomain": "threadTicks"})
        before = metrics(driver)
        paint, interactive = startup.load(driver, url + page)
        startup.press(driver)
        after = metrics(driver)
        taken = {name: (after[name] - before[name]) * 1000 for name in METRICS}
        taken.update({"first paint": paint, "interactive": interactive})
        return taken
    finally:
        driver.quit()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/web")
    parser.add_argument("--program")
    parser.add_argument("--rounds", type=int, default=10)
    args = parser.parse_args()
    folder = site_folder(args.build, args.program or args.build)
    server = StaticServer(folder, isolated=True)
    found = {page: [] for page in startup.PAGES}
    try:
        for i in range(args.rounds):
            for page in (startup.PAGES if i % 2 == 0 else startup.PAGES[::-1]):
                found[page].append(one_load(server.url, page))
    finally:
        server.close()
        shutil.rmtree(folder, ignore_errors=True)
    print("ms, median of", args.rounds, "cold loads up to the first press's frame: program / bare")
    for name in ("first paint", "interactive") + METRICS:
        ours = statistics.median(f[name] for f in found["index.html"])
        bare = statistics.median(f[name] for f in found["bare.html"])
        print(f"  {name}: {ours:.1f} / {bare:.1f}")


if __name__ == "__main__":
    main()
