#!/usr/bin/env python3
"""Runs end-to-end tests against a program given as a command line.

  run_e2e.py --program build/linux/coordinates \\
             --faults build/linux/tests/fault/coordinates_faults test_resize
  run_e2e.py --program "wine build/windows/coordinates.exe" --platform wine test_desktop_frame

Each positional argument is a test module, class or method (test_resize.ResizeTest.test_...);
none runs them all.
"""

import argparse
import os
import sys

from tests.harness.runner import run_tests


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", help="command that starts the program")
    parser.add_argument("--faults", help="command that starts the fault-making program")
    parser.add_argument("--platform", choices=("linux", "wine"),
                        help="platform profile (default: wine if the command starts with wine)")
    parser.add_argument("--artifacts", help="folder for screenshots of failed tests")
    parser.add_argument("tests", nargs="*")
    args = parser.parse_args()
    for name, value in (("PROGRAM", args.program), ("FAULTS", args.faults),
                        ("PLATFORM", args.platform), ("ARTIFACTS", args.artifacts)):
        if value:
            os.environ["COORDINATES_E2E_" + name] = value
    return run_tests("tests.e2e", args.tests)


if __name__ == "__main__":
    sys.exit(main())
