#!/usr/bin/env python3
"""Drives a packaged program, as its package installed or unpacked it, through the end-to-end
harness: the window's place, the mouse, the table of scenarios (start-up, keys, clicks, closing);
then, if asked, the window with each picture saved as the screenshots the AppStream metadata
names (mathematical.png, computer.png).

  drive_installed.py --program /usr/bin/coordinates --artifacts DIR [--screenshots DIR]
  drive_installed.py --platform wine --program "scripts/wine-run.sh PREFIX coordinates.exe" ...
  drive_installed.py --first-use ...  (of the table only the rows of a first use)
"""

import argparse
import os
import sys
import unittest
from pathlib import Path


from tests.harness.app import wait_for_main_window
from tests.harness.config import Config
from tests.harness.display import VirtualDisplay
from tests.harness.presses import press_each
from tests.harness.program import RunningProgram
from tests.harness.screen import Rect
from tests.harness.xwin import X
from tests.scenarios.test_scenarios import ScenarioTest

# What a user of the package does with it: the window's place, the mouse, and the table of
# scenarios but for its rows of the error dialog, which need the test-only program.
TESTS = ["tests.e2e.test_desktop_frame", "tests.scenarios.test_window",
         "tests.scenarios.test_scenarios"]
# With --first-use, for files already driven through the whole table from another package (the
# MSI installs the ZIP's, byte for byte): the rows a first use goes through, from another place.
FIRST_USE_ROWS = (
    "start-up: the client area, no picture, the focus on Button1",
    "Tab with Button1 focused",
    "Enter with Button1 focused",
    "Space with Button2 focused",
    "clicks on Button1, Button2",
    "closing the window after presses ends the program with code 0",
)
# The scenarios' driver of each platform.
DRIVERS = {"linux": "x11", "wine": "wine"}


def first_use(suite):
    """The suite's tests but for the scenario rows not named in FIRST_USE_ROWS."""
    kept, rows = unittest.TestSuite(), set()
    for test in _flatten(suite):
        row = test.shortDescription() if isinstance(test, ScenarioTest) else None
        if row is None or row in FIRST_USE_ROWS:
            kept.addTest(test)
            rows.add(row)
    missing = set(FIRST_USE_ROWS) - rows
    if missing:
        raise SystemExit(f"drive_installed.py: no scenario rows named {sorted(missing)}")
    return kept


def _flatten(suite):
    for item in suite:
        if isinstance(item, unittest.TestSuite):
            yield from _flatten(item)
        else:
            yield item


def run_tests(only_first_use):
    suite = unittest.TestLoader().loadTestsFromNames(TESTS)
    if only_first_use:
        suite = first_use(suite)
    return unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful()


def save_screenshots(config, folder):
    """Presses each button and saves the whole window, frame included, once it shows the
    picture."""
    folder.mkdir(parents=True, exist_ok=True)
    with VirtualDisplay(config.artifacts) as display:
        x = X(display.full_env(), config.profile.action_timeout)
        env = config.profile.program_environment(display.full_env(), {})
        program = RunningProgram(config.program, env)
        try:
            window = wait_for_main_window(x, config.profile, program)

            def save(button, picture, _):
                outer = x.outer_rect(window.id).intersect(Rect(0, 0, *VirtualDisplay.SIZE))
                path = folder / f"{picture.name}.png"
                x.screenshot().sub(outer).save_png(path)
                print(f"the window with the {picture.name} picture: {path}")
            press_each(window.press, window.wait_picture, save)
        finally:
            program.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="command that starts the program")
    parser.add_argument("--platform", choices=("linux", "wine"), default="linux")
    parser.add_argument("--artifacts", required=True, help="folder for logs and failures")
    parser.add_argument("--screenshots", type=Path, help="folder for the two screenshots")
    parser.add_argument("--first-use", action="store_true",
                        help="of the table only the rows of a first use (FIRST_USE_ROWS)")
    args = parser.parse_args()
    os.environ.update(COORDINATES_PLATFORM=DRIVERS[args.platform],
                      COORDINATES_E2E_PROGRAM=args.program,
                      COORDINATES_E2E_PLATFORM=args.platform,
                      COORDINATES_E2E_ARTIFACTS=args.artifacts)
    os.environ.pop("COORDINATES_E2E_FAULTS", None)
    if not run_tests(args.first_use):
        return 1
    if args.screenshots:
        config = Config.from_environment()
        config.artifacts.mkdir(parents=True, exist_ok=True)
        save_screenshots(config, args.screenshots)
    return 0


if __name__ == "__main__":
    sys.exit(main())
