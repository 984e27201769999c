"""The page's browser, in the engine the setting COORDINATES_WEB_ENGINE names: headless Chromium
through chromedriver (the default), Firefox ESR through its own remote protocol, WebKitGTK through
WebKitWebDriver; the last two on a private X display, where real keys reach their window."""
import math
import os
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

from .. import fonts
from .engines import ENGINES, engine_name, new_firefox, new_webkit


def chromium_path():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        found = shutil.which(name)
        if found:
            return found
    raise RuntimeError("no chromium on PATH (Debian: apt-get install chromium chromium-driver)")


def new_browser(device_scale=1, width=800, height=600, flags=(), mobile=None, zoom=1, wasm=True,
                engine=None):
    """A fresh browser of the engine (the setting's when None) with a profile of its own; quit()
    removes the profile. Its `engine` tells which (see engines.Engine).

    mobile: (width, height, device pixel ratio) of a phone or tablet it emulates, touch included
    (Chromium only). zoom: the browser's zoom of every page (Ctrl+plus and Ctrl+minus), one of
    the engine's levels. wasm=False: the engine runs no WebAssembly. flags: Chromium's own.
    """
    engine = engine or engine_name()
    if engine != "chromium":
        if mobile or flags:
            raise ValueError(f"{engine} has no phone emulation nor Chromium's flags")
        start = new_firefox if engine == "firefox" else new_webkit
        return start(device_scale=device_scale, width=width, height=height, zoom=zoom, wasm=wasm)
    if not wasm:
        flags = (*flags, "--js-flags=--jitless")
    return _new_chromium(device_scale, width, height, flags, mobile, zoom)


def _new_chromium(device_scale, width, height, flags, mobile, zoom):
    profile = tempfile.mkdtemp(prefix="coordinates-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = chromium_path()
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}",
                 f"--window-size={width},{height}", "--font-render-hinting=none", *flags):
        options.add_argument(flag)
    if mobile:
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": mobile[0], "height": mobile[1], "pixelRatio": mobile[2],
                              "touch": True},
            "userAgent": "Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 (KHTML, like Gecko) "
                         "Chrome/120.0 Mobile Safari/537.36"})
    else:
        options.add_argument(f"--force-device-scale-factor={device_scale}")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    if zoom != 1:
        options.add_experimental_option(
            "prefs", {"partition": {"default_zoom_level": {"x": math.log(zoom) / math.log(1.2)}}})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver_path = shutil.which("chromedriver") or "/usr/bin/chromedriver"
    # chromedriver passes its environment on to Chromium: the tests' own fonts (fonts.py).
    service = Service(driver_path, env=fonts.environment(dict(os.environ)))
    driver = webdriver.Chrome(service=service, options=options)
    driver.set_page_load_timeout(30)
    driver.set_script_timeout(30)
    original_quit = driver.quit

    def quit_and_clean():
        try:
            original_quit()
        finally:
            shutil.rmtree(profile, ignore_errors=True)

    driver.quit = quit_and_clean
    driver.engine = ENGINES["chromium"](driver, driver.capabilities.get("browserVersion", ""))
    return driver


def wait_for(driver, condition, what, timeout=20):
    """Waits until condition(driver) is truthy; fails naming what it waited for."""
    return WebDriverWait(driver, timeout, poll_frequency=0.05).until(
        condition, message=f"waited {timeout} s for {what}")


def record_csp_violations(driver):
    """From the next page on, window.cspViolations lists what the page's policy refused (in
    Chromium; elsewhere the harness's console record lists the refusals)."""
    if driver.engine.name != "chromium":
        return
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": (
        "window.cspViolations = [];"
        "document.addEventListener('securitypolicyviolation', e => window.cspViolations.push("
        "e.violatedDirective + ' ' + e.blockedURI));")})
