"""Runs one class of the web end-to-end tests: run_web.py --site DIR --faults DIR test_x.Class."""
import argparse
import os
import sys

from tests.harness.runner import run_tests

parser = argparse.ArgumentParser()
parser.add_argument("--site", required=True, help="folder of the program's index.html")
parser.add_argument("--faults", required=True, help="folder of the test-only program's page")
parser.add_argument("tests", nargs="+")
args = parser.parse_args()
os.environ["COORDINATES_WEB_SITE"] = args.site
os.environ["COORDINATES_WEB_FAULTS"] = args.faults
sys.exit(run_tests("tests.web.e2e", args.tests))
