"""The driver of the platform a run names (COORDINATES_PLATFORM: x11, wine, wayland or web), each
imported only when asked for: the browser's needs Selenium, the others do not."""

import importlib
import os
import unittest

MODULES = {"x11": "x11", "wine": "x11", "wayland": "wayland", "web": "browser"}


def from_environment(scaled=False):
    """The driver that COORDINATES_PLATFORM names, set up from its module's own variables; scaled:
    with room for the window at every factor of its scalings (a larger screen)."""
    name = os.environ.get("COORDINATES_PLATFORM", "")
    if name not in MODULES:
        raise SystemExit(f"COORDINATES_PLATFORM is {name!r}, not one of {', '.join(MODULES)}")
    module = importlib.import_module(f"{__name__}.{MODULES[name]}")
    return module.from_environment(name, scaled)


class DriverCase(unittest.TestCase):
    """Tests through the driver that COORDINATES_PLATFORM names, up for the class's life."""

    # Whether the class starts the program at scales (Driver.start_at).
    scaled = False

    @classmethod
    def setUpClass(cls):
        cls.driver = from_environment(cls.scaled)

    @classmethod
    def tearDownClass(cls):
        cls.driver.close()
