#!/usr/bin/env python3
"""valgrind memcheck on one real run: start, press both buttons with the mouse, close the window.

  memcheck.py --program build/linux/coordinates --log build/linux/memcheck.log

Passes when the program draws both pictures, ends with code 0 when its window is closed, and
memcheck reports no error: no invalid read or write, no use of undefined values, no definite leak.
tests/sanitizers/valgrind.supp holds the few reports from inside the libraries under Qt that are
known and harmless. Prints one line of figures; exits non-zero on a failure.
"""

import argparse
import dataclasses
import re
import sys
from pathlib import Path

from .session import Session
from tests.harness import profile as profiles
from tests.harness.presses import press_each

SUPPRESSIONS = Path(__file__).resolve().parents[1] / "sanitizers" / "valgrind.supp"
ERROR_EXIT = 99


def valgrind_command(program, log):
    return ["valgrind", "--tool=memcheck", f"--log-file={log}", f"--suppressions={SUPPRESSIONS}",
            "--leak-check=full", "--show-leak-kinds=definite", "--errors-for-leak-kinds=definite",
            f"--error-exitcode={ERROR_EXIT}", "--num-callers=40",
            # D-Bus may fork a helper; only the program itself is under test.
            "--child-silent-after-fork=yes", *program]


def run(session, command, log):
    program, window = session.start(command)
    try:
        press_each(window.press, window.wait_picture)
        window.key("alt+F4")
        return program.wait_exit(session.profile.action_timeout)
    finally:
        program.stop()


def figures(log_text):
    def number(pattern):
        match = re.search(pattern, log_text)
        return int(match.group(1).replace(",", "")) if match else None

    return {
        "errors": number(r"ERROR SUMMARY: ([\d,]+) errors"),
        "suppressed": number(r"ERROR SUMMARY: [\d,]+ errors from [\d,]+ contexts "
                             r"\(suppressed: ([\d,]+)"),
        "definitely lost": number(r"definitely lost: ([\d,]+) bytes"),
        "indirectly lost": number(r"indirectly lost: ([\d,]+) bytes"),
        "possibly lost": number(r"possibly lost: ([\d,]+) bytes"),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--log", required=True, help="where valgrind writes its report")
    parser.add_argument("--program", required=True, help="command that starts the program")
    args = parser.parse_args()
    # Everything takes many times longer under valgrind.
    profile = dataclasses.replace(profiles.LINUX, startup_timeout=240.0, action_timeout=120.0)
    log = Path(args.log).resolve()
    log.parent.mkdir(parents=True, exist_ok=True)
    log.unlink(missing_ok=True)
    session = Session(profile)
    try:
        code = run(session, valgrind_command(profiles.split_command(args.program), log), log)
    except AssertionError as failure:
        print(f"memcheck FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        session.stop()
    found = figures(log.read_text(errors="replace"))
    summary = ", ".join(f"{k} {v}" + ("" if k in ("errors", "suppressed") else " bytes")
                        for k, v in found.items())
    if code != 0 or found["errors"] != 0:
        print(f"memcheck FAILED (exit code {code}): {summary}; see {log}", file=sys.stderr)
        return 1
    print(f"memcheck: start, both presses and close ended with code 0; {summary}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
