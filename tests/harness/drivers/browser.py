"""The web build's driver: the page served on 127.0.0.1 in one browser of the engine that the
setting COORDINATES_WEB_ENGINE names (tests/harness/web/engines.py), a fresh load of the page for
each program, real key and pointer input (in Chromium a held key through its own input, with the
repeats a keyboard sends; elsewhere the keys of the browser's X display)."""

import math
import os
import time
from pathlib import Path

from selenium.webdriver.common.actions.action_builder import ActionBuilder

from .. import layout, wait
from ..driver import Driver, Scaling, Session
from ..screen import Rect
from ..web.browser import new_browser
from ..web.engines import ENGINES, engine_name
from ..web.console import Console
from ..web.page import ProgramPage
from ..web.scaled import picture_of
from ..web.server import StaticServer

# The focused button's frame, the default button's blue, two pixels wide: a button under the
# pointer has a frame of that blue too, but one pixel wide.
FOCUS_BLUE = (0, 120, 215)

# Chromium's own key events for a held key: (key, code, virtual key code, text).
HELD_KEYS = {"Enter": ("Enter", "Enter", 13, "\r"), "Space": (" ", "Space", 32, " "),
             "Tab": ("Tab", "Tab", 9, ""), "Escape": ("Escape", "Escape", 27, ""),
             "Left": ("ArrowLeft", "ArrowLeft", 37, ""), "Up": ("ArrowUp", "ArrowUp", 38, ""),
             "Right": ("ArrowRight", "ArrowRight", 39, ""),
             "Down": ("ArrowDown", "ArrowDown", 40, "")}
# A PC keyboard's own repeat: the first repeat half a second after the press, then 30 a second.
REPEAT_DELAY, REPEAT_RATE = 0.5, 30

# Where a click lands in the client area, and what must be under the pointer there.
TARGETS = {
    "Button1": (layout.BUTTON1, ".coordinates-window button:nth-of-type(1)"),
    "Button2": (layout.BUTTON2, ".coordinates-window button:nth-of-type(2)"),
    "Image1": (layout.IMAGE, ".coordinates-image"),
    "background": (Rect(*layout.BACKGROUND_SPOT, 1, 1), ".coordinates-window"),
}
# How a user answers the page's error dialog: its buttons by a click, Escape by the key.
ANSWER_CONTROLS = {"OK": ".ok", "Cancel": ".cancel", "close": ".close"}
OPEN_DIALOG = "dialog.coordinates-error[open]"

# The page's smoothing (an area-weighted mean of the picture's pixels per device pixel) keeps a
# stroke's width to 0.03 device pixels and a label's ink to 4 %, the rounding of each device
# pixel to 8 bits; an edge of a control falls on a device pixel to 1 either way. A caption is
# looked for inside the focused button's frame: its 2 pixels of blue, a gap and its line; the
# browser lays its text out anew at each scale (a 12-row caption at 1 x is 13 rows at 125 % in
# Liberation Sans), so its size is not the 1 x size grown.
def scalings(engine):
    """The scales the engine shows the page at: its screens' pixel ratios and its zoom levels
    from 50 % to 300 % (tests/harness/web/engines.py)."""
    return (Scaling("screen ratio", engine.ratios, 0.03, 0.04, caption_frame=(4, 4),
                    caption_growth=None),
            Scaling("browser zoom", tuple(z for z in engine.zoom_levels if z != 1), 0.03, 0.04,
                    caption_frame=(4, 4), caption_growth=None))


def _middle(rect):
    return rect.left + rect.width // 2, rect.top + rect.height // 2


class BrowserSession(Session):
    def __init__(self, driver, page, factor=1, own_browser=False):
        self.driver, self.page = driver, page
        self.factor = factor
        # A browser started for this page alone (a scale of its own), quit with the page.
        self.own_browser = own_browser
        # The program's script: the one the page's loader added, not the harness's record.
        self.console = Console(driver, page.script(
            "return [...document.scripts].map(s => s.src).find(s => /\\.js$/.test(s) &&"
            " !s.endsWith('/.coordinates-console.js') && !s.endsWith('.wasm.js'))"))
        self.killed = False

    # The program

    def running(self):
        return not self.killed and self.page.ended() is None

    def wait_exit(self, timeout):
        return wait.until(self.page.ended, timeout, "the page to say that the program ended")[1]

    def stderr(self):
        return "".join(line + "\n" for line in self.console.stderr_lines())

    def kill(self):
        """Unloads the page; fails when the page reported errors while it was loaded."""
        if self.killed:
            return
        self.killed = True
        try:
            errors = self.console.errors()
            self.driver.get("about:blank")
            self.driver.get_log("browser")
        finally:
            if self.own_browser:
                self.driver.quit()
        assert not errors, f"the page reported errors: {errors}"

    def settle(self):
        self.page.painted()

    # Its window

    def client_size(self):
        if not self.own_browser:
            rect = self.page.rect_of(".coordinates-window")
            return rect.width, rect.height
        # In device pixels: the window's size on the page times the device pixels per pixel.
        size = self.page.script(
            "var r = document.querySelector('.coordinates-window').getBoundingClientRect();"
            "return [r.width, r.height];")
        scale = self.driver.engine.device_scale()
        return tuple(math.floor(v * scale + 0.5) for v in size)

    def shot(self):
        if not self.own_browser:
            return self.page.client_shot()
        return self.page.shot().sub(Rect(0, 0, *self.client_size()))

    def drawn_picture(self):
        return picture_of(self.page)

    def key(self, name):
        self.driver.engine.keys(name)

    def hold(self, name, seconds):
        if self.driver.engine.name != "chromium":
            # The X server repeats a held key as a keyboard does.
            self.driver.engine.hold(name, seconds)
            return
        key, code, virtual, text = HELD_KEYS[name]

        def send(kind, repeat=False):
            event = {"type": kind, "key": key, "code": code, "windowsVirtualKeyCode": virtual}
            if kind == "keyDown":
                event.update(text=text, autoRepeat=repeat)
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", event)

        start = time.monotonic()
        send("keyDown")
        due = start + REPEAT_DELAY
        while due < start + seconds:
            time.sleep(max(0.0, due - time.monotonic()))
            send("keyDown", repeat=True)
            # A keyboard that falls behind sends no burst to catch up: the repeats it missed
            # are lost, as they are when a machine is busy.
            due = max(due, time.monotonic()) + 1 / REPEAT_RATE
        time.sleep(max(0.0, start + seconds - time.monotonic()))
        send("keyUp")

    def click(self, control):
        rect, selector = TARGETS[control]
        if self.factor != 1 and control != "background":
            # Where the element is now: a CSS zoom on the window (a narrow phone's) moves it.
            rect = self.page.rect_of(selector)
        self._click_at(*_middle(rect), selector)

    def _click_at(self, x, y, selector):
        """Moves the pointer to (x, y) of the page, waits until the browser has the element of
        selector under it (the look a button takes under the pointer), then clicks."""
        move = ActionBuilder(self.driver)
        # By way of the page's corner: a pointer already at (x, y), where the last page left it,
        # would not move, and a fresh page in Firefox then now and then never had the element
        # under it (a click on Button2 right after a scenario that ended with one, on 2 CPUs).
        move.pointer_action.move_to_location(*self.driver.engine.pointer_at(0, 0))
        move.pointer_action.move_to_location(*self.driver.engine.pointer_at(x, y))
        move.perform()
        wait.until(lambda: self.page.script(
            "var e = document.querySelector(arguments[0]);"
            "return e && e.matches(':hover') && e.contains(document.elementFromPoint("
            "arguments[1], arguments[2]));", selector, x, y),
            self.action_timeout, f"the pointer over {selector} at ({x}, {y})")
        press = ActionBuilder(self.driver)
        press.pointer_action.pointer_down().pointer_up()
        press.perform()

    def click_at(self, x, y):
        self._click_at(x, y, ".coordinates-window")
        self.settle()

    def focused(self, shot=None):
        """The button drawn with the default button's frame, when the page's focus is on it too;
        else what each says. At a scale, where the frame's two pixels blend into their
        neighbours, the page's focus alone."""
        active = self.page.focused()
        if self.factor != 1:
            return active
        shot = shot or self.page.shot()
        drawn = [name for name, rect in (("Button1", layout.BUTTON1), ("Button2", layout.BUTTON2))
                 if all(shot.pixel(rect.left + dx, rect.top + rect.height // 2) == FOCUS_BLUE
                        for dx in (0, 1))]
        if drawn == [active]:
            return active
        return f"drawn with the focus: {drawn}, the page's focus on {active}"

    def close_window(self):
        raise AssertionError("the page has no close for its window")

    # The error dialog

    def dialog_shown(self):
        return self.page.script(
            "var d = document.querySelector(arguments[0]);"
            "return !!d && d.matches(':modal') && d.contains(document.activeElement);",
            OPEN_DIALOG)

    def answer_dialog(self, how):
        if how == "Escape":
            self.key("Escape")
        else:
            selector = f"{OPEN_DIALOG} {ANSWER_CONTROLS[how]}"
            self._click_at(*_middle(self.page.rect_of(selector)), selector)
        wait.until(lambda: self.page.dialog() is None, self.action_timeout,
                   f"the error dialog to go after {how}")

    def presses(self):
        return self.console.stderr_lines().count("press")


class BrowserDriver(Driver):
    """The program's page and the fault-making program's, each served from its folder, in one
    browser for the driver's life; its engine is the browser's (self.browser.engine)."""

    one_at_a_time = False

    def __init__(self, name, site, faults):
        self.name = name
        self.folders = {False: site, True: faults}
        for folder in self.folders.values():
            if not Path(folder, "index.html").is_file():
                raise SystemExit(f"no page in {folder!r}: build the web preset")
        self.servers = {}
        self.scalings = scalings(ENGINES[engine_name()])
        self._browser = None

    @property
    def browser(self):
        """The driver's own browser, started for the first program at 1 x."""
        if self._browser is None:
            self._browser = new_browser(width=640, height=600)
        return self._browser

    def start(self, faults=None):
        page = self._open(self.browser, faults)
        return BrowserSession(self.browser, page)

    def start_at(self, way, factor):
        """A browser of its own for the page: a screen of the ratio, or the zoom kept in its
        profile, as Chromium keeps a zoom for every page."""
        ratio, zoom = (factor, 1) if way == "screen ratio" else (1, factor)
        if way not in ("screen ratio", "browser zoom"):
            raise ValueError(f"the web driver shows no scale by {way}")
        # The window's size is in the screen's pixels, which the zoom does not change; the
        # headless window keeps some 150 of them for a toolbar that is not there.
        browser = new_browser(device_scale=float(ratio), width=max(640, int(440 * zoom)),
                              height=max(600, int(380 * zoom) + 200), zoom=float(zoom))
        try:
            page = self._open(browser, None, float(ratio))
            # An engine may leave its zoom out of devicePixelRatio (WebKit): its own probe; and
            # show a zoom level at a scale of its own (Firefox's whole app units).
            if way == "screen ratio":
                seen, scale = page.script("return devicePixelRatio"), factor
            else:
                seen, scale = browser.engine.page_zoom(), browser.engine.zoom_scale(factor)
            if abs(seen - float(scale)) > 0.005:
                raise AssertionError(f"the page is shown at {seen} device pixels per pixel, not "
                                     f"{float(scale):.3f}: the browser is not zoomed")
        except BaseException:
            browser.quit()
            raise
        return BrowserSession(browser, page, scale, own_browser=True)

    def _open(self, browser, faults, ratio=1):
        faulty = faults is not None
        if faulty not in self.servers:
            self.servers[faulty] = StaticServer(self.folders[faulty])
        page = ProgramPage(browser, self.servers[faulty].url, ratio)
        # What an earlier page left in the console is not this program's.
        browser.get_log("browser")
        # The fault plan reaches the page as the fault program's page reads it: its address.
        page.open(f"?fault={faults}" if faulty else "")
        # Which button has it is the scenarios' to check.
        wait.until(lambda: page.script("return document.hasFocus()") and
                   page.focused() in ("Button1", "Button2"), Session.action_timeout,
                   "the page to have the keyboard focus, on a button of the window")
        page.painted()
        return page

    def close(self):
        try:
            if self._browser is not None:
                self._browser.quit()
        finally:
            for server in self.servers.values():
                server.close()


def from_environment(name, scaled=False):
    """The driver of the folders COORDINATES_WEB_SITE (the program's page) and
    COORDINATES_WEB_FAULTS (the fault-making program's)."""
    folders = [os.environ.get(v, "") for v in ("COORDINATES_WEB_SITE", "COORDINATES_WEB_FAULTS")]
    if not all(folders):
        raise SystemExit("COORDINATES_WEB_SITE and COORDINATES_WEB_FAULTS name the pages' folders")
    return BrowserDriver(name, *folders)
