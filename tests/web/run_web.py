"""Runs one class of the web end-to-end tests: run_web.py --site DIR --faults DIR test_x.Class."""
import argparse
import os
import sys
import unittest
from pathlib import Path

here = Path(__file__).resolve().parent
parser = argparse.ArgumentParser()
parser.add_argument("--site", required=True, help="folder of the program's index.html")
parser.add_argument("--faults", required=True, help="folder of the test-only program's page")
parser.add_argument("tests", nargs="+")
args = parser.parse_args()
os.environ["COORDINATES_WEB_SITE"] = args.site
os.environ["COORDINATES_WEB_FAULTS"] = args.faults
sys.path[:0] = [str(here), str(here / "e2e"), str(here.parent / "e2e")]
suite = unittest.defaultTestLoader.loadTestsFromNames(args.tests)
result = unittest.TextTestRunner(verbosity=2).run(suite)
sys.exit(0 if result.wasSuccessful() else 1)
