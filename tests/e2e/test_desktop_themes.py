"""The window under the themes of the desktops Qt follows: GTK-based ones through Debian's
qt6-gtk-platformtheme (which a plain install of Qt brings), KDE's own, and a dark GTK theme. Each
asks for a font of its own; the captions must still fit their buttons and the pictures stay as
they are without a theme."""

import os
import tempfile
import unittest

from tests.harness import layout, pictures
from tests.harness.case import EndToEndCase
from tests.harness.config import Config
from tests.harness.scaling import caption_ink, caption_margin_failures


def _gtk(desktop, font, **settings):
    lines = [f"gtk-font-name={font}"] + [f"{k.replace('_', '-')}={v}" for k, v in settings.items()]
    return {"XDG_CURRENT_DESKTOP": desktop}, {"gtk-3.0/settings.ini": "[Settings]\n" +
                                              "\n".join(lines) + "\n"}


# Each desktop with the font its default theme names (fontconfig stands in DejaVu Sans for a
# family this machine lacks, at the size asked for), its settings in a folder of its own.
THEMES = {
    "GNOME": _gtk("GNOME", "Cantarell 11"),
    "XFCE": _gtk("XFCE", "Sans 10"),
    "MATE": _gtk("MATE", "Sans 10"),
    "X-Cinnamon": _gtk("X-Cinnamon", "Noto Sans 10"),
    "KDE": ({"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5"},
            {"kdeglobals": "[General]\nfont=Noto Sans,10,-1,5,50,0,0,0,0,0\n"}),
    "GNOME, Adwaita-dark": _gtk("GNOME", "Cantarell 11", gtk_theme_name="Adwaita-dark",
                                gtk_application_prefer_dark_theme=1),
}


class DesktopThemeTest(EndToEndCase):
    @classmethod
    def setUpClass(cls):
        if Config.from_environment().profile.name != "linux":
            raise unittest.SkipTest("Qt's desktop themes belong to the Linux build")
        super().setUpClass()

    def start_under(self, theme):
        env, files = THEMES[theme]
        config = tempfile.TemporaryDirectory(prefix="theme-")
        self.addCleanup(config.cleanup)
        for name, text in files.items():
            path = os.path.join(config.name, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as file:
                file.write(text)
        # Debian's Qt picks the GTK theme for these desktops by itself; only the settings it
        # reads are the test's own.
        return self.start(env={**env, "XDG_CONFIG_HOME": config.name})

    def test_each_caption_lies_inside_its_button_with_a_margin(self):
        for theme in THEMES:
            with self.subTest(theme=theme):
                program, window = self.start_under(theme)
                shot = window.shot()
                self.keep_screen(shot, suffix="." + theme.replace(", ", "-"))
                for name, button in (("Button1", layout.BUTTON1), ("Button2", layout.BUTTON2)):
                    ink = caption_ink(shot, button)
                    self.assertIsNotNone(ink, f"{name} shows no caption")
                    self.assertEqual(caption_margin_failures(ink, button), [], name)
                self.end(program)

    def test_pictures_are_those_drawn_without_a_theme(self):
        program, window = self.start()
        plain = {}
        for button, picture in ((1, pictures.MATHEMATICAL), (2, pictures.COMPUTER)):
            window.press(button)
            plain[button] = window.image_of(window.wait_picture(picture)).data
        self.end(program)
        for theme in THEMES:
            with self.subTest(theme=theme):
                program, window = self.start_under(theme)
                for button, picture in ((1, pictures.MATHEMATICAL), (2, pictures.COMPUTER)):
                    window.press(button)
                    shown = window.image_of(window.wait_picture(picture))
                    self.assertTrue(shown.data == plain[button],
                                    f"the {picture.name} picture differs from the one without "
                                    "a theme")
                self.end(program)


if __name__ == "__main__":
    unittest.main()
