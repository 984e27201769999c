#!/usr/bin/env python3
"""Runs the Wayland end-to-end tests on the programs of one build tree (scripts/test.sh's stage):
the checks every platform shares (tests/scenarios: the table of user scenarios, the window's
own checks and its scales, which skip there) and the Wayland-only tests (tests/wayland)."""

import argparse
import os
import sys

from tests.harness.runner import run_tests

# The modules of tests/scenarios.
SHARED = ("test_scenarios", "test_window", "test_scaling")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True, help="the build tree, e.g. build/linux")
    parser.add_argument("--artifacts", help="where sway's logs go")
    parser.add_argument("tests", nargs="*",
                        help="test classes or cases, e.g. test_wayland.CloseTest or "
                             "test_scenarios.ScenarioTest (all of both when none is named)")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    tools = os.path.join(build, "tests", "wayland")
    programs = {
        "COORDINATES_WAYLAND_PROGRAM": os.path.join(build, "coordinates"),
        "COORDINATES_WAYLAND_FAULTS": os.path.join(build, "tests", "fault", "coordinates_faults"),
        "COORDINATES_WAYLAND_POINTER": os.path.join(tools, "wl_virtual_pointer"),
        "COORDINATES_WAYLAND_KEYBOARD": os.path.join(tools, "wl_virtual_keyboard"),
    }
    for variable, path in programs.items():
        if not os.access(path, os.X_OK):
            sys.exit(f"run_wayland.py: {path} is not built")
        os.environ[variable] = path
    os.environ["COORDINATES_WAYLAND_ARTIFACTS"] = args.artifacts or os.path.join(build, "wayland")
    os.environ["COORDINATES_PLATFORM"] = "wayland"
    scenarios = [t for t in args.tests if t.split(".")[0] in SHARED]
    wayland = [t for t in args.tests if t not in scenarios]
    codes = []
    if scenarios or not args.tests:
        codes.append(run_tests("tests.scenarios", scenarios))
    if wayland or not args.tests:
        codes.append(run_tests("tests.wayland", wayland))
    sys.exit(max(codes))


if __name__ == "__main__":
    main()
