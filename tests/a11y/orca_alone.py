"""Starts Orca as /usr/bin/orca does, without its checks for other Orcas of this user: that
launcher refuses to start beside one (`pgrep -x orca`), and --replace kills them all, so tests
running side by side, each on a bus of its own, would stop each other.
Usage: /usr/bin/python3 -m tests.a11y.orca_alone PREFS_DIR"""

import sys

from orca import orca


def main(prefs):
    manager = orca.getSettingsManager()
    manager.activate(prefs, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
