#!/usr/bin/env python3
"""The package checks' view of a ZIP, without depending on an unzip program:

  zip_files.py list ARCHIVE          its members, one a line, sorted
  zip_files.py extract ARCHIVE DIR   unpacked into DIR
"""

import sys
import zipfile


def main(argv):
    if len(argv) < 3 or argv[1] not in ("list", "extract") or (argv[1] == "extract") != (len(argv) == 4):
        sys.exit(__doc__)
    with zipfile.ZipFile(argv[2]) as archive:
        if argv[1] == "list":
            print("\n".join(sorted(archive.namelist())))
        else:
            archive.extractall(argv[3])


if __name__ == "__main__":
    main(sys.argv)
