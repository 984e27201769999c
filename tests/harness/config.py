"""What to test: the program commands, the platform profile, where to leave screenshots.

Set by run_e2e.py from its arguments, or directly in the environment:
  COORDINATES_E2E_PROGRAM   command of the shipped program, e.g. "wine build/coordinates.exe"
  COORDINATES_E2E_FAULTS    command of the program whose drawing surface fails on request
  COORDINATES_E2E_PLATFORM  linux or wine (default: wine if the command starts with wine)
  COORDINATES_E2E_ARTIFACTS folder for screenshots of failed checks
"""

import os
from dataclasses import dataclass
from pathlib import Path

from . import profile as profiles


@dataclass(frozen=True)
class Config:
    program: list
    faults: list
    profile: profiles.Profile
    artifacts: Path

    @classmethod
    def from_environment(cls):
        program = profiles.split_command(os.environ.get("COORDINATES_E2E_PROGRAM", ""))
        faults = profiles.split_command(os.environ.get("COORDINATES_E2E_FAULTS", ""))
        chosen = profiles.choose(os.environ.get("COORDINATES_E2E_PLATFORM"), program or faults)
        artifacts = os.environ.get("COORDINATES_E2E_ARTIFACTS")
        return cls(program, faults, chosen, Path(artifacts) if artifacts else None)
