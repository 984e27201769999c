"""Runs test modules of one folder of tests/ by their short names (test_resize.ResizeTest),
or all of that folder's test_*.py when none is named."""

import os
import sys
import unittest
from pathlib import Path

from . import fonts

ROOT = Path(__file__).resolve().parents[2]
# ctest's code for a skipped entry (SKIP_RETURN_CODE).
SKIPPED = 77


def run_tests(package, names=()):
    """Runs the named tests of package (e.g. "tests.e2e") and returns the exit code to give.

    The tests' fonts (fonts.py) are pinned in this process's own environment first, so that
    every program the tests start renders with them, whichever part of the harness starts it.
    A family asked for by COORDINATES_TEST_FONTS that is not installed skips the run, in one
    line; the default one missing fails it."""
    try:
        fonts.pin_process()
    except fonts.FontsMissing as error:
        print(f"{package}: {error}", file=sys.stderr)
        return SKIPPED if os.environ.get(fonts.SETTING) else 1
    loader = unittest.TestLoader()
    if names:
        suite = loader.loadTestsFromNames([f"{package}.{name}" for name in names])
    else:
        folder = ROOT.joinpath(*package.split("."))
        suite = loader.discover(str(folder), pattern="test_*.py", top_level_dir=str(ROOT))
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    return 0 if result.wasSuccessful() else 1
