"""The end-to-end tests' harness, shared with the X11 tests: pictures, layout, screenshots, waits."""

import importlib
import os
import sys

E2E = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                   "e2e")


class _Harness:
    def __init__(self):
        if E2E not in sys.path:
            sys.path.insert(0, E2E)
        for name in ("layout", "pictures", "screen", "wait"):
            setattr(self, name, importlib.import_module(f"harness.{name}"))


_shared = None


def e2e_harness():
    global _shared
    if _shared is None:
        _shared = _Harness()
    return _shared
