"""Turns a WebDriver screenshot (PNG) into the end-to-end tests' Shot, through ImageMagick."""
import subprocess

from ..screen import Shot


def shot_from_png(png):
    ppm = subprocess.run(["convert", "png:-", "-depth", "8", "ppm:-"], input=png,
                         capture_output=True, check=True, timeout=30).stdout
    return Shot.from_ppm(ppm)
