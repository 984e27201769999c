"""The browser's console as the page left it: the program's standard error, and the page's errors."""

import json
import re

# Chromium's form of a console call: "URL LINE:COLUMN TEXT", the text quoted as JSON.
_CALL = re.compile(r"^(\S+) \d+:\d+ (.*)$", re.S)


def _text(entry):
    found = _CALL.match(entry["message"])
    if not found:
        return entry["message"]
    try:
        return json.loads(found.group(2))
    except ValueError:
        return found.group(2)


def is_stderr(entry, script):
    """Whether an entry is a line the program wrote to its standard error: the runtime writes
    them with console.warn, from the program's own script."""
    call = _CALL.match(entry["message"])
    return (entry.get("source") == "console-api" and entry["level"] == "WARNING"
            and call is not None and call.group(1) == script)


class Console:
    """Every entry since the page was loaded; Chromium hands each entry over once, so the
    entries are kept here as they are read."""

    def __init__(self, driver, script):
        self.driver, self.script, self.entries = driver, script, []

    def read(self):
        self.entries += self.driver.get_log("browser")
        return self.entries

    def stderr_lines(self):
        return [_text(e) for e in self.read() if is_stderr(e, self.script)]

    def errors(self):
        """What the page reported as errors, the program's own standard error aside."""
        return [e["message"] for e in self.read()
                if e["level"] == "SEVERE" and not is_stderr(e, self.script)]
