"""The table of what a user does (tests/harness/scenarios.py), one test a row, on the platform
that COORDINATES_PLATFORM names."""

import re
import unittest

from tests.harness.drivers import DriverCase
from tests.harness.play import play
from tests.harness.scenarios import SCENARIOS


class ScenarioTest(DriverCase):
    pass


def _test_of(scenario):
    def test(self):
        if self.driver.name in scenario.skip:
            self.skipTest(scenario.skip[self.driver.name])
        session = self.driver.start(scenario.faults)
        self.addCleanup(session.kill)
        play(session, scenario)
    test.__doc__ = scenario.name
    return test


for number, row in enumerate(SCENARIOS, 1):
    slug = re.sub(r"[^a-z0-9]+", "_", row.name.lower()).strip("_")
    setattr(ScenarioTest, f"test_{number:02d}_{slug}", _test_of(row))

if __name__ == "__main__":
    unittest.main()
