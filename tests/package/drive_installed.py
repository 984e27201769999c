#!/usr/bin/env python3
"""Drives a packaged program, as its package installed or unpacked it, through the end-to-end
harness: the window's place, the mouse, the table of scenarios (start-up, keys, clicks, closing);
then, if asked, the window with each picture saved as the screenshots the AppStream metadata
names (mathematical.png, computer.png).

  drive_installed.py --program /usr/bin/coordinates --artifacts DIR [--screenshots DIR]
  drive_installed.py --platform wine --program "scripts/wine-run.sh PREFIX coordinates.exe" ...
"""

import argparse
import os
import sys
import unittest
from pathlib import Path


from tests.harness.app import wait_for_main_window
from tests.harness.config import Config
from tests.harness.display import VirtualDisplay
from tests.harness.pictures import COMPUTER, MATHEMATICAL
from tests.harness.program import RunningProgram
from tests.harness.screen import Rect
from tests.harness.xwin import X

# What a user of the package does with it: the window's place, the mouse, and the table of
# scenarios but for its rows of the error dialog, which need the test-only program.
TESTS = ["tests.e2e.test_geometry", "tests.e2e.test_mouse", "tests.scenarios.test_scenarios"]
# The scenarios' driver of each platform.
DRIVERS = {"linux": "x11", "wine": "wine"}
SCREENSHOTS = ((1, MATHEMATICAL, "mathematical.png"), (2, COMPUTER, "computer.png"))


def run_tests():
    suite = unittest.TestLoader().loadTestsFromNames(TESTS)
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
            for button, picture, name in SCREENSHOTS:
                window.press(button)
                window.wait_picture(picture)
                outer = x.outer_rect(window.id).intersect(Rect(0, 0, *VirtualDisplay.SIZE))
                x.screenshot().sub(outer).save_png(folder / name)
                print(f"the window with the {picture.name} picture: {folder / name}")
        finally:
            program.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="command that starts the program")
    parser.add_argument("--platform", choices=("linux", "wine"), default="linux")
    parser.add_argument("--artifacts", required=True, help="folder for logs and failures")
    parser.add_argument("--screenshots", type=Path, help="folder for the two screenshots")
    args = parser.parse_args()
    os.environ.update(COORDINATES_PLATFORM=DRIVERS[args.platform],
                      COORDINATES_E2E_PROGRAM=args.program,
                      COORDINATES_E2E_PLATFORM=args.platform,
                      COORDINATES_E2E_ARTIFACTS=args.artifacts)
    os.environ.pop("COORDINATES_E2E_FAULTS", None)
    if not run_tests():
        return 1
    if args.screenshots:
        config = Config.from_environment()
        config.artifacts.mkdir(parents=True, exist_ok=True)
        save_screenshots(config, args.screenshots)
    return 0


if __name__ == "__main__":
    sys.exit(main())
