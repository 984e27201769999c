#!/usr/bin/env python3
"""Soak: many presses of the program's buttons through real input, in a real window.

  soak.py --program build/linux/coordinates --presses 10000
  soak.py --program "wine build/windows/coordinates.exe" --presses 1000

The presses go round six ways of pressing (a click on each button, Enter and Space on the focused
one, Tab or Shift+Tab and then a key), and after every hundredth press:
  - the client area, picture and controls alike, equals pixel for pixel what it showed the first
    time that same way of pressing came at a hundredth press;
  - the window's frame and client area are where they were at the start;
  - the window is resized by dragging its corner, checked for not having moved, and resized back.
Resident memory is read at every hundredth press (and kept in soak-resident.csv with the
artifacts). It follows the size the window had last, so its peak over a round of the four
resizes is what counts: from the round that ends the warm-up (a tenth of the presses, at least
one round) to the last round it must grow by less than 1 MiB. The run ends by closing the window,
which must end the program with code 0. Prints one line of figures; exits non-zero on a failure.
"""

import argparse
import os
import subprocess
import sys
import time

from .session import Session
from tests.harness import wait
from tests.harness import layout, profile as profiles
from tests.harness.pictures import COMPUTER, MATHEMATICAL

CHECK_EVERY = 100
# Milliseconds between the events of a key stroke or click. With none, a Tab right after other
# input is now and then lost on the way to the window; no person types that fast.
DELAY_MS = 12
MAX_GROWTH_KIB = 1024


def click(button):
    def args(client):
        spot = button.moved(client.left, client.top)
        return ["mousemove", str(spot.left + spot.width // 2), str(spot.top + spot.height // 2),
                "click", "--delay", str(DELAY_MS), "1"]
    return args


def keys(*names):
    return lambda client: ["key", "--delay", str(DELAY_MS), *names]


# (what, the picture it draws, its xdotool words): each leaves the focus where the next expects.
PRESSES = (
    ("a click on Button1", MATHEMATICAL, click(layout.BUTTON1)),
    ("Enter on Button1", MATHEMATICAL, keys("Return")),
    ("a click on Button2", COMPUTER, click(layout.BUTTON2)),
    ("Space on Button2", COMPUTER, keys("space")),
    ("Tab, then Space on Button1", MATHEMATICAL, keys("Tab", "space")),
    ("Shift+Tab, then Enter on Button2", COMPUTER, keys("shift+Tab", "Return")),
)
# Drags of the window's corner between checks: larger, smaller than the controls, and so on.
RESIZES = ((150, 100), (-200, -150), (40, 180), (-60, -20))
ROUND = CHECK_EVERY * len(RESIZES)  # presses in one round of the resizes


class SoakFailure(Exception):
    pass


def resident_kib(leader):
    """The largest resident set in the program's process group (Wine runs it in a child)."""
    largest = 0
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rpartition(")")[2].split()
            if int(fields[2]) != leader:  # the process group
                continue
            with open(f"/proc/{entry}/status") as status:
                for line in status:
                    if line.startswith("VmRSS:"):
                        largest = max(largest, int(line.split()[1]))
        except (OSError, IndexError, ValueError):
            continue
    return largest


class Soak:
    def __init__(self, session, program, window, artifacts):
        self.session, self.x, self.program, self.window = session, session.x, program, window
        self.timeout = session.profile.action_timeout
        self.artifacts = artifacts
        self.outer = self.x.outer_rect(window.id)
        self.client = window.client()
        self.references = {}
        self.resizes = 0

    def check_place(self, when):
        outer, client = self.x.outer_rect(self.window.id), self.window.client()
        if (outer.left, outer.top) != (self.outer.left, self.outer.top):
            raise SoakFailure(f"{when}: the frame moved from {self.outer} to {outer}")
        if (client.left, client.top) != (self.client.left, self.client.top):
            raise SoakFailure(f"{when}: the client area moved from {self.client} to {client}")

    def check_picture(self, done, kind):
        what, picture, _ = PRESSES[kind]
        try:
            self.window.wait_picture(picture)
        except AssertionError as failure:
            self.keep(self.x.screenshot(), f"soak-at-{done}.png")
            raise SoakFailure(f"after press {done} ({what}): {failure}") from None
        reference = self.references.get(kind)
        if reference is None:
            # The first of its kind: keep it once two looks in a row agree.
            self.references[kind] = wait.until(self.stable_shot, self.timeout, "a steady window")
            return
        try:
            wait.until(lambda: self.window.shot().data == reference.data, self.timeout,
                       "the window as the first time")
        except wait.WaitTimeout:
            shot = self.window.shot()
            differing = sum(shot.data[i:i + 3] != reference.data[i:i + 3]
                            for i in range(0, min(len(shot.data), len(reference.data)), 3))
            self.keep(reference, f"soak-{kind}-first.png")
            self.keep(shot, f"soak-{kind}-at-{done}.png")
            raise SoakFailure(f"after press {done} ({what}) {differing} pixels differ from the "
                              "first time") from None

    def keep(self, shot, name):
        if self.artifacts:
            shot.save_png(os.path.join(self.artifacts, name))

    def stable_shot(self):
        first = self.window.shot()
        self.x.round_trip(self.window.id, self.session.profile.round_trips)
        second = self.window.shot()
        return second.data == first.data and second

    def resize_and_back(self, done):
        dx, dy = RESIZES[self.resizes % len(RESIZES)]
        self.resizes += 1
        for step_dx, step_dy in ((dx, dy), (-dx, -dy)):
            before = self.window.client()
            self.session.wm.resize_by(self.window.id, step_dx, step_dy)
            size = (before.width + step_dx, before.height + step_dy)
            wait.until(lambda: (self.window.client().width,
                                self.window.client().height) == size,
                       self.timeout, f"a client area of {size[0]} x {size[1]}")
            self.check_place(f"resized by ({step_dx}, {step_dy}) after press {done}")


def run(session, command, presses, artifacts):
    program, window = session.start(command)
    try:
        return soak_run(session, program, window, presses, artifacts)
    finally:
        program.stop()


def soak_run(session, program, window, presses, artifacts):
    soak = Soak(session, program, window, artifacts)
    warmup = max(ROUND, presses // 10 // CHECK_EVERY * CHECK_EVERY)
    started = time.monotonic()
    samples = []  # (presses done, resident KiB) at each check
    done = 0
    while done < presses:
        # One xdotool run sends the presses up to the next check, as fast as X takes them.
        block = range(done, min(presses, done + CHECK_EVERY))
        client = window.client()
        words = [w for n in block for w in PRESSES[n % len(PRESSES)][2](client)]
        subprocess.run(["xdotool", *words], env=session.x.env, check=True)
        done, kind = block.stop, (block.stop - 1) % len(PRESSES)
        if not program.running():
            raise SoakFailure(f"the program ended with code {program.process.returncode} "
                              f"by press {done}: {program.stderr().strip()}")
        soak.check_picture(done, kind)
        soak.check_place(f"after press {done}")
        samples.append((done, resident_kib(program.pid)))
        if done != presses:
            soak.resize_and_back(done)
    # The window's backing store follows the last resize, so compare peaks over a whole round of
    # the resizes: the round that ends the warm-up against the last one.
    at_warmup = [n for n, _ in samples].index(warmup)
    baseline = max(kib for _, kib in samples[at_warmup + 1 - len(RESIZES):at_warmup + 1])
    final = max(kib for _, kib in samples[-len(RESIZES):])
    if artifacts:
        with open(os.path.join(artifacts, "soak-resident.csv"), "w") as table:
            table.write("presses,resident KiB\n")
            table.writelines(f"{n},{kib}\n" for n, kib in samples)
    elapsed = time.monotonic() - started
    window.key("alt+F4")
    code = program.wait_exit(session.profile.action_timeout)
    if code != 0:
        raise SoakFailure(f"closing the window ended the program with code {code}: "
                          f"{program.stderr().strip()}")
    growth = final - baseline
    checks = presses // CHECK_EVERY
    figures = (f"{presses} presses held in {elapsed:.0f} s, the window equal to the first of its "
               f"kind at all {checks} checks, window and controls unmoved through {soak.resizes} "
               f"resizes; resident memory at its peak over a round of resizes {baseline} KiB "
               f"after {warmup} presses, {final} KiB at the end ({growth:+d} KiB)")
    if growth >= MAX_GROWTH_KIB:
        raise SoakFailure("memory grew too much: " + figures)
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="command that starts the program")
    parser.add_argument("--presses", type=int, default=10000)
    parser.add_argument("--platform", choices=sorted(profiles.PROFILES))
    parser.add_argument("--artifacts", help="folder for the pictures of a failed check")
    args = parser.parse_args()
    if args.presses < 2 * ROUND or args.presses % CHECK_EVERY:
        parser.error(f"--presses must be a multiple of {CHECK_EVERY}, at least {2 * ROUND}")
    command = profiles.split_command(args.program)
    profile = profiles.choose(args.platform, command)
    if args.artifacts:
        os.makedirs(args.artifacts, exist_ok=True)
    session = Session(profile, args.artifacts)
    try:
        print(f"soak ({profile.name}): " + run(session, command, args.presses, args.artifacts))
    except (SoakFailure, AssertionError) as failure:
        print(f"soak ({profile.name}) FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        session.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
