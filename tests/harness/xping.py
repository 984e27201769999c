"""A round trip to a program on X: the EWMH ping (_NET_WM_PING), which the program's own event
loop answers, sent and awaited over a small X protocol connection of our own."""

import itertools
import os
import re
import select
import socket
import struct

from . import wait

# Core protocol request codes and the event mask bits a ping's answer is sent with: Qt answers
# to the root with StructureNotify, Wine with SubstructureNotify.
INTERN_ATOM, CHANGE_WINDOW_ATTRIBUTES, SEND_EVENT = 16, 2, 25
CW_EVENT_MASK = 1 << 11
STRUCTURE_NOTIFY, SUBSTRUCTURE_NOTIFY = 1 << 17, 1 << 19
CLIENT_MESSAGE, ERROR = 33, 0


class XConnection:
    """One client connection to the display's X server (Xvfb takes local ones without auth)."""

    def __init__(self, display, timeout=10):
        """timeout: seconds that any one read from the server may take."""
        match = re.fullmatch(r":(\d+)(?:\.\d+)?", display or "")
        if not match:
            raise RuntimeError(f"no local X display in {display!r}")
        self.timeout = timeout
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.settimeout(timeout)
        self.socket.connect(f"/tmp/.X11-unix/X{match.group(1)}")
        self.socket.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))
        status, _, _, _, length = struct.unpack("<BBHHH", self._read(8))
        setup = self._read(length * 4)
        if status != 1:
            raise RuntimeError(f"the X server refused a connection: {setup!r}")
        vendor_length, formats = struct.unpack_from("<H", setup, 16)[0], setup[21]
        screens = 32 + (vendor_length + 3) // 4 * 4 + 8 * formats
        self.root = struct.unpack_from("<I", setup, screens)[0]
        self.sequence = 0
        self.events = []

    def close(self):
        self.socket.close()

    def _read(self, size):
        data = b""
        while len(data) < size:
            try:
                chunk = self.socket.recv(size - len(data))
            except TimeoutError:
                raise RuntimeError(f"the X server sent {len(data)} of {size} bytes in "
                                   f"{self.timeout} s") from None
            if not chunk:
                raise RuntimeError("the X server closed the connection")
            data += chunk
        return data

    def _send(self, request):
        self.socket.sendall(request)
        self.sequence = (self.sequence + 1) & 0xFFFF
        return self.sequence

    def _next(self):
        """The next 32-byte reply, error or event, with a reply's extra data dropped."""
        unit = self._read(32)
        if unit[0] == 1:
            self._read(struct.unpack_from("<I", unit, 4)[0] * 4)
        return unit

    def intern(self, name):
        data = name.encode()
        padding = -len(data) % 4
        sequence = self._send(struct.pack("<BBHHxx", INTERN_ATOM, 0, 2 + (len(data) + padding) // 4,
                                          len(data)) + data + b"\0" * padding)
        while True:
            unit = self._next()
            if unit[0] == 1 and struct.unpack_from("<H", unit, 2)[0] == sequence:
                return struct.unpack_from("<I", unit, 8)[0]
            if unit[0] == ERROR:
                raise RuntimeError(f"InternAtom {name} failed with X error {unit[1]}")
            self.events.append(unit)

    def select_on_root(self, mask):
        self._send(struct.pack("<BxHIII", CHANGE_WINDOW_ATTRIBUTES, 4, self.root, CW_EVENT_MASK,
                               mask))

    def send_client_message(self, window, message_type, data):
        """Sends a 32-bit ClientMessage to the client that made window; returns its sequence."""
        event = struct.pack("<BBHII5I", CLIENT_MESSAGE, 32, 0, window, message_type, *data)
        return self._send(struct.pack("<BBHII", SEND_EVENT, 0, 11, window, 0) + event)

    def pending(self):
        """The units the server has sent so far, without waiting for more."""
        while select.select([self.socket], [], [], 0)[0]:
            self.events.append(self._next())
        units, self.events = self.events, []
        return units


class Pinger:
    """Pings windows of a display; one connection, selecting the answers on the root."""

    _stamps = itertools.count(os.getpid() << 16)

    def __init__(self, display, timeout=10):
        self.connection = XConnection(display, timeout)
        self.protocols = self.connection.intern("WM_PROTOCOLS")
        self.ping_atom = self.connection.intern("_NET_WM_PING")
        self.connection.select_on_root(STRUCTURE_NOTIFY | SUBSTRUCTURE_NOTIFY)

    def close(self):
        self.connection.close()

    def ping(self, window, timeout, gone=lambda: False):
        """Pings window and waits for its program's answer; returns False instead when the
        window no longer exists or gone() says the program ended."""
        stamp = next(self._stamps) & 0xFFFFFFFF
        sequence = self.connection.send_client_message(
            window, self.protocols, (self.ping_atom, stamp, window, 0, 0))
        outcome = []

        def answered():
            for unit in self.connection.pending():
                if unit[0] == ERROR and struct.unpack_from("<H", unit, 2)[0] == sequence:
                    outcome.append(False)  # the window is gone
                elif (unit[0] & 0x7F == CLIENT_MESSAGE and
                      struct.unpack_from("<II", unit, 8) == (self.protocols, self.ping_atom) and
                      struct.unpack_from("<I", unit, 16)[0] == stamp):
                    outcome.append(True)
            if not outcome and gone():
                outcome.append(False)
            return outcome
        wait.until(answered, timeout, f"window {window:#x} to answer a ping", interval=0.002)
        return outcome[0]
