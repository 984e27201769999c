"""What a user does with the program and what each step must give: one table, answered the same
way by every platform's driver (driver.py). A platform skips a row only with its reason here."""

from dataclasses import dataclass, field

from . import layout
from .pictures import COMPUTER, MATHEMATICAL, UP_TO_THE_SECOND_TICK

# What Enter or Space draws with each button focused.
DRAWS = {"Button1": MATHEMATICAL, "Button2": COMPUTER}
OTHER = {"Button1": "Button2", "Button2": "Button1"}


# Steps: what the user does.
@dataclass(frozen=True)
class Key:
    name: str


@dataclass(frozen=True)
class Hold:
    name: str
    seconds: float = 2.0


@dataclass(frozen=True)
class Click:
    control: str


@dataclass(frozen=True)
class Answer:
    how: str


@dataclass(frozen=True)
class CloseWindow:
    pass


# Steps: what the screen and the program must show then.
@dataclass(frozen=True)
class Shows:
    """The drawing area shows picture; None: nothing, the window's background."""
    picture: object


@dataclass(frozen=True)
class Focus:
    button: str


@dataclass(frozen=True)
class ClientSize:
    size: tuple = layout.CLIENT_SIZE


@dataclass(frozen=True)
class DialogShown:
    pass


@dataclass(frozen=True)
class Running:
    pass


@dataclass(frozen=True)
class Ends:
    code: int


@dataclass(frozen=True)
class Presses:
    """The program has run at least `least` and at most `most` presses."""
    least: int
    most: int


@dataclass(frozen=True)
class Scenario:
    name: str
    steps: tuple
    faults: str = None
    # platform name -> why that platform does not run the row
    skip: dict = field(default_factory=dict)


def _keys_from_each_focus():
    """Every key from each focus state: where the focus goes, and what Enter then draws."""
    # The arrows move the focus round the two buttons as Tab and Shift+Tab do.
    moves = {"Tab", "Shift+Tab", "Left", "Right", "Up", "Down"}
    rows = []
    for start, before in (("Button1", ()), ("Button2", (Key("Tab"), Focus("Button2")))):
        for name in ("Tab", "Shift+Tab", "Left", "Right", "Up", "Down", "Escape", "Enter",
                     "Space"):
            after = OTHER[start] if name in moves else start
            if name in ("Enter", "Space"):
                checks = (Shows(DRAWS[start]), Focus(start))
            else:
                checks = (Shows(None), Focus(after), Key("Enter"), Shows(DRAWS[after]))
            rows.append(Scenario(f"{name} with {start} focused", before + (Key(name),) + checks))
    return rows


def _clicks_in_every_order():
    rows = []
    for order in (("Button1",), ("Button2",), ("Button1", "Button2"), ("Button2", "Button1"),
                  ("Button1", "Button1"), ("Button2", "Button2", "Button1", "Button2")):
        steps = ()
        for button in order:
            steps += (Click(button), Shows(DRAWS[button]))
        rows.append(Scenario("clicks on " + ", ".join(order), steps))
    return rows


SCENARIOS = (
    [Scenario("start-up: the client area, no picture, the focus on Button1",
              (ClientSize(), Shows(None), Focus("Button1")))]
    + _keys_from_each_focus()
    + _clicks_in_every_order()
    + [Scenario(f"a click on {where} with {start} focused leaves the focus there",
                before + (Click(where), Focus(start), Key("Enter"), Shows(DRAWS[start])))
       for start, before in (("Button1", ()), ("Button2", (Key("Tab"), Focus("Button2"))))
       for where in ("Image1", "background")]
    + [
        Scenario("the error dialog: OK returns to a window that still answers",
                 (Click("Button1"), DialogShown(), Answer("OK"), Running(),
                  Click("Button2"), Shows(COMPUTER), CloseWindow(), Ends(0)),
                 faults="throw:6",
                 skip={"web": "the page has no close for its window: a page cannot "
                              "close itself, and closing its tab gives no exit code"}),
        Scenario("the error dialog: Enter answers OK",
                 (Key("Enter"), DialogShown(), Key("Enter"), Running(),
                  Key("Tab"), Key("Enter"), Shows(COMPUTER)),
                 faults="throw:6"),
        Scenario("the error dialog: OK leaves the picture as drawn up to the fault",
                 (Click("Button1"), DialogShown(), Answer("OK"), Shows(UP_TO_THE_SECOND_TICK),
                  Click("Button2"), Shows(COMPUTER), Click("Button1"), Shows(MATHEMATICAL)),
                 faults="throw:6"),
        Scenario("the error dialog: Space answers OK",
                 (Click("Button1"), DialogShown(), Key("Space"), Running(),
                  Shows(UP_TO_THE_SECOND_TICK), Key("Enter"), Shows(MATHEMATICAL)),
                 faults="throw:6"),
    ]
    # Not the first control: the one that had the focus when the dialog took it.
    + [Scenario(f"the error dialog: after OK the pressed {button} is drawn with the focus",
                (Click(button), DialogShown(), Answer("OK"), Running(), Focus(button)),
                faults="throw:6")
       for button in ("Button1", "Button2")]
    + [Scenario(f"the error dialog: {how} ends the program with code 1",
                (Click("Button2"), DialogShown(), Answer(how), Ends(1)), faults="throw:6")
       for how in ("Cancel", "Escape", "close")]
    + [Scenario(f"the error dialog: Tab to Cancel, then {key}, ends the program with code 1",
                (Click("Button2"), DialogShown(), Key("Tab"), Key(key), Ends(1)),
                faults="throw:6")
       for key in ("Space", "Enter")]
    + [
        Scenario("a second error while the dialog is open ends the program at once",
                 (Click("Button1"), Ends(1)), faults="twice:6"),
        Scenario("closing the window ends the program with code 0", (CloseWindow(), Ends(0)),
                 skip={"web": "the page has no close for its window: a page cannot "
                              "close itself, and closing its tab gives no exit code"}),
        Scenario("closing the window after presses ends the program with code 0",
                 (Key("Enter"), Shows(MATHEMATICAL), Click("Button2"), Shows(COMPUTER),
                  CloseWindow(), Ends(0)),
                 skip={"web": "the page has no close for its window: a page cannot "
                              "close itself, and closing its tab gives no exit code"}),
        # Held keys as the desktops' own buttons take them: Enter presses at each key-down,
        # the keyboard's repeats included; Space presses once, when it is let go.
        Scenario("Enter held presses once for each repeat of the key",
                 (Hold("Enter"), Shows(MATHEMATICAL), Presses(5, 200)), faults="count"),
        Scenario("Space held presses once, when it is let go",
                 (Hold("Space"), Shows(MATHEMATICAL), Presses(1, 1)), faults="count"),
    ]
)
