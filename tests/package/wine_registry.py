#!/usr/bin/env python3
"""What a Wine prefix's registry says about installed programs, read from its files (system.reg,
user.reg) once the Wine server has written them (wineserver -w):

  wine_registry.py uninstall PREFIX          each entry of the installed programs, one a line:
                                             KEY<tab>DisplayName<tab>DisplayVersion
  wine_registry.py mentions PREFIX GUID...   each key or value naming one of the GUIDs, as
                                             written or as Windows Installer packs it
"""

import re
import sys
from pathlib import Path

UNINSTALL = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
KEY = re.compile(r"^\[(.*)\](?: \d+)?$")
VALUE = re.compile(r'^"((?:[^"\\]|\\.)*)"="((?:[^"\\]|\\.)*)"$')
ESCAPE = re.compile(r"\\x([0-9a-fA-F]{1,4})|\\(.)")


def unescape(text):
    """A string as Wine's registry files write it: \\xNNNN for characters beyond ASCII."""
    return ESCAPE.sub(lambda m: chr(int(m.group(1), 16)) if m.group(1) else m.group(2), text)


def sections(prefix):
    """Each key of the prefix's registry with its lines, both files."""
    for name in ("system.reg", "user.reg"):
        key, lines = None, []
        for line in (Path(prefix) / name).read_text(encoding="utf-8", errors="replace").splitlines():
            match = KEY.match(line)
            if match:
                if key is not None:
                    yield key, lines
                key, lines = unescape(match.group(1)), []
            elif key is not None:
                lines.append(line)
        if key is not None:
            yield key, lines


def uninstall_entries(prefix):
    for key, lines in sections(prefix):
        if not key.startswith(UNINSTALL) or "\\" in key[len(UNINSTALL):]:
            continue
        values = {}
        for line in lines:
            match = VALUE.match(line)
            if match:
                values[unescape(match.group(1))] = unescape(match.group(2))
        yield key[len(UNINSTALL):], values.get("DisplayName", ""), values.get("DisplayVersion", "")


def packed(guid):
    """A GUID as Windows Installer keys it: each group's hex digits reversed, the last two
    groups byte by byte."""
    groups = guid.strip("{}").upper().split("-")
    swapped = "".join(g[i + 1] + g[i] for g in groups[3:] for i in range(0, len(g), 2))
    return "".join(g[::-1] for g in groups[:3]) + swapped


def mentions(prefix, guids):
    forms = {form for guid in guids for form in (guid.strip("{}").upper(), packed(guid))}
    for key, lines in sections(prefix):
        for text in [key] + lines:
            if any(form in text.upper() for form in forms):
                yield f"[{key}] {text}" if text != key else f"[{key}]"


def main(argv):
    if len(argv) >= 3 and argv[1] == "uninstall":
        for entry in uninstall_entries(argv[2]):
            print("\t".join(entry))
    elif len(argv) >= 4 and argv[1] == "mentions":
        for line in mentions(argv[2], argv[3:]):
            print(line)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
