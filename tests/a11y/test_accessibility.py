"""What a screen reader learns of the Qt build through AT-SPI (on X11): the window, its controls'
roles, names and states, the focus, the buttons' Press action, the picture's labels, what each
press announces, the language and the error dialog."""

import os
import subprocess
import unittest
import warnings


from tests.harness import layout, screen, wait
from tests.harness.display import VirtualDisplay
from tests.harness.pictures import COMPUTER, MATHEMATICAL

from .bus import AccessibilityBus

PROGRAM = os.environ.get("COORDINATES_A11Y_PROGRAM")
FAULTS = os.environ.get("COORDINATES_A11Y_FAULTS")
TIMEOUT = 20
BUTTON1 = "Математическая система координат"
BUTTON2 = "Компьютерная система координат"
MATHEMATICAL_LABELS = "-150, -100, -50, 0, 50, 100, 50, 0, -50, -100"
COMPUTER_LABELS = "0, 50, 100, 150, 200, 250, 50, 100, 150"
DIALOG_TEXT = ("Injected fault.\n\nPress OK to ignore and risk data corruption.\n"
               "Press Cancel to kill the program.")

# pyatspi calls libatspi functions that newer libatspi calls deprecated; they work.
warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
warnings.filterwarnings("ignore", category=ImportWarning)
pyatspi = None  # imported once the session bus is ours: it connects when imported


def pump():
    """Handles what the accessibility bus has told us meanwhile (new applications, changes)."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


class AccessibilityTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        global pyatspi
        if not (PROGRAM and FAULTS):
            raise unittest.SkipTest("COORDINATES_A11Y_PROGRAM and COORDINATES_A11Y_FAULTS not given")
        cls.display = VirtualDisplay()
        cls.display.start()
        try:
            cls.bus = AccessibilityBus(cls.display.full_env(), wait.until)
        except Exception:
            cls.display.stop()
            raise
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = cls.bus.address
        os.environ["DISPLAY"] = cls.display.env["DISPLAY"]
        import pyatspi as module
        pyatspi = module

    @classmethod
    def tearDownClass(cls):
        cls.bus.stop()
        cls.display.stop()

    def listen(self):
        """From now on, the texts announced (notifications shown), in order, by whom."""
        heard = []

        def shown(event):
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                heard.append((event.source.get_process_id(), event.source.name))
        pyatspi.Registry.registerEventListener(shown, "object:state-changed:showing")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, shown,
                        "object:state-changed:showing")
        return heard

    def start(self, program=None, fault=None):
        """Starts the program; returns its process and its application's accessible."""
        env = dict(self.bus.env, QT_QPA_PLATFORM="xcb")
        if fault:
            env["COORDINATES_FAULT"] = fault
        process = subprocess.Popen([program or PROGRAM], env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

        def cleanup():
            if process.poll() is None:
                process.kill()
            process.wait(timeout=10)
            process.stderr.close()
        self.addCleanup(cleanup)

        def application():
            if process.poll() is not None:
                raise AssertionError(f"the program ended with code {process.returncode}")
            pump()
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == process.pid:
                    app.clear_cache()  # it may have been seen before its window was there
                    if self.frames(app):
                        return app
            return None
        return process, wait.until(application, TIMEOUT, "the program's window in the AT-SPI tree")

    def frames(self, app):
        return [n for n in app if n is not None and n.getRole() == pyatspi.ROLE_FRAME]

    def controls(self, app, role):
        return [n for n in walk(app) if n.getRole() == role]

    def fresh(self, node):
        pump()
        node.clear_cache()
        return node

    def press(self, button):
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.assertIn("Press", names)
        action.doAction(names.index("Press"))

    def assertPicture(self, image, picture):
        x, y, width, height = image.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertEqual((width, height), (layout.IMAGE.width, layout.IMAGE.height))
        area = screen.Rect(x, y, width, height)
        failures = []

        def drawn():
            failures[:] = picture.failures(screen.grab(self.display.full_env()).sub(area))
            return not failures
        try:
            wait.until(drawn, TIMEOUT, f"the {picture.name} picture on the screen")
        except AssertionError as error:
            raise AssertionError(f"{error}: {failures[:5]}") from None

    def test_window_controls_roles_names_and_the_focus_at_start(self):
        _, app = self.start()
        self.assertEqual(app.name, "coordinates")
        frames = self.frames(app)
        self.assertEqual([f.name for f in frames], [layout.CAPTION])
        buttons = self.controls(app, pyatspi.ROLE_PUSH_BUTTON)
        self.assertEqual([b.name for b in buttons], [BUTTON1, BUTTON2])
        focused = [b.name for b in buttons if b.getState().contains(pyatspi.STATE_FOCUSED)]
        self.assertEqual(focused, [BUTTON1])
        for b in buttons:
            self.assertTrue(b.getState().contains(pyatspi.STATE_FOCUSABLE), b.name)
        images = self.controls(app, pyatspi.ROLE_IMAGE)
        self.assertEqual(len(images), 1, "one image: the drawing area")
        # Nothing drawn yet: nothing to name.
        self.assertEqual((images[0].name, images[0].description), ("", ""))
        self.assertFalse(self.controls(app, pyatspi.ROLE_FILLER), "an unnamed filler is left")

    def test_press_draws_each_picture_and_the_image_names_its_labels(self):
        _, app = self.start()
        buttons = {b.name: b for b in self.controls(app, pyatspi.ROLE_PUSH_BUTTON)}
        image = self.controls(app, pyatspi.ROLE_IMAGE)[0]
        for name, picture, labels, first in (
                (BUTTON1, MATHEMATICAL, MATHEMATICAL_LABELS, "-150 (0, 105)"),
                (BUTTON2, COMPUTER, COMPUTER_LABELS, "0 (0, 10)"),
                (BUTTON1, MATHEMATICAL, MATHEMATICAL_LABELS, "-150 (0, 105)")):
            with self.subTest(pressed=name):
                self.press(buttons[name])
                self.assertPicture(image, picture)
                wait.until(lambda: self.fresh(image).name == labels, TIMEOUT,
                           f"the image to be named \"{labels}\" (it is \"{image.name}\")")
                self.assertTrue(self.fresh(image).description.startswith(first),
                                image.description)
                state = image.getState()
                self.assertFalse(state.contains(pyatspi.STATE_FOCUSABLE))
                self.assertFalse(state.contains(pyatspi.STATE_FOCUSED))
                # Press leaves the focus where it was.
                self.assertTrue(buttons[BUTTON1].getState().contains(pyatspi.STATE_FOCUSED))

    def test_each_press_is_announced_once_with_what_the_picture_shows(self):
        heard = self.listen()
        process, app = self.start()
        buttons = {b.name: b for b in self.controls(app, pyatspi.ROLE_PUSH_BUTTON)}
        image = self.controls(app, pyatspi.ROLE_IMAGE)[0]

        def announced():
            # A question answered by the program comes after every signal it sent before.
            self.fresh(image).name
            pump()
            return [text for pid, text in heard if pid == process.pid]
        self.assertEqual(announced(), [], "nothing is announced at start-up")
        expected = []
        # The same button twice: the press worked, though the picture stays as it was.
        for name, picture, labels in ((BUTTON1, MATHEMATICAL, MATHEMATICAL_LABELS),
                                      (BUTTON2, COMPUTER, COMPUTER_LABELS),
                                      (BUTTON2, COMPUTER, COMPUTER_LABELS),
                                      (BUTTON1, MATHEMATICAL, MATHEMATICAL_LABELS)):
            with self.subTest(pressed=name, after=len(expected)):
                self.press(buttons[name])
                expected.append(labels)
                wait.until(lambda: len(announced()) >= len(expected), TIMEOUT,
                           f"an announcement of \"{labels}\" (heard {announced()})")
                self.assertPicture(image, picture)
                self.assertEqual(announced(), expected)
                # Announced without moving the focus.
                self.assertTrue(buttons[BUTTON1].getState().contains(pyatspi.STATE_FOCUSED))
                self.assertFalse(image.getState().contains(pyatspi.STATE_FOCUSED))

    def test_the_application_reports_its_texts_language(self):
        process, _ = self.start()
        # Qt 6.4 has no locale per object; the application's is the one AT-SPI carries.
        self.assertEqual(self.bus.application_locale(process.pid), "ru_RU")

    def test_the_error_dialog_is_an_alert_with_its_text_and_two_buttons(self):
        heard = self.listen()
        for answer, code in (("OK", None), ("Cancel", 1)):
            with self.subTest(answer=answer):
                process, app = self.start(FAULTS, "throw:6")
                # Real input, not the Press action: the dialog's own loop would hold its reply.
                subprocess.run(["xdotool", "key", "Return"], env=self.display.full_env(),
                               check=True, timeout=10)

                def alert():
                    alerts = [n for n in self.fresh(app) if n is not None
                              and n.getRole() == pyatspi.ROLE_ALERT]
                    return alerts and alerts[0]
                dialog = wait.until(alert, TIMEOUT, "the error dialog in the AT-SPI tree")
                self.assertEqual(dialog.name, "coordinates_faults")
                texts = [n.name for n in walk(dialog) if n.getRole() == pyatspi.ROLE_LABEL]
                self.assertIn(DIALOG_TEXT, texts)
                buttons = {b.name: b for b in walk(dialog) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON}
                self.assertEqual(sorted(buttons), ["Cancel", "OK"])
                self.assertTrue(buttons["OK"].getState().contains(pyatspi.STATE_FOCUSED))
                self.press(buttons[answer])
                if code is None:
                    wait.until(lambda: not alert(), TIMEOUT, "the dialog to close")
                    self.assertIsNone(process.poll())
                    # The failed press had the dialog; its half-drawn picture is not announced.
                    self.fresh(app).name
                    pump()
                    self.assertEqual([t for pid, t in heard if pid == process.pid], [])
                else:
                    self.assertEqual(process.wait(timeout=TIMEOUT), code)


if __name__ == "__main__":
    unittest.main()
