"""Screenshots of the compositor's output, or of one region of it, through grim."""

import subprocess

from ..screen import Shot


def grab(sway, rect=None):
    """The output as it shows now; rect (in the output's pixels): that region of it alone."""
    region = ["-g", f"{rect.left},{rect.top} {rect.width}x{rect.height}"] if rect else []
    ppm = subprocess.run(["grim", "-t", "ppm", *region, "-"], env=sway.client_env,
                         capture_output=True, timeout=20, check=True).stdout
    return Shot.from_ppm(ppm)
