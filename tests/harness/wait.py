"""Polling with a deadline: the only way the harness waits for the program."""

import time


class WaitTimeout(AssertionError):
    pass


def until(probe, timeout, what, interval=0.05):
    """Calls probe until it returns something true and returns that; fails after timeout seconds.

    `what` names the awaited condition in the failure message.
    """
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise WaitTimeout(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)
