"""A private X display: Xvfb on a free display number, with openbox managing its windows.

From Python:

    # or VirtualDisplay(log_dir, xvfb_args, depth, window_manager, size)
    with VirtualDisplay() as display:
        subprocess.run(command, env=display.full_env())

window_manager=False leaves out openbox: a bare X server, for programs that must place and
activate their windows themselves (Wine without a window manager follows Windows' own rules).

From a shell script, scripts/with-display runs one command on such a display. Every wait here
has a time limit and fails with a DisplayError that says what did not happen.
"""

import os
import select
import signal
import subprocess
import tempfile

from . import wait


class DisplayError(RuntimeError):
    """The display could not be brought up; the message says which step failed and why."""


class VirtualDisplay:
    SIZE = (1024, 768)
    DEPTH = 24
    # Seconds for Xvfb to report its display number, and for openbox to take over the screen.
    XVFB_TIMEOUT = 15
    WM_TIMEOUT = 30

    def __init__(self, log_dir=None, xvfb_args=(), depth=DEPTH, window_manager=True, size=SIZE):
        self.log_dir = log_dir
        self.size = size
        self.xvfb_args = list(xvfb_args)
        self.depth = depth
        self.window_manager = window_manager
        self.env = {}
        self._processes = []
        self._scratch = None
        self._log_starts = {}  # where this display's part of each log begins

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        """Brings the display up, or stops whatever it started and raises DisplayError."""
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        # Logs go to log_dir when given, else to a scratch folder, so that a failure can quote them.
        self._scratch = tempfile.TemporaryDirectory(prefix="virtual-display-")
        read_end, write_end = os.pipe()
        try:
            xvfb = self._spawn(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                 "%dx%dx%d" % (*self.size, self.depth), "-nolisten", "tcp", "-noreset",
                 *self.xvfb_args],
                "xvfb.log", pass_fds=(write_end,))
            # Only Xvfb may hold the writing end: once it ends, reading sees the end of the file.
            os.close(write_end)
            write_end = None
            number = self._read_display_number(read_end, xvfb)
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        self.env = {"DISPLAY": ":" + number}
        # The first key from the XTEST keyboard switches the server's keyboard to it and tells
        # every client that the key map changed; openbox then grabs its keys anew and may miss
        # the very key that caused it (an Alt+F4). Let that happen before openbox is there.
        self._xdotool("key", "shift")
        if self.window_manager:
            self._start_openbox()
        # Keep the pointer off every window the tests will look at.
        self._xdotool("mousemove", "0", "0")

    def _start_openbox(self):
        # Openbox runs its startup command once it has taken over the screen, grabbed its keys
        # and managed every window; before that a window may never be framed, keys not bound.
        ready = os.path.join(self._scratch.name, "ready")
        openbox = self._spawn(["openbox", "--sm-disable", "--startup", "touch " + ready],
                              "openbox.log")

        def managing():
            if openbox.poll() is not None:
                raise DisplayError(f"openbox ended with code {openbox.returncode} before "
                                   f"managing {self.env['DISPLAY']}" + self._log_tail("openbox.log"))
            return os.path.exists(ready) and self._wm_running()

        try:
            wait.until(managing, self.WM_TIMEOUT, f"openbox to manage {self.env['DISPLAY']}")
        except wait.WaitTimeout as timeout:
            raise DisplayError(str(timeout) + self._log_tail("openbox.log")) from None

    def stop(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self._processes.clear()
        if self._scratch:
            self._scratch.cleanup()
            self._scratch = None

    def full_env(self):
        env = dict(os.environ)
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("XAUTHORITY", None)
        env.update(self.env)
        return env

    def _log_path(self, name):
        return os.path.join(self.log_dir or self._scratch.name, name)

    def _log_tail(self, name, lines=3):
        """The last lines this display's process wrote to a log, for a failure message."""
        try:
            with open(self._log_path(name), "rb") as log:
                log.seek(self._log_starts.get(name, 0))
                text = log.read().decode("utf-8", "replace").splitlines()
        except OSError:
            return ""
        # Xvfb tries display numbers in turn and reports each one in use: not the failure.
        text = [line.strip() for line in text
                if line.strip() and not line.startswith("_XSERVTrans")]
        return (": " + " | ".join(text[-lines:])) if text else ""

    def _spawn(self, args, log_name, pass_fds=()):
        env = self.full_env() if self.env else None
        with open(self._log_path(log_name), "ab") as log:
            self._log_starts[log_name] = log.tell()
            try:
                process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=log,
                                           stderr=log, pass_fds=pass_fds, env=env)
            except OSError as error:
                raise DisplayError(f"cannot start {args[0]}: {error.strerror}") from None
        self._processes.append(process)
        return process

    def _xdotool(self, *args):
        try:
            result = subprocess.run(["xdotool", *args], env=self.full_env(), capture_output=True,
                                    text=True, timeout=self.WM_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise DisplayError(f"xdotool {' '.join(args)} got no answer from "
                               f"{self.env['DISPLAY']} in {self.WM_TIMEOUT} s") from None
        if result.returncode != 0:
            raise DisplayError(f"xdotool {' '.join(args)} failed on {self.env['DISPLAY']}: "
                               + result.stderr.strip())

    def _read_display_number(self, fd, xvfb):
        text = b""
        while not text.endswith(b"\n"):
            ready, _, _ = select.select([fd], [], [], self.XVFB_TIMEOUT)
            if not ready:
                raise DisplayError(f"Xvfb did not report its display number within "
                                   f"{self.XVFB_TIMEOUT} s" + self._log_tail("xvfb.log"))
            chunk = os.read(fd, 16)
            if not chunk:
                try:
                    code = xvfb.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    code = "none yet"
                raise DisplayError(f"Xvfb ended (code {code}) before reporting its display "
                                   f"number" + self._log_tail("xvfb.log"))
            text += chunk
        return text.decode().strip()

    def _wm_running(self):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                             env=self.full_env(), capture_output=True, text=True,
                             timeout=self.WM_TIMEOUT).stdout
        return "window id" in out
