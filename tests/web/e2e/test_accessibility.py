"""What the accessibility tree says of the drawing area: an image named by the labels on it, and
a polite live region that reads them out after each press."""
import unittest

from tests.harness.pictures import COMPUTER, MATHEMATICAL
from tests.harness.web.browser import wait_for
from tests.harness.web.case import PageCase

IMAGE = ".coordinates-image"
ANNOUNCEMENT = ".coordinates-announcement"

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


def live_region(page):
    """The image's live region in Chromium's accessibility tree: (politeness, its text, the DOM
    nodes of its text), read as a screen reader reads it."""
    driver = page.driver
    found = driver.execute_cdp_cmd("Runtime.evaluate",
                                   {"expression": f"document.querySelector('{ANNOUNCEMENT}')"})
    backend = driver.execute_cdp_cmd(
        "DOM.describeNode", {"objectId": found["result"]["objectId"]})["node"]["backendNodeId"]
    nodes = {n["nodeId"]: n for n in driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]}
    region = next(n for n in nodes.values() if n.get("backendDOMNodeId") == backend)
    live = {p["name"]: p["value"].get("value") for p in region.get("properties", [])}
    texts, sources = [], []

    def gather(node):
        if node.get("role", {}).get("value") == "StaticText":
            texts.append(node.get("name", {}).get("value", ""))
            sources.append(node.get("backendDOMNodeId"))
        for child in node.get("childIds", []):
            if child in nodes:
                gather(nodes[child])
    gather(region)
    return live.get("live"), "".join(texts), tuple(sources)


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

    def test_each_press_is_read_out_once_in_a_polite_live_region(self):
        page = self.open()
        page.painted()
        self.assertEqual(live_region(page), ("polite", "", ()), "nothing is read out at start")
        # What it reads out is in the page's language, which a screen reader picks its voice by.
        self.assertEqual(page.script("return document.querySelector(arguments[0])"
                                     ".closest('[lang]').lang", ANNOUNCEMENT), "ru")
        # Every text the page puts in the region, as it puts it there.
        page.script("var added = window.announced = [];"
                    "new MutationObserver(function(changes) { changes.forEach(function(c) {"
                    "  c.addedNodes.forEach(function(n) { added.push(n.textContent); }); });"
                    "}).observe(document.querySelector(arguments[0]),"
                    "           {childList: true, subtree: true});", ANNOUNCEMENT)
        said, heard = [], set()
        # The same button twice: its text again is new text in the tree, so it is read again.
        for step, (button, picture, text) in enumerate((
                ("Button1", MATHEMATICAL, MATHEMATICAL_TEXT[0]),
                ("Button2", COMPUTER, COMPUTER_TEXT[0]),
                ("Button2", COMPUTER, COMPUTER_TEXT[0]),
                ("Button1", MATHEMATICAL, MATHEMATICAL_TEXT[0]))):
            with self.subTest(step=step, button=button):
                page.click(button)
                page.wait_picture(picture)
                said.append(text)
                region = {}

                def read_out(_):
                    region["now"] = live_region(page)
                    politeness, now, sources = region["now"]
                    return now == text and sources and not heard.intersection(sources)
                try:
                    wait_for(page.driver, read_out, f"\"{text}\" new in the live region", 5)
                except Exception as error:
                    raise AssertionError(f"{error}: the tree says {region.get('now')}") from None
                heard.update(region["now"][2])
                wait_image_node(page, ("image",) + (MATHEMATICAL_TEXT if picture is MATHEMATICAL
                                                    else COMPUTER_TEXT), "the image's labels")
                self.assertEqual(page.script("return window.announced"), said)
                self.assertEqual(page.focused(), button, "the live region took the focus")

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
