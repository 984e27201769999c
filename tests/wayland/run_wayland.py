#!/usr/bin/env python3
"""Runs the Wayland end-to-end tests on the programs of one build tree (scripts/test.sh's stage)."""

import argparse
import os
import sys

from tests.harness.runner import run_tests



def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True, help="the build tree, e.g. build/linux")
    parser.add_argument("--artifacts", help="where sway's logs go")
    parser.add_argument("tests", nargs="*", help="test classes or cases, e.g. test_wayland.CloseTest")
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
    sys.exit(run_tests("tests.wayland", args.tests))


if __name__ == "__main__":
    main()
