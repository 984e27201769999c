"""The program's main window as the tests see it: controls, pictures and input in client terms."""

from . import layout, wait
from .screen import Rect


def wait_for_main_window(x, profile, program, timeout=None, scale=1):
    """The main window of program (a MainWindow at scale) once it is shown and
    ready for input; fails at once when the program ends first, and says which windows there were
    when it times out. scale is the factor the platform shows the window at (its device-pixel
    ratio)."""
    def found():
        if not program.running():
            raise AssertionError(f"the program ended with code {program.process.returncode} "
                                 f"before showing its window: {program.stderr().strip()}")
        windows = profile.find_windows(x.env, layout.CAPTION)
        return windows[0] if len(windows) == 1 else None

    try:
        found_id = wait.until(found, timeout or profile.startup_timeout,
                              f'the window "{layout.CAPTION}"')
    except wait.WaitTimeout as timeout_error:
        raise wait.WaitTimeout(f"{timeout_error} on {x.env['DISPLAY']}; its windows:\n"
                               + x.window_list()) from None
    window = MainWindow(x, found_id, profile.action_timeout, scale)
    window.wait_ready()
    return window


class MainWindow:
    def __init__(self, x, window, timeout, scale=1):
        self.x = x
        self.id = window
        self.timeout = timeout
        self.scale = scale

    def scaled(self, rect):
        """Where a control at rect in the form lies in the client area at the window's scale."""
        return layout.AT_SCALE[self.scale].of(rect)

    def client(self):
        """The client area on the screen."""
        return self.x.client_rect(self.id)

    def on_screen(self, rect, client=None):
        client = client or self.client()
        return rect.moved(client.left, client.top)

    def click(self, cx, cy):
        client = self.client()
        self.x.click(client.left + cx, client.top + cy)

    def click_middle(self, rect):
        self.click(rect.left + rect.width // 2, rect.top + rect.height // 2)

    def press(self, button):
        self.click_middle(self.scaled(layout.BUTTON1 if button == 1 else layout.BUTTON2))

    def key(self, *keys):
        self.x.key(self.id, *keys)

    def shot(self):
        """The client area alone, as a Shot in client coordinates."""
        client = self.client()
        screen = self.x.screenshot()
        return screen.sub(client.intersect(Rect(0, 0, screen.width, screen.height)))

    @staticmethod
    def image_of(client_shot):
        return client_shot.sub(layout.IMAGE)

    @staticmethod
    def background_of(client_shot):
        return client_shot.pixel(*layout.BACKGROUND_SPOT)

    def painted(self):
        """Whether the window has drawn its controls (a button differs from the background)."""
        try:
            shot = self.shot()
        except (IndexError, ValueError):
            return False
        background = self.background_of(shot)
        return shot.any_pixel(self.scaled(layout.BUTTON1), lambda c: c != background)

    def wait_ready(self):
        wait.until(lambda: self.x.frame_extents(self.id), self.timeout, "the window's frame")
        wait.until(lambda: self.x.active_window() == self.id, self.timeout,
                   "the window to become active")
        wait.until(self.painted, self.timeout, "the window to paint its controls")

    def wait_picture(self, picture):
        """Waits until the drawing area shows picture; returns the client area's Shot."""
        wrong = []

        def shows():
            shot = self.shot()
            wrong[:] = picture.failures(self.image_of(shot))
            return not wrong and shot

        try:
            return wait.until(shows, self.timeout, f"the {picture.name} picture")
        except wait.WaitTimeout as timeout:
            raise AssertionError(f"{timeout}: " + "; ".join(wrong[:8])) from None
