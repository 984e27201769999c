#!/usr/bin/env python3
"""Runs tests of tests/scenarios by their short names (test_scaling.ScalingTest) on the platform
that COORDINATES_PLATFORM names, with the tests' own fonts pinned first (a family asked for by
COORDINATES_TEST_FONTS that is not installed skips the run, code 77)."""

import sys

from tests.harness.runner import run_tests

if __name__ == "__main__":
    sys.exit(run_tests("tests.scenarios", sys.argv[1:]))
