#!/usr/bin/env python3
"""The run command without a display: the program on a virtual display, each button pressed.

  python3 -m scripts.headless_run [--platform linux|wine] --shots DIR -- COMMAND [ARGUMENT...]
  python3 -m scripts.headless_run --platform web --shots DIR -- SITE

Brings up a virtual display (Xvfb with openbox), starts COMMAND, waits until openbox manages its
window and the window has painted, saves a screenshot, then clicks each button at its middle,
relative to the client area, and saves a screenshot once the drawing area shows the picture that
button draws. Closes the window with Alt+F4, which must end the program with code 0. For the web
build it serves SITE on 127.0.0.1 and does the same in headless Chromium, without the closing.
Prints each screenshot's path; on any failure prints one line saying what went wrong and exits
with 1.
"""

import argparse
import sys
from pathlib import Path

from tests.harness import layout, profile as profiles, wait
from tests.harness.app import wait_for_main_window
from tests.harness.display import DisplayError, VirtualDisplay
from tests.harness.presses import BUTTONS, press_each
from tests.harness.program import RunningProgram
from tests.harness.screen import Rect
from tests.harness.xwin import X

SCREEN = Rect(0, 0, *VirtualDisplay.SIZE)


class RunFailed(Exception):
    pass


def pressing(number):
    return f'pressing "{BUTTONS[number - 1][2]}"'


def shown_picture(x, window, picture, timeout):
    """The whole screen once the drawing area shows picture; RunFailed says what it showed."""
    wrong = []

    def shows():
        screen = x.screenshot()
        client = window.client()
        image = screen.sub(client.intersect(SCREEN)).sub(layout.IMAGE)
        wrong[:] = picture.failures(image)
        return not wrong and screen

    try:
        return wait.until(shows, timeout, f"the {picture.name} picture")
    except wait.WaitTimeout:
        raise RunFailed(f"the drawing area does not show the {picture.name} picture within "
                        f"{timeout:g} s: " + "; ".join(wrong[:4])) from None


def press_and_save(press, wait_picture, shots):
    """Presses each button and saves the screenshot wait_picture returns once it shows the
    button's picture; prints each one's path."""
    def shown(picture):
        try:
            return wait_picture(picture)
        except (RunFailed, AssertionError) as failure:
            number = next(n for n, p, _ in BUTTONS if p is picture)
            raise RunFailed(f"after {pressing(number)} {failure}") from None

    def save(number, picture, shot):
        path = shots / f"{picture.name}.png"
        shot.save_png(path)
        print(f"after {pressing(number)}: {path}", flush=True)
    press_each(press, shown, save)


def run(command, profile, shots):
    with VirtualDisplay(shots / "logs") as display:
        x = X(display.full_env(), profile.action_timeout)
        program = RunningProgram(command, profile.program_environment(display.full_env(), {}))
        try:
            window = wait_for_main_window(x, profile, program)
            x.screenshot().save_png(shots / "start.png")
            print(f"at start: {shots / 'start.png'}", flush=True)
            press_and_save(window.press, lambda picture: shown_picture(
                x, window, picture, profile.action_timeout), shots)
            # As a user would close it: Alt+F4 through the window manager.
            window.key("alt+F4")
            code = program.wait_exit(profile.action_timeout)
            if code != 0:
                raise RunFailed(f"closing the window ended the program with code {code}: "
                                + program.stderr().strip())
        finally:
            program.stop()


def run_web(site, shots):
    # Debian's python3 has Selenium; the desktop runs need none of it.
    from tests.harness.web.browser import new_browser
    from tests.harness.web.page import ProgramPage
    from tests.harness.web.server import StaticServer

    server = StaticServer(site, precompressed=True)
    print(f"serving {site} at {server.url}", flush=True)
    browser = new_browser()
    try:
        page = ProgramPage(browser, server.url)
        page.open()
        page.screenshot(shots / "start.png")
        print(f"at start: {shots / 'start.png'}", flush=True)
        press_and_save(lambda number: page.click(f"Button{number}"), page.wait_picture, shots)
    finally:
        browser.quit()
        server.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--platform", choices=sorted([*profiles.PROFILES, "web"]), default="linux")
    parser.add_argument("--shots", required=True, help="folder for the screenshots")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command given")
    shots = Path(args.shots).resolve()
    (shots / "logs").mkdir(parents=True, exist_ok=True)
    try:
        if args.platform == "web":
            run_web(command[0], shots)
        else:
            run(command, profiles.PROFILES[args.platform], shots)
    except (RunFailed, DisplayError, AssertionError) as failure:
        # One line: a timed-out wait for the window would add the display's whole window tree.
        message = str(failure).split("; its windows:")[0]
        print("headless run: " + " ".join(message.split())[:500], file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
