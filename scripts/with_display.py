"""Runs one command on a private virtual display (Xvfb with openbox managing it).

  scripts/with-display [--depth BITS] [--log-dir DIR] [--no-window-manager] -- COMMAND [ARG...]

The command gets DISPLAY set to the new display, which is up and managed by openbox before the
command starts (with --no-window-manager: a bare X server) and is taken down when it ends. Exits with the command's exit code, or 125 with
one line on stderr when the display cannot be brought up (Xvfb or openbox missing, failing or
not ready in time). The Python API behind it is tests/harness/display.py: VirtualDisplay.
"""

import argparse
import os
import signal
import subprocess
import sys

from tests.harness.display import DisplayError, VirtualDisplay

DISPLAY_FAILED = 125


def main():
    parser = argparse.ArgumentParser(
        description="Runs COMMAND on a private Xvfb display with openbox.")
    parser.add_argument("--depth", type=int, default=VirtualDisplay.DEPTH,
                        help="bits per pixel of the screen (default %(default)s)")
    parser.add_argument("--log-dir", help="folder for the Xvfb and openbox logs")
    parser.add_argument("--no-window-manager", action="store_true",
                        help="a bare X server, without openbox")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command given")

    # Ended by a signal, take the command and the display down on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    if args.log_dir:
        # A build folder not made yet (build/windows before its first build) is made here.
        try:
            os.makedirs(args.log_dir, exist_ok=True)
        except OSError as error:
            print(f"with-display: cannot make the log folder {args.log_dir}: {error.strerror}",
                  file=sys.stderr)
            return DISPLAY_FAILED
    try:
        with VirtualDisplay(args.log_dir, depth=args.depth,
                            window_manager=not args.no_window_manager) as display:
            try:
                process = subprocess.Popen(command, env=display.full_env())
            except FileNotFoundError as error:
                print(f"with-display: cannot run {command[0]}: {error.strerror}",
                      file=sys.stderr)
                return 127
            try:
                code = process.wait()
                # Ended by a signal: the shell's way of saying which.
                return 128 - code if code < 0 else code
            finally:
                if process.poll() is None:
                    process.terminate()
                    try:
                        process.wait(timeout=10)
                    except subprocess.TimeoutExpired:
                        process.kill()
                        process.wait()
    except DisplayError as error:
        print(f"with-display: {error}", file=sys.stderr)
        return DISPLAY_FAILED


if __name__ == "__main__":
    sys.exit(main())
