"""What the accessibility tree says of the drawing area: an image named by the labels on it."""
import unittest

from tests.harness.pictures import COMPUTER, MATHEMATICAL
from tests.harness.web.browser import wait_for
from tests.harness.web.case import PageCase

IMAGE = ".coordinates-image"

MATHEMATICAL_TEXT = (
    "-150, -100, -50, 0, 50, 100, 50, 0, -50, -100",
    "-150 (0, 105); -100 (50, 105); -50 (100, 105); 0 (150, 105); 50 (200, 105); "
    "100 (250, 105); 50 (155, 35); 0 (155, 85); -50 (155, 135); -100 (155, 185)")
COMPUTER_TEXT = (
    "0, 50, 100, 150, 200, 250, 50, 100, 150",
    "0 (0, 10); 50 (50, 10); 100 (100, 10); 150 (150, 10); 200 (200, 10); 250 (250, 10); "
    "50 (10, 50); 100 (10, 100); 150 (10, 150)")


def image_node(page):
    """The drawing area's node of Chromium's accessibility tree: (role, name, description)."""
    driver = page.driver
    found = driver.execute_cdp_cmd("Runtime.evaluate",
                                   {"expression": f"document.querySelector('{IMAGE}')"})
    dom = driver.execute_cdp_cmd("DOM.describeNode", {"objectId": found["result"]["objectId"]})
    node = driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {
        "backendNodeId": dom["node"]["backendNodeId"], "fetchRelatives": False})["nodes"][0]
    element = driver.find_element("css selector", IMAGE)
    return (element.aria_role, element.accessible_name,
            node.get("description", {}).get("value", ""))


def wait_image_node(page, expected, what, timeout=5):
    """Waits until the tree says expected of the drawing area: the page describes it in a task of
    its own once the handler has returned. Fails with what the tree said last."""
    said = {}

    def says(_):
        said["node"] = image_node(page)
        return said["node"] == expected

    try:
        wait_for(page.driver, says, what, timeout)
    except Exception as error:
        raise AssertionError(f"{error}: the tree says {said.get('node')}") from None


def image_attributes(page):
    """What the page has set on the drawing area for the tree: (name, description)."""
    return tuple(page.script(
        "var c = document.querySelector(arguments[0]);"
        "var d = document.getElementById(c.getAttribute('aria-describedby'));"
        "return [c.getAttribute('aria-label') || '', d ? d.textContent : ''];", IMAGE))


class ImageAccessibilityTest(PageCase):
    def test_before_the_first_press_the_image_has_neither_name_nor_description(self):
        page = self.open()
        page.painted()
        self.assertEqual(image_node(page), ("image", "", ""))
        self.assertIsNone(page.script(f"return document.querySelector('{IMAGE}')"
                                      ".getAttribute('tabindex')"))

    def test_after_each_press_the_image_names_the_labels_to_be_seen_on_it(self):
        page = self.open()
        for step, (button, picture, text) in enumerate((
                ("Button1", MATHEMATICAL, MATHEMATICAL_TEXT),
                ("Button2", COMPUTER, COMPUTER_TEXT),
                ("Button1", MATHEMATICAL, MATHEMATICAL_TEXT))):
            with self.subTest(step=step, button=button):
                page.click(button)
                page.wait_picture(picture)
                wait_image_node(page, ("image",) + text, f"the labels of the {picture.name} picture")
                self.assertEqual(page.focused(), button, "the canvas took the focus")

    def test_while_the_error_dialog_waits_the_image_names_what_was_drawn_before_the_fault(self):
        # The 9th drawing call of Button1's handler fails, after two ticks and their labels.
        drawn = ("-150, -100", "-150 (0, 105); -100 (50, 105)")
        page = self.open(faulty=True, query="?fault=throw:9")
        # The program is suspended while the dialog waits: the page must not enter it to ask.
        page.script("var entered = window.enteredWhileSuspended = [];"
                    "var describe = Module._coordinates_describe_images;"
                    "Module._coordinates_describe_images = function() {"
                    "  if (document.querySelector('dialog[open]')) entered.push('describe');"
                    "  return describe.apply(this, arguments); };")
        page.click("Button1")
        page.wait_dialog()
        page.painted()
        # A round trip behind the task that would describe the images: a timer runs after the
        # timers set before it with no longer a delay.
        page.driver.execute_async_script("setTimeout(arguments[arguments.length - 1], 0);")
        self.assertEqual(page.script("return window.enteredWhileSuspended"), [])
        # The modal dialog hides the window from the tree; the text waits on the canvas for it.
        self.assertEqual(image_attributes(page), drawn)
        page.keys("Enter")
        page.painted()
        self.assertIsNone(page.dialog())
        wait_image_node(page, ("image",) + drawn, "the labels drawn before the fault")
        page.click("Button2")
        page.wait_picture(COMPUTER)
        wait_image_node(page, ("image",) + COMPUTER_TEXT, "the labels of the computer picture")


if __name__ == "__main__":
    unittest.main()
