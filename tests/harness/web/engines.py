"""The browser engines a page test runs in, and what differs between them behind one interface:
how each starts, zooms, runs without WebAssembly, takes keys and shows its console."""

import json
import os
import shutil
import subprocess
import tempfile
import time
from fractions import Fraction
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.remote.webdriver import WebDriver as RemoteWebDriver

from .. import wait
from ..display import VirtualDisplay
from ..screen import Rect, grab
from .marionette import MarionetteConnection
from .png import shot_from_png

SETTING = "COORDINATES_WEB_ENGINE"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
# The harness's record of the console, for engines whose driver reads none: served first in
# every page the test server sends (server.py), at this address of the server.
CONSOLE_RECORD = "/.coordinates-console.js"
CONSOLE_RECORD_SOURCE = r"""// The test harness's record of the console, uncaught errors and refusals of the page's policy.
(function() {
  var record = window.coordinatesConsole = [];
  window.cspViolations = [];
  document.addEventListener('securitypolicyviolation', function(e) {
    window.cspViolations.push(e.violatedDirective + ' ' + e.blockedURI);
  });
  var caller = function() {
    var lines = (new Error().stack || '').split('\n');
    for (var i = 0; i < lines.length; ++i) {
      var at = /((?:https?|file):\/\/[^\s)]+?):(\d+):(\d+)/.exec(lines[i]);
      if (at && at[1].indexOf('/.coordinates-console.js') < 0) return at.slice(1);
    }
    return [location.href, 0, 0];
  };
  ['log', 'info', 'warn', 'error', 'debug'].forEach(function(level) {
    var original = console[level];
    console[level] = function() {
      var text = Array.prototype.map.call(arguments, String).join(' ');
      record.push({level: level, text: text, at: caller()});
      return original.apply(console, arguments);
    };
  });
  window.addEventListener('error', function(event) {
    record.push({level: 'uncaught', event: event, text: String(event.message),
                 at: [event.filename || location.href, event.lineno || 0, event.colno || 0]});
  });
  window.addEventListener('unhandledrejection', function(event) {
    record.push({level: 'uncaught', event: event, text: 'Uncaught (in promise) ' + event.reason,
                 at: [location.href, 0, 0]});
  });
})();
"""
# The record's entries since the last read, as Chromium's log gives them; an error that the
# page handled (its event's default prevented) is no uncaught error.
_READ_RECORD = """
var r = window.coordinatesConsole;
if (!r) return [];
var from = r.read || 0; r.read = r.length;
return r.slice(from).filter(e => !(e.event && e.event.defaultPrevented))
  .map(e => [e.level, e.text, e.at]);"""
LEVELS = {"log": "INFO", "info": "INFO", "debug": "DEBUG", "warn": "WARNING", "error": "SEVERE",
          "uncaught": "SEVERE"}
# The keys by the harness's names: WebDriver's, and the X server's.
WEBDRIVER_KEYS = {"Tab": Keys.TAB, "Enter": Keys.ENTER, "Space": Keys.SPACE,
                  "Escape": Keys.ESCAPE, "Left": Keys.LEFT, "Right": Keys.RIGHT, "Up": Keys.UP,
                  "Down": Keys.DOWN}
X_KEYS = {"Tab": "Tab", "Enter": "Return", "Space": "space", "Escape": "Escape", "Left": "Left",
          "Right": "Right", "Up": "Up", "Down": "Down"}
START_TIMEOUT = 60


def engine_name():
    name = os.environ.get(SETTING, "chromium")
    if name not in ENGINES:
        raise SystemExit(f"{SETTING}={name!r}: the engines are {', '.join(ENGINES)}")
    return name


def records_console():
    """Whether the setting's engine needs the harness's console record in every page."""
    return not ENGINES[engine_name()].reads_console


class Engine:
    """One engine's ways, bound to one running browser (driver)."""

    name = ""
    ZOOM_PROBE = "return devicePixelRatio"
    reads_console = True  # its driver hands the browser's console over
    # The zoom levels tested, from 50 % to 300 %, and every level that Ctrl+minus and Ctrl+plus
    # step through (when more).
    zoom_levels = ()
    zoom_ladder = ()
    # Device pixel ratios the engine's screen can be given.
    ratios = (1,)

    def __init__(self, driver, version, display=None, zoom=1):
        self.driver, self.version, self.display, self.zoom = driver, version, display, zoom

    def shot(self):
        """The page's viewport as the screen shows it, in device pixels."""
        return shot_from_png(self.driver.get_screenshot_as_png())

    def keys(self, *names):
        """Key presses to whatever has the focus; "Shift+Tab" holds Shift around Tab."""
        chain = ActionChains(self.driver)
        for name in names:
            if name.startswith("Shift+"):
                chain.key_down(Keys.SHIFT).send_keys(WEBDRIVER_KEYS[name[6:]]).key_up(Keys.SHIFT)
            else:
                chain.send_keys(WEBDRIVER_KEYS[name])
        chain.perform()

    def console(self):
        return self.driver.get_log("browser")

    def pointer_at(self, x, y):
        """Where the driver's pointer actions put the pointer to be at (x, y) of the page."""
        return x, y

    def page_zoom(self):
        """Device pixels per CSS pixel on a screen of ratio 1: the browser's zoom."""
        return self.driver.execute_script(self.ZOOM_PROBE)

    def device_scale(self):
        """Device pixels per CSS pixel: the screen's ratio, and the zoom where the engine leaves
        it out of devicePixelRatio."""
        ratio = self.driver.execute_script("return devicePixelRatio")
        return ratio if self.ZOOM_PROBE == Engine.ZOOM_PROBE else ratio * self.page_zoom()

    @staticmethod
    def zoom_scale(zoom):
        """Device pixels per CSS pixel that the engine shows at the zoom level."""
        return zoom

    def fresh_page(self):
        """Leaves the browser on a blank page with the focus and its console read."""
        self.driver.get("about:blank")
        self.console()


class Chromium(Engine):
    name = "chromium"
    zoom_levels = (Fraction(1, 2), Fraction(2, 3), Fraction(3, 4), Fraction(4, 5),
                   Fraction(9, 10), Fraction(11, 10), Fraction(5, 4), Fraction(3, 2),
                   Fraction(7, 4), 2, Fraction(5, 2), 3)
    ratios = (Fraction(3, 4), 1, Fraction(5, 4), Fraction(3, 2), 2, 3)

    def fresh_page(self):
        # A new tab: what a page left behind (its scripts added through DevTools, blocked
        # addresses, its log) goes with its tab.
        driver = self.driver
        old = driver.window_handles
        driver.switch_to.new_window("tab")
        new = driver.current_window_handle
        for handle in old:
            driver.switch_to.window(handle)
            driver.close()
        driver.switch_to.window(new)
        driver.execute_cdp_cmd("Page.bringToFront", {})  # a new tab is not given the focus
        driver.get_log("browser")


class OnDisplay(Engine):
    """An engine whose window is on a private X display: its keys are the X server's (XTEST),
    since its driver's synthetic Space and Enter press no button; its console the record's."""

    reads_console = False

    def keys(self, *names):
        if not names:
            return
        keys = ["shift+" + X_KEYS[n[6:]] if n.startswith("Shift+") else X_KEYS[n] for n in names]
        subprocess.run(["xdotool", "key", "--delay", "30", *keys], env=self.display.full_env(),
                       check=True, capture_output=True, timeout=10)
        # The page has the keys once a script runs after them.
        self.driver.execute_script("return 0")

    def hold(self, name, seconds):
        subprocess.run(["xdotool", "keydown", X_KEYS[name]], env=self.display.full_env(),
                       check=True, capture_output=True, timeout=10)
        try:
            time.sleep(seconds)
        finally:
            subprocess.run(["xdotool", "keyup", X_KEYS[name]], env=self.display.full_env(),
                           check=True, capture_output=True, timeout=10)

    def zoom_by(self, steps):
        key = "ctrl+plus" if steps > 0 else "ctrl+minus"
        for _ in range(abs(steps)):
            subprocess.run(["xdotool", "key", key], env=self.display.full_env(), check=True,
                           capture_output=True, timeout=10)

    def console(self):
        entries = []
        self._read(entries)
        return entries

    def _read(self, entries, depth=0):
        for level, text, (url, line, column) in self.driver.execute_script(_READ_RECORD):
            source = "javascript" if level == "uncaught" else "console-api"
            message = (f"{url} {line}:{column} Uncaught {text}" if level == "uncaught"
                       else f"{url} {line}:{column} {json.dumps(text, ensure_ascii=False)}")
            entries.append({"level": LEVELS[level], "message": message, "source": source})
        if depth > 2:
            return
        for frame in self.driver.find_elements("css selector", "iframe"):
            try:
                self.driver.switch_to.frame(frame)
            except Exception:  # noqa: BLE001 - a frame that went away has no record
                continue
            try:
                self._read(entries, depth + 1)
            finally:
                self.driver.switch_to.parent_frame()


class Firefox(OnDisplay):
    name = "firefox"
    # Its toolkit.zoomManager.zoomValues from 20 % to 500 %, and those tested.
    zoom_ladder = tuple(Fraction(n, 10) for n in (2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16,
                                                  17, 18, 19, 20, 22, 24, 26, 28, 30, 40, 50))
    zoom_levels = (Fraction(1, 2), Fraction(7, 10), Fraction(4, 5), Fraction(9, 10),
                   Fraction(11, 10), Fraction(3, 2), 2, 3)
    ratios = (Fraction(3, 4), 1, Fraction(5, 4), Fraction(3, 2), 2, 3)

    @staticmethod
    def zoom_scale(zoom):
        # A device pixel is a whole number of Firefox's app units, 60 to a CSS pixel: 110 % is
        # 55 of them, 60/55 device pixels per pixel, and devicePixelRatio says so.
        return Fraction(60, round(60 / Fraction(zoom)))

    def shot(self):
        if self.zoom == 1:
            return super().shot()
        # Marionette draws a zoomed page afresh at one pixel per CSS pixel, the zoom left out
        # (its screenshot is innerWidth x innerHeight, the picture 300 x 200 pixels at every
        # level, the page's own bitmap for the zoom stretched over it): what the screen shows
        # is the X server's. The viewport's place there is mozInnerScreenX/Y, in CSS pixels.
        x, y, width, height, ratio = self.driver.execute_script(
            "return [mozInnerScreenX, mozInnerScreenY, innerWidth, innerHeight,"
            " devicePixelRatio]")
        screen = grab(self.display.full_env())
        return screen.sub(Rect(round(x * ratio), round(y * ratio), int(width * ratio),
                               int(height * ratio)))


class WebKit(OnDisplay):
    name = "webkit"
    # MiniBrowser's: each level 1.2 times the one below.
    zoom_levels = tuple(Fraction(6, 5) ** n for n in range(-3, 7) if n)
    # GDK scales the screen by whole numbers only.
    ratios = (1, 2, 3)
    # WebKit leaves the zoom out of devicePixelRatio; the window's width in CSS pixels has it.
    ZOOM_PROBE = "return outerWidth / innerWidth"

    def pointer_at(self, x, y):
        # WebKitWebDriver takes a pointer's place in the page's pixels before its zoom.
        zoom = self.page_zoom()
        return round(x * zoom), round(y * zoom)


ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}


def page_with_record(folder, scratch):
    """The index.html to open as a file: folder's own, or, where the setting's engine needs the
    harness's console record, that of a copy of folder in scratch with the record in it."""
    if not records_console():
        return Path(folder, "index.html")
    if Path(folder).resolve() != Path(scratch).resolve():
        shutil.copytree(folder, scratch, dirs_exist_ok=True)
    page = Path(scratch, "index.html")
    Path(scratch, CONSOLE_RECORD[1:]).write_text(CONSOLE_RECORD_SOURCE)
    text = page.read_text("utf-8")
    page.write_text(text.replace("<head>", f'<head><script src="{CONSOLE_RECORD[1:]}"></script>', 1),
                    "utf-8")
    return page


def _display(width, height):
    # Room for the whole window and the browser's bars above its page, whatever the zoom.
    display = VirtualDisplay(size=(max(1280, width + 100), max(1024, height + 300)))
    display.start()
    return display


def _steps(engine, zoom):
    levels = sorted([*(engine.zoom_ladder or engine.zoom_levels), 1])
    for level in levels:
        if abs(float(level) - zoom) < 0.005:
            return levels.index(level) - levels.index(1)
    raise ValueError(f"{engine.name} has no zoom level {zoom}: {[float(z) for z in levels]}")


def _finish(driver, engine, display, profile, zoom, cleanup=()):
    engine.zoom = zoom
    original_quit = driver.quit

    def quit_and_clean():
        try:
            original_quit()
        finally:
            for step in cleanup:
                step()
            display.stop()
            shutil.rmtree(profile, ignore_errors=True)

    driver.quit = quit_and_clean
    driver.engine = engine
    driver.get_log = lambda kind: engine.console()
    driver.set_page_load_timeout(30)
    driver.set_script_timeout(30)
    if zoom != 1:
        # The zoom of the page that has the keys; the engine keeps it for every page after.
        driver.get("about:blank")
        engine.zoom_by(_steps(engine, zoom))
    return driver


def new_firefox(device_scale=1, width=800, height=600, zoom=1, wasm=True):
    """Firefox ESR on a private display, driven through its own remote protocol."""
    display = _display(width, height)
    profile = tempfile.mkdtemp(prefix="coordinates-firefox-")
    prefs = {
        "marionette.port": 0, "browser.shell.checkDefaultBrowser": False,
        "browser.startup.homepage_override.mstone": "ignore", "browser.startup.page": 0,
        "datareporting.policy.dataSubmissionEnabled": False, "toolkit.telemetry.enabled": False,
        "app.update.disabledForTesting": True, "browser.tabs.warnOnClose": False,
        "network.captive-portal-service.enabled": False, "browser.aboutwelcome.enabled": False,
        # Ctrl+minus zooms every page of the tab, whatever its address.
        "browser.zoom.siteSpecific": False,
        "javascript.options.wasm": wasm,
        "layout.css.devPixelsPerPx": str(float(device_scale)),
        "ui.prefersReducedMotion": 1, "toolkit.cosmeticAnimations.enabled": False,
    }
    Path(profile, "user.js").write_text("".join(
        f"user_pref({json.dumps(k)}, {json.dumps(v)});\n" for k, v in prefs.items()))
    env = display.full_env()
    firefox = subprocess.Popen(
        ["firefox-esr", "--marionette", "--no-remote", "--profile", profile,
         "--width", str(width), "--height", str(height), "about:blank"],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    port_file = Path(profile, "MarionetteActivePort")

    def port():
        if firefox.poll() is not None:
            raise RuntimeError(f"Firefox ended with code {firefox.returncode} as it started")
        text = port_file.read_text().strip() if port_file.exists() else ""
        return int(text) if text.isdigit() and int(text) else None

    def stop():
        if firefox.poll() is None:
            firefox.terminate()
            try:
                firefox.wait(10)
            except subprocess.TimeoutExpired:
                firefox.kill()
                firefox.wait(10)

    try:
        connection = MarionetteConnection(wait.until(
            port, START_TIMEOUT, "Firefox to open its remote port"))
        driver = RemoteWebDriver(command_executor=connection, desired_capabilities={})
    except BaseException:
        stop()
        display.stop()
        shutil.rmtree(profile, ignore_errors=True)
        raise
    driver.set_window_rect(0, 0, width, height)
    engine = Firefox(driver, driver.capabilities.get("browserVersion", ""), display)
    return _finish(driver, engine, display, profile, zoom,
                   cleanup=(connection.close, stop))


def new_webkit(device_scale=1, width=800, height=600, zoom=1, wasm=True):
    """WebKitGTK's MiniBrowser on a private display, through WebKitWebDriver."""
    if device_scale != int(device_scale):
        raise ValueError(f"WebKitGTK scales its screen by whole numbers, not {device_scale}")
    display = _display(width, height)
    profile = tempfile.mkdtemp(prefix="coordinates-webkit-")
    options = webdriver.WebKitGTKOptions()
    options.binary_location = MINIBROWSER
    options.add_argument("--automation")
    # What the driver's process has, the browser and its page's process have.
    saved = dict(os.environ)
    os.environ.update(display.full_env(), GDK_SCALE=str(int(device_scale)), XDG_DATA_HOME=profile)
    if not wasm:
        os.environ["JSC_useWasm"] = "false"
    try:
        driver = webdriver.WebKitGTK(executable_path=shutil.which("WebKitWebDriver") or
                                     "/usr/bin/WebKitWebDriver", options=options)
    except BaseException:
        display.stop()
        shutil.rmtree(profile, ignore_errors=True)
        raise
    finally:
        os.environ.clear()
        os.environ.update(saved)
    driver.set_window_rect(0, 0, width, height)
    version = driver.capabilities.get("browserVersion", "")
    return _finish(driver, WebKit(driver, version, display), display, profile, zoom)

