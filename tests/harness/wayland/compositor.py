"""A private headless sway: its own runtime directory, run as an unprivileged user when we are root."""

import json
import os
import pwd
import shutil
import signal
import subprocess
import tempfile

from .. import fonts
from ..wait import until

WIDTH, HEIGHT = 1024, 768
REPEAT_DELAY, REPEAT_RATE = 600, 25  # ms, repeats a second
CONFIG = f"""output HEADLESS-1 resolution {WIDTH}x{HEIGHT} position 0 0
default_border none
default_floating_border none
focus_follows_mouse no
for_window [app_id=".*"] floating enable
input type:keyboard {{
    repeat_delay {REPEAT_DELAY}
    repeat_rate {REPEAT_RATE}
}}
"""
# Floating windows keep the size they ask for, as on X11; sway centres them on the output. A
# Wayland keyboard sends no repeats: each client repeats a held key itself at the delay and rate
# the compositor tells it (wl_keyboard.repeat_info), here sway's defaults, written out.
UNPRIVILEGED = "nobody"


class Sway:
    def __init__(self, artifacts):
        self.folder = tempfile.mkdtemp(prefix="sway-")
        self.runtime = os.path.join(self.folder, "run")  # sway's, and so the socket's
        self.client_runtime = os.path.join(self.folder, "client")  # the clients' (root's) own
        os.mkdir(self.runtime, 0o700)
        os.mkdir(self.client_runtime, 0o700)
        os.chmod(self.folder, 0o755)
        config = os.path.join(self.folder, "config")
        with open(config, "w") as f:
            f.write(CONFIG)
        os.chmod(config, 0o644)
        self.log_path = os.path.join(artifacts, "sway.log")
        os.makedirs(artifacts, exist_ok=True)
        env = {"PATH": "/usr/bin:/bin", "HOME": self.folder, "XDG_RUNTIME_DIR": self.runtime,
               "WLR_BACKENDS": "headless", "WLR_RENDERER": "pixman",
               "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_HEADLESS_OUTPUTS": "1"}
        env = fonts.environment({**env, **{k: v for k, v in os.environ.items()
                                           if k == fonts.SETTING}})
        preexec = None
        if os.geteuid() == 0:
            # sway refuses to run as root.
            user = pwd.getpwnam(UNPRIVILEGED)
            os.chown(self.runtime, user.pw_uid, user.pw_gid)
            preexec = _become(user.pw_uid, user.pw_gid)
        self.log = open(self.log_path, "wb")
        self.process = subprocess.Popen(["sway", "-c", config], env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT, preexec_fn=preexec,
                                        start_new_session=True)
        self.socket = os.path.join(self.runtime, "wayland-1")
        try:
            until(self._ready, 20, f"sway's socket {self.socket} and its IPC socket")
        except Exception:
            self.stop()
            raise

    def _ready(self):
        if self.process.poll() is not None:
            raise AssertionError(f"sway ended with code {self.process.returncode}; see {self.log_path}")
        return os.path.exists(self.socket) and self._ipc_socket()

    def _ipc_socket(self):
        for name in os.listdir(self.runtime):
            if name.startswith("sway-ipc."):
                return os.path.join(self.runtime, name)
        return None

    @property
    def client_env(self):
        """The environment of a Wayland client of this compositor, with no X display."""
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(WAYLAND_DISPLAY=self.socket, XDG_RUNTIME_DIR=self.client_runtime,
                   QT_QPA_PLATFORM="wayland", XDG_SESSION_TYPE="wayland")
        return fonts.environment(env)

    def msg(self, *args):
        result = subprocess.run(["swaymsg", "-s", self._ipc_socket(), *args],
                                capture_output=True, timeout=10)
        if result.returncode != 0:
            raise AssertionError(f"swaymsg {' '.join(args)}: {result.stderr.decode()}")
        return result.stdout

    def views(self, app_id=None):
        """Every window (view) sway manages, as get_tree describes it."""
        found = []

        def walk(node):
            if node.get("pid") and node.get("type") in ("con", "floating_con"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(json.loads(self.msg("-t", "get_tree")))
        return [v for v in found if app_id is None or v.get("app_id") == app_id]

    def exit(self):
        """Ends the compositor as a session ends: every client loses its connection."""
        self.process.send_signal(signal.SIGTERM)
        self.process.wait(timeout=10)

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait(timeout=10)
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def _become(uid, gid):
    def change():
        os.setgroups([])
        os.setgid(gid)
        os.setuid(uid)
    return change
