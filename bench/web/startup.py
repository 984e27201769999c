"""The page's start against the bare page, round by round in fresh browsers: cold and warm first
paint, cold time to interactive, and the first press on a fresh page, click to displayed frame."""
import re
import statistics
from pathlib import Path

from tests.harness.web.browser import new_browser, wait_for

# Recorded on every page the bench loads, before its own scripts: when the window is ready for a
# press (the program has taken it over, or the bare page's listeners are on) and a new task can
# run, and for each click, from its input to the end of the first frame after its handlers.
MARKS = """
window.benchMarks = {presses: []};
new MutationObserver(function(records, observer) {
  var w = document.querySelector('.coordinates-window');
  if (!w || w.style.visibility != 'visible') return;
  observer.disconnect();
  var channel = new MessageChannel();
  channel.port1.onmessage = function() { benchMarks.interactive = performance.now(); };
  channel.port2.postMessage(0);
}).observe(document, {subtree: true, attributes: true, attributeFilter: ['style']});
addEventListener('click', function(event) {
  var input = event.timeStamp;
  requestAnimationFrame(function() {
    setTimeout(function() { benchMarks.presses.push(performance.now() - input); }, 0);
  });
}, true);
"""
FIRST_PAINT = ("var p = performance.getEntriesByName('first-contentful-paint')[0];"
               "return p ? p.startTime : null;")
PAGES = ("index.html", "bare.html")
BUTTON1 = (73 + 246 // 2, 242 + 28 // 2)


def write_bare_page(folder):
    """The program's page with its program taken out: the same markup and CSS, no inline script,
    no policy, and at the end of its body, as a plain page has them, plain.js and bare.js."""
    page = Path(folder, "index.html").read_text(encoding="utf-8")
    page = re.sub(r'<meta http-equiv="Content-Security-Policy"[^>]*>\n', "", page)
    page, inline = re.subn(r"<script>.*?</script>\n", "", page, flags=re.S)
    page, body = re.subn(r"</body>",
                         '<script src="plain.js"></script><script src="bare.js"></script>\n'
                         "</body>", page)
    if inline != 1 or body != 1:
        raise SystemExit("the program's page is not as the bench expects: no bare page")
    Path(folder, "bare.html").write_text(page, encoding="utf-8")
    Path(folder, "blank.html").write_text("<!DOCTYPE html><title>blank</title>", encoding="utf-8")


def load(driver, url):
    driver.get(url)
    paint = wait_for(driver, lambda d: d.execute_script(FIRST_PAINT), f"the first paint of {url}")
    interactive = wait_for(driver, lambda d: d.execute_script(
        "return benchMarks.interactive"), f"{url} ready for a press")
    return paint, interactive


def press(driver):
    """A real click on Button1 a while after the page is ready; its time to the frame shown."""
    wait_for(driver, lambda d: d.execute_script(
        "return performance.now() > benchMarks.interactive + 300"), "300 ms after the start")
    for kind in ("mousePressed", "mouseReleased"):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": kind, "x": BUTTON1[0], "y": BUTTON1[1], "button": "left", "clickCount": 1})
    return wait_for(driver, lambda d: d.execute_script(
        "return benchMarks.presses[0]"), "the first press's frame")


# Frames drawn as soon as they are ready, not at the display's next tick: a click to its frame is
# then the work it takes, not also where in the 16.7 ms tick the click fell (0.3-4.7 times the
# bare page's, round by round, with the tick).
FLAGS = ("--disable-frame-rate-limit", "--disable-gpu-vsync")


def one_page(url, page):
    driver = new_browser(width=640, height=600, flags=FLAGS)
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": MARKS})
        driver.get(url + "blank.html")  # the origin's renderer is up before the clock starts
        cold_paint, cold_interactive = load(driver, url + page)
        warm_paint, _ = load(driver, url + page)
        return {"cold paint": cold_paint, "warm paint": warm_paint,
                "cold interactive": cold_interactive, "first press": press(driver)}
    finally:
        driver.quit()


def spread(values):
    return f"{statistics.median(values):.2f} ({min(values):.2f}–{max(values):.2f})"


def rounds(url, count):
    """Both pages in each round, either first in turn; each ratio paired within its round."""
    figures = {page: [] for page in PAGES}
    for i in range(count):
        for page in (PAGES if i % 2 == 0 else PAGES[::-1]):
            figures[page].append(one_page(url, page))
    goals = {"cold paint": ("cold first paint", 1.10), "warm paint": ("warm first paint", 1.05),
             "cold interactive": ("cold time to interactive", 1.20),
             "first press": ("first press on a fresh page, click to frame", 1.10)}
    lines = []
    for key, (name, goal) in goals.items():
        ours = [f[key] for f in figures["index.html"]]
        bare = [f[key] for f in figures["bare.html"]]
        ratios = [o / b for o, b in zip(ours, bare)]
        met = "met" if statistics.median(ratios) <= goal else "missed"
        lines.append(f"{name} vs bare page: {spread(ratios)}  (goal ≤ {goal:.2f}: {met})  "
                     f"{statistics.median(ours):.1f} ms against {statistics.median(bare):.1f} ms")
    return lines
