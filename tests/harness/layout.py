"""Where the main window and its controls must be, in pixels."""

from .screen import Rect

CAPTION = "Велдрана"
OUTER_TOP_LEFT = (238, 161)  # the frame's outer corner on the screen
CLIENT_SIZE = (405, 340)

# In the window's client area.
IMAGE = Rect(48, 31, 300, 200)
BUTTON1 = Rect(73, 242, 246, 28)
BUTTON2 = Rect(73, 281, 246, 30)
# A spot of bare window background, clear of every control.
BACKGROUND_SPOT = (5, 5)
