"""Runs test modules of one folder of tests/ by their short names (test_resize.ResizeTest),
or all of that folder's test_*.py when none is named."""

import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def run_tests(package, names=()):
    """Runs the named tests of package (e.g. "tests.e2e") and returns the exit code to give."""
    loader = unittest.TestLoader()
    if names:
        suite = loader.loadTestsFromNames([f"{package}.{name}" for name in names])
    else:
        folder = ROOT.joinpath(*package.split("."))
        suite = loader.discover(str(folder), pattern="test_*.py", top_level_dir=str(ROOT))
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    return 0 if result.wasSuccessful() else 1
