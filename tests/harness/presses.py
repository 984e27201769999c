"""Each button pressed in turn and its picture awaited: the one loop of every run that presses
both buttons (the headless run, memcheck, the packages' screenshots)."""

from .pictures import COMPUTER, MATHEMATICAL

# Each button by its number, the picture it draws and its caption.
BUTTONS = ((1, MATHEMATICAL, "Математическая система координат"),
           (2, COMPUTER, "Компьютерная система координат"))


def press_each(press, wait_picture, then=lambda number, picture, shown: None):
    """Calls press(number) for each button, then wait_picture(picture), which returns once the
    drawing area shows the button's picture (or fails), and then(number, picture, what
    wait_picture returned)."""
    for number, picture, _ in BUTTONS:
        press(number)
        then(number, picture, wait_picture(picture))
