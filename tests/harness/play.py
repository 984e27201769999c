"""Plays a scenario (scenarios.py) on a session of any driver, waiting for what each step must
show, each wait with its limit and what it waited for."""

from . import layout, scenarios as s, wait
from .screen import Rect


class ScenarioFailure(AssertionError):
    pass


def play(session, scenario):
    for number, step in enumerate(scenario.steps, 1):
        try:
            _STEPS[type(step)](session, step)
        except AssertionError as error:
            raise ScenarioFailure(f"step {number} ({step}): {error}") from None


def image_failures(session, picture):
    """What is wrong with the drawing area for picture (None: nothing drawn)."""
    shot = session.shot()
    image = shot.sub(layout.IMAGE)
    if picture is None:
        background = shot.pixel(*layout.BACKGROUND_SPOT)
        if image.all_pixels(Rect(0, 0, image.width, image.height), lambda c: c == background):
            return []
        return ["the drawing area shows something, not the window's background"]
    return picture.failures(image)


def wait_shows(session, picture):
    wrong = []

    def shows():
        wrong[:] = image_failures(session, picture)
        return not wrong

    name = picture.name + " picture" if picture else "the empty drawing area"
    try:
        wait.until(shows, session.action_timeout, name, interval=0.1)
    except wait.WaitTimeout as timeout:
        raise AssertionError(f"{timeout}: " + "; ".join(wrong[:6])) from None


def _shows(session, step):
    if step.picture is None:
        # Nothing may come: look once the input has had time to change something.
        session.settle()
    wait_shows(session, step.picture)


def _focus(session, step):
    wait.until(lambda: session.focused() == step.button, session.action_timeout,
               f"{step.button} to be drawn with the focus")


def _client_size(session, step):
    assert session.client_size() == step.size, f"client area {session.client_size()}"


def _dialog(session, step):
    wait.until(session.dialog_shown, session.action_timeout, "the error dialog")


def _running(session, step):
    session.settle()
    assert session.running(), f"the program ended: {session.stderr().strip()!r}"


def _ends(session, step):
    code = session.wait_exit(session.action_timeout)
    assert code == step.code, f"exit code {code}, not {step.code}: {session.stderr().strip()!r}"


def _presses(session, step):
    def counted():
        n = session.presses()
        return step.least <= n <= step.most and n

    session.settle()
    try:
        wait.until(counted, session.action_timeout,
                   f"{step.least} to {step.most} presses")
    except wait.WaitTimeout as timeout:
        raise AssertionError(f"{timeout}: {session.presses()} presses") from None


_STEPS = {
    s.Key: lambda session, step: session.key(step.name),
    s.Hold: lambda session, step: session.hold(step.name, step.seconds),
    s.Click: lambda session, step: session.click(step.control),
    s.Answer: lambda session, step: session.answer_dialog(step.how),
    s.CloseWindow: lambda session, step: session.close_window(),
    s.Shows: _shows,
    s.Focus: _focus,
    s.ClientSize: _client_size,
    s.DialogShown: _dialog,
    s.Running: _running,
    s.Ends: _ends,
    s.Presses: _presses,
}
