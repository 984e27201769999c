"""A private D-Bus session with the accessibility bus on it, as a desktop session has them."""

import os
import signal
import subprocess

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def end_group(process):
    """Ends a process started in a session of its own, and what it started: asked first, then
    killed after 10 s."""
    if process.poll() is None:
        os.killpg(process.pid, signal.SIGTERM)
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait(timeout=10)


class AccessibilityBus:
    def __init__(self, env, until):
        self.processes = []
        read_end, write_end = os.pipe()
        daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile",
             f"--print-address={write_end}"],
            env=env, pass_fds=(write_end,), stdout=subprocess.DEVNULL, start_new_session=True)
        self.processes.append(daemon)
        os.close(write_end)
        with os.fdopen(read_end) as address:
            self.address = address.readline().strip()
        if not self.address:
            self.stop()
            raise AssertionError("dbus-daemon gave no session bus address")
        self.env = dict(env, DBUS_SESSION_BUS_ADDRESS=self.address,
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", NO_AT_BRIDGE="0")
        self.processes.append(subprocess.Popen(
            [LAUNCHER, "--launch-immediately"], env=self.env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True))
        until(self._launched, 20, "at-spi-bus-launcher to own org.a11y.Bus")

    def _launched(self):
        names = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"],
            env=self.env, capture_output=True, timeout=10).stdout
        return b'"org.a11y.Bus"' in names

    def application_locale(self, pid):
        """The locale the application of process pid reports (org.a11y.atspi.Application), or
        None when no connection to the accessibility bus is that process's."""
        from gi.repository import Gio, GLib
        address = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            env=self.env, capture_output=True, text=True, timeout=10, check=True).stdout.strip()
        connection = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        try:
            def call(destination, path, interface, method, args):
                return connection.call_sync(destination, path, interface, method, args, None,
                                            Gio.DBusCallFlags.NONE, 10_000, None).unpack()[0]
            bus = ("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus")
            for name in call(*bus, "ListNames", None):
                if not name.startswith(":"):
                    continue
                try:
                    owner = call(*bus, "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)))
                except GLib.Error:
                    continue  # a program of an earlier test, gone since the list was made
                if owner == pid:
                    return call(name, "/org/a11y/atspi/accessible/root",
                                "org.a11y.atspi.Application", "GetLocale",
                                GLib.Variant("(u)", (0,)))
            return None
        finally:
            connection.close_sync(None)

    def stop(self):
        for process in reversed(self.processes):
            end_group(process)
