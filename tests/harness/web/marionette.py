"""Selenium's WebDriver API for Firefox without geckodriver: the same commands sent straight to
Firefox's own remote protocol (Marionette, a length-prefixed JSON stream on a local port)."""

import json
import socket
import threading

from selenium.webdriver.remote.command import Command

# Selenium's command, Marionette's name for it, and the parameters Marionette takes (None: as
# they are). What is not here is not used by the tests and says so when it is.
COMMANDS = {
    Command.NEW_SESSION: "WebDriver:NewSession",
    Command.GET: "WebDriver:Navigate",
    Command.REFRESH: "WebDriver:Refresh",
    Command.GET_TITLE: "WebDriver:GetTitle",
    Command.GET_CURRENT_URL: "WebDriver:GetCurrentURL",
    Command.GET_PAGE_SOURCE: "WebDriver:GetPageSource",
    Command.W3C_EXECUTE_SCRIPT: "WebDriver:ExecuteScript",
    Command.W3C_EXECUTE_SCRIPT_ASYNC: "WebDriver:ExecuteAsyncScript",
    Command.FIND_ELEMENT: "WebDriver:FindElement",
    Command.FIND_ELEMENTS: "WebDriver:FindElements",
    Command.FIND_CHILD_ELEMENT: "WebDriver:FindElement",
    Command.FIND_CHILD_ELEMENTS: "WebDriver:FindElements",
    Command.W3C_GET_ACTIVE_ELEMENT: "WebDriver:GetActiveElement",
    Command.CLICK_ELEMENT: "WebDriver:ElementClick",
    Command.GET_ELEMENT_TEXT: "WebDriver:GetElementText",
    Command.GET_ELEMENT_TAG_NAME: "WebDriver:GetElementTagName",
    Command.GET_ELEMENT_RECT: "WebDriver:GetElementRect",
    Command.GET_ELEMENT_PROPERTY: "WebDriver:GetElementProperty",
    Command.IS_ELEMENT_ENABLED: "WebDriver:IsElementEnabled",
    Command.IS_ELEMENT_SELECTED: "WebDriver:IsElementSelected",
    Command.GET_ELEMENT_VALUE_OF_CSS_PROPERTY: "WebDriver:GetElementCSSValue",
    Command.SCREENSHOT: "WebDriver:TakeScreenshot",
    Command.ELEMENT_SCREENSHOT: "WebDriver:TakeScreenshot",
    Command.W3C_ACTIONS: "WebDriver:PerformActions",
    Command.W3C_CLEAR_ACTIONS: "WebDriver:ReleaseActions",
    Command.SWITCH_TO_FRAME: "WebDriver:SwitchToFrame",
    Command.SWITCH_TO_PARENT_FRAME: "WebDriver:SwitchToParentFrame",
    Command.SWITCH_TO_WINDOW: "WebDriver:SwitchToWindow",
    Command.W3C_GET_WINDOW_HANDLES: "WebDriver:GetWindowHandles",
    Command.W3C_GET_CURRENT_WINDOW_HANDLE: "WebDriver:GetWindowHandle",
    Command.NEW_WINDOW: "WebDriver:NewWindow",
    Command.CLOSE: "WebDriver:CloseWindow",
    Command.SET_WINDOW_RECT: "WebDriver:SetWindowRect",
    Command.GET_WINDOW_RECT: "WebDriver:GetWindowRect",
    Command.SET_TIMEOUTS: "WebDriver:SetTimeouts",
    Command.QUIT: "Marionette:Quit",
}
ELEMENT = "element-6066-11e4-a52e-4f735466cecf"


def _params(command, params):
    params = {k: v for k, v in params.items() if k != "sessionId"}
    if command in (Command.FIND_CHILD_ELEMENT, Command.FIND_CHILD_ELEMENTS):
        params["element"] = params.pop("id")
    elif command == Command.SWITCH_TO_FRAME:
        frame = params.get("id")
        params = {"element": frame[ELEMENT]} if isinstance(frame, dict) else {"id": frame}
    elif command == Command.SCREENSHOT:
        params = {"full": False, "hash": False, "scroll": False}
    elif command == Command.ELEMENT_SCREENSHOT:
        params = {"id": params["id"], "full": False, "hash": False, "scroll": True}
    elif command == Command.QUIT:
        params = {"flags": ["eForceQuit"]}
    elif command == Command.NEW_SESSION:
        params = {"capabilities": params.get("capabilities", {})}
    return params


class MarionetteConnection:
    """A command executor for selenium's RemoteWebDriver, one connection to one Firefox."""

    def __init__(self, port, timeout=60):
        self._socket = socket.create_connection(("127.0.0.1", port), timeout=timeout)
        self._stream = self._socket.makefile("rb")
        self._lock = threading.Lock()
        self._next = 0
        hello = self._read()
        if hello.get("marionetteProtocol") != 3:
            raise RuntimeError(f"Firefox's remote protocol is not the one known here: {hello}")

    def _read(self):
        length = b""
        while not length.endswith(b":"):
            byte = self._stream.read(1)
            if not byte:
                raise ConnectionError("Firefox closed its remote connection")
            length += byte
        return json.loads(self._stream.read(int(length[:-1])))

    def send(self, name, params=None):
        """Marionette's own command: its result, or RuntimeError with Firefox's error."""
        with self._lock:
            self._next += 1
            data = json.dumps([0, self._next, name, params or {}]).encode()
            self._socket.sendall(str(len(data)).encode() + b":" + data)
            while True:
                kind, number, error, result = self._read()
                if kind == 1 and number == self._next:
                    return error, result

    def execute(self, command, params):
        if command not in COMMANDS:
            raise NotImplementedError(f"no Marionette command for selenium's {command!r}")
        try:
            error, result = self.send(COMMANDS[command], _params(command, params))
        except ConnectionError:
            if command == Command.QUIT:
                return {"value": None}
            raise
        if error:
            # As a W3C server answers: selenium's error handler raises its exception for it.
            return {"status": 500, "value": json.dumps({"value": error})}
        if command == Command.NEW_SESSION:
            return {"value": result}
        if isinstance(result, dict) and set(result) == {"value"}:
            return result
        return {"value": result}

    def close(self):
        try:
            self._socket.close()
        except OSError:
            pass
