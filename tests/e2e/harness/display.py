"""A private X display: Xvfb on a free display number, with openbox managing its windows."""

import os
import select
import signal
import subprocess
import tempfile

from . import wait


class VirtualDisplay:
    SIZE = (1024, 768)

    def __init__(self, log_dir=None, xvfb_args=()):
        self.log_dir = log_dir
        self.xvfb_args = list(xvfb_args)
        self.env = {}
        self._processes = []
        self._ready = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        read_end, write_end = os.pipe()
        try:
            self._spawn(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                 "%dx%dx24" % self.SIZE, "-nolisten", "tcp", "-noreset", *self.xvfb_args],
                "xvfb.log", pass_fds=(write_end,))
            os.close(write_end)
            number = self._read_display_number(read_end, timeout=30)
        finally:
            os.close(read_end)
        self.env = {"DISPLAY": ":" + number}
        # The first key from the XTEST keyboard switches the server's keyboard to it and tells
        # every client that the key map changed; openbox then grabs its keys anew and may miss
        # the very key that caused it (an Alt+F4). Let that happen before openbox is there.
        subprocess.run(["xdotool", "key", "shift"], env=self.full_env(), check=True)
        # Openbox runs its startup command once it has taken over the screen, grabbed its keys
        # and managed every window; before that a window may never be framed, keys not bound.
        self._ready = tempfile.TemporaryDirectory(prefix="e2e-openbox-")
        ready = os.path.join(self._ready.name, "ready")
        self._spawn(["openbox", "--sm-disable", "--startup", "touch " + ready], "openbox.log")
        wait.until(lambda: os.path.exists(ready) and self._wm_running(), 30,
                   "openbox to manage the display")
        # Keep the pointer off every window the tests will look at.
        subprocess.run(["xdotool", "mousemove", "0", "0"], env=self.full_env(), check=True)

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
        if self._ready:
            self._ready.cleanup()
            self._ready = None

    def full_env(self):
        env = dict(os.environ)
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("XAUTHORITY", None)
        env.update(self.env)
        return env

    def _spawn(self, args, log_name, pass_fds=()):
        log = subprocess.DEVNULL
        if self.log_dir:
            log = open(os.path.join(self.log_dir, log_name), "ab")
        env = self.full_env() if self.env else None
        try:
            process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                       pass_fds=pass_fds, env=env)
        finally:
            if log is not subprocess.DEVNULL:
                log.close()
        self._processes.append(process)
        return process

    @staticmethod
    def _read_display_number(fd, timeout):
        text = b""
        while not text.endswith(b"\n"):
            ready, _, _ = select.select([fd], [], [], timeout)
            if not ready:
                raise RuntimeError("Xvfb did not report its display number")
            chunk = os.read(fd, 16)
            if not chunk:
                raise RuntimeError("Xvfb ended before reporting its display number")
            text += chunk
        return text.decode().strip()

    def _wm_running(self):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                             env=self.full_env(), capture_output=True, text=True).stdout
        return "window id" in out
