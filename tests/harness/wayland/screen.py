"""Screenshots of the compositor's output through grim, as the X11 tests' Shot."""

import subprocess

from ..screen import Shot


def grab(sway):
    png = subprocess.run(["grim", "-t", "png", "-"], env=sway.client_env, capture_output=True,
                         timeout=20, check=True).stdout
    ppm = subprocess.run(["convert", "png:-", "-depth", "8", "ppm:-"], input=png,
                         capture_output=True, timeout=20, check=True).stdout
    return Shot.from_ppm(ppm)
