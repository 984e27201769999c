"""The fonts every program a test starts renders with: one family alone, named by a fontconfig
file of the tests' own (tests/fonts/FAMILY.conf) through FONTCONFIG_FILE.

COORDINATES_TEST_FONTS picks the family: dejavu (the default: what the pixel checks were made
with, from fonts-dejavu-core), noto or liberation (the families desktops bring, for the checks
that need no exact pixels). No font the machine has besides, and none of its /etc/fonts, counts.
Under Wine, which records in its prefix every font it has seen, the Windows faces the program asks
for are also that family by name (COORDINATES_WINE_FONT, read by scripts/wine-run.sh).
"""

import os
from dataclasses import dataclass
from pathlib import Path

SETTING = "COORDINATES_TEST_FONTS"
WINE_FONT = "COORDINATES_WINE_FONT"
CONFIGS = Path(__file__).resolve().parents[1] / "fonts"


@dataclass(frozen=True)
class Family:
    name: str  # as COORDINATES_TEST_FONTS names it
    family: str  # as fontconfig and the programs name it
    files: tuple  # the font files the configuration names
    package: str  # the Debian package that installs them

    @property
    def config(self):
        return CONFIGS / f"{self.name}.conf"

    def missing(self):
        """One line saying what is missing for this family, or None."""
        absent = [f for f in self.files if not Path(f).is_file()]
        if not absent:
            return None
        return (f"the test fonts {self.name} need {absent[0]}: install {self.package} "
                f"(scripts/install-deps.sh linux, windows or web)")


_DIR = "/usr/share/fonts/truetype"
FAMILIES = {f.name: f for f in (
    Family("dejavu", "DejaVu Sans",
           (f"{_DIR}/dejavu/DejaVuSans.ttf", f"{_DIR}/dejavu/DejaVuSans-Bold.ttf"),
           "fonts-dejavu-core"),
    Family("noto", "Noto Sans",
           (f"{_DIR}/noto/NotoSans-Regular.ttf", f"{_DIR}/noto/NotoSans-Bold.ttf"),
           "fonts-noto-core"),
    Family("liberation", "Liberation Sans",
           (f"{_DIR}/liberation2/LiberationSans-Regular.ttf",
            f"{_DIR}/liberation2/LiberationSans-Bold.ttf"), "fonts-liberation2"),
)}
DEFAULT = "dejavu"


class FontsMissing(RuntimeError):
    pass


def chosen(env=None):
    """The Family COORDINATES_TEST_FONTS names (in env, else this process's environment)."""
    name = (os.environ if env is None else env).get(SETTING) or DEFAULT
    if name not in FAMILIES:
        raise FontsMissing(f"{SETTING}={name}: not one of {', '.join(FAMILIES)}")
    return FAMILIES[name]


def environment(env):
    """env (a dict of a program's environment) with the tests' fonts pinned in it; raises
    FontsMissing with one line when the chosen family is not installed."""
    family = chosen(env)
    missing = family.missing()
    if missing:
        raise FontsMissing(missing)
    pinned = {k: v for k, v in env.items() if k not in ("FONTCONFIG_PATH", "FONTCONFIG_SYSROOT")}
    pinned["FONTCONFIG_FILE"] = str(family.config)
    # Under Wine: the family by name for the faces Windows programs ask for (scripts/wine-run.sh).
    pinned[WINE_FONT] = family.family
    return pinned


def pin_process():
    """Pins the tests' fonts in this process's environment, for every program it starts."""
    pinned = environment(dict(os.environ))
    for name in set(os.environ) - set(pinned):
        del os.environ[name]
    os.environ.update(pinned)
