"""Checks that coordinates.exe declares the Windows it really needs: the subsystem version in its
header against the newest Windows among the system functions it imports that this table knows.
Usage: check_windows_floor.py OBJDUMP PROGRAM.exe"""
import re
import subprocess
import sys

# The functions a mingw-w64 build of ours may come to import that older Windows lack, by the
# version that first has them (Microsoft's "Minimum supported client").
FIRST_IN = {
    (6, 0): {"GetTickCount64", "LocaleNameToLCID", "LCIDToLocaleName", "InitializeSRWLock",
             "AcquireSRWLockExclusive", "AcquireSRWLockShared", "InitializeConditionVariable",
             "SleepConditionVariableCS", "SleepConditionVariableSRW", "WakeConditionVariable",
             "GetLocaleInfoEx", "CompareStringEx", "InitOnceExecuteOnce", "GetThreadUILanguage",
             "SetThreadUILanguage", "CreateSymbolicLinkW", "GetFinalPathNameByHandleW"},
    (6, 1): {"TryAcquireSRWLockExclusive", "TryAcquireSRWLockShared"},
    (6, 2): {"GetSystemTimePreciseAsFileTime", "CreateFile2"},
    (10, 0): {"SetThreadDescription", "GetThreadDescription", "GetDpiForWindow"},
}


def main(objdump, program):
    dump = subprocess.run([objdump, "-p", program], capture_output=True, text=True, timeout=60,
                          check=True).stdout
    declared = tuple(int(re.search(rf"^{part}SubsystemVersion\s+(\d+)", dump, re.M).group(1))
                     for part in ("Major", "Minor"))
    imports = set(re.findall(r"^\s+[0-9a-f]+\s+\d+\s+(\w+)\s*$", dump, re.M))
    if not imports:
        sys.exit(f"{program}: objdump listed no imported functions")
    needed = max([v for v, names in FIRST_IN.items() if names & imports], default=(5, 2))
    why = sorted(n for v, names in FIRST_IN.items() if v == needed for n in names & imports)
    if declared != needed:
        sys.exit(f"{program} declares Windows {declared[0]}.{declared[1]}, but its imports "
                 f"need {needed[0]}.{needed[1]} ({', '.join(why) or 'none newer than 5.2'})")
    print(f"{program}: declares {declared[0]}.{declared[1]}, as {', '.join(why)} need")


if __name__ == "__main__":
    main(*sys.argv[1:])
