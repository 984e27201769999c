"""The program's page in a browser, seen and driven as a user would: real pointer and key input."""

from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By

from .. import layout
from ..screen import Rect

from .browser import wait_for


# The page puts the client area at its own top-left corner.
CLIENT = Rect(0, 0, *layout.CLIENT_SIZE)


class ProgramPage:
    def __init__(self, driver, url, scale=1):
        self.driver, self.url, self.scale = driver, url, scale

    def open(self, query=""):
        self.driver.get(self.url + query)
        wait_for(self.driver, lambda d: d.execute_script(
            "var w = document.querySelector('.coordinates-window');"
            "return w && w.style.visibility == 'visible' && document.title;") == layout.CAPTION,
            "the window to show with its caption")

    def script(self, source, *args):
        return self.driver.execute_script(source, *args)

    def buttons(self):
        return self.driver.find_elements(By.CSS_SELECTOR, ".coordinates-window button")

    def button(self, name):
        return self.buttons()[{"Button1": 0, "Button2": 1}[name]]

    def caption(self, name):
        return self.button(name).text

    def focused(self):
        """Button1, Button2, or what else has the focus (its tag name)."""
        return self.script(
            "var e = document.activeElement, b = [...document.querySelectorAll("
            "'.coordinates-window button')]; var i = b.indexOf(e);"
            "return i >= 0 ? 'Button' + (i + 1) : e.tagName.toLowerCase();")

    def click_at(self, x, y):
        """A real mouse click at (x, y) of the client area."""
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(*self.driver.engine.pointer_at(x, y)).click()
        actions.perform()

    def click(self, name):
        rect = getattr(layout, name.upper())
        self.click_at(rect.left + rect.width // 2, rect.top + rect.height // 2)

    def keys(self, *names):
        """Real key presses to whatever has the focus; "Shift+Tab" holds Shift around Tab."""
        self.driver.engine.keys(*names)

    def shot(self):
        """The page as the screen shows it, in device pixels."""
        return self.driver.engine.shot()

    def client_shot(self):
        shot = self.shot()
        return shot.sub(Rect(0, 0, CLIENT.width * self.scale, CLIENT.height * self.scale))

    def image_shot(self, shot=None):
        shot = shot or self.shot()
        i = layout.IMAGE
        return shot.sub(Rect(i.left, i.top, i.width, i.height))

    def painted(self):
        """Resolves once the page has painted what was drawn (two animation frames)."""
        self.driver.execute_async_script(
            "var done = arguments[arguments.length - 1];"
            "requestAnimationFrame(() => requestAnimationFrame(() => done()));")

    def wait_picture(self, picture, timeout=10):
        """Waits until the drawing area on screen shows picture; returns that screenshot."""
        found = {}

        def shows(_):
            self.painted()
            found["shot"] = self.shot()
            found["wrong"] = picture.failures(self.image_shot(found["shot"]))
            return not found["wrong"]

        try:
            wait_for(self.driver, shows, f"the {picture.name} picture", timeout)
        except Exception as error:
            raise AssertionError(f"{error}: {found.get('wrong', [])[:5]}") from None
        return found["shot"]

    def wait_picture_change(self, timeout=10):
        self.painted()

    def rect_of(self, selector, index=0):
        r = self.script("var r = document.querySelectorAll(arguments[0])[arguments[1]]"
                        ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height];",
                        selector, index)
        return Rect(*[round(v) for v in r])

    # The error dialog.
    def dialog(self):
        found = self.driver.find_elements(By.CSS_SELECTOR, "dialog.coordinates-error[open]")
        return found[0] if found else None

    def wait_dialog(self, timeout=10):
        return wait_for(self.driver, lambda _: self.dialog(), "the error dialog", timeout)

    def ended(self):
        """The page's exit code once it says that the program has ended, else None."""
        return self.script("var e = document.getElementById('ended');"
                           "return e ? [e.textContent, Number(e.dataset.exitCode)] : null;")

    def wait_ended(self, timeout=10):
        return wait_for(self.driver, lambda _: self.ended(), "the page to say the program ended",
                        timeout)

    def screenshot(self, path):
        self.shot().save_png(path)
