#!/usr/bin/env python3
"""Runs every benchmark and prints one table: each figure as median (min-max) over several runs,
each comparison as a ratio on its own line. scripts/bench.sh builds the programs first.

Press to picture and scale run in-process on Qt's offscreen platform; start-up and memory are
measured from outside the program, on a virtual display (Xvfb with openbox) of their own.
"""

import argparse
import contextlib
import json
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
from tests.harness.display import VirtualDisplay
from .table import Table, paired_ratio


# --- press to picture ---------------------------------------------------------------------------


def press_report(command, env, name):
    """The press program's report: the JSON line it prints last."""
    result = subprocess.run(command, env=env, capture_output=True, text=True, timeout=600)
    lines = [line for line in result.stdout.splitlines() if line.startswith("{")]
    if result.returncode != 0 or not lines:
        raise RuntimeError(f"{name} failed:\n{result.stdout}\n{result.stderr}")
    return json.loads(lines[-1])


def press_rows(table, report, heading, floor_name, floor_short, goal):
    # One entry per repetition: the mean time per press of each side in that repetition.
    times = {}
    for run in report["presses"]:
        times.setdefault((run["handler"], "ours"), []).append(run["ours_us"])
        times.setdefault((run["handler"], "plain"), []).append(run["plain_us"])
    table.heading(heading)
    for handler in ("Button1Click", "Button2Click"):
        table.figure(f"{handler}, our layer", times[(handler, "ours")])
        table.figure(f"{handler}, {floor_name}", times[(handler, "plain")])
    for handler in ("Button1Click", "Button2Click"):
        # Both sides of one repetition took turns press by press: compare them pairwise.
        ratio = paired_ratio(times[(handler, "ours")], times[(handler, "plain")])
        table.ratio(f"press-to-picture {handler} vs {floor_short}", ratio, goal=goal)


def press_to_picture(build, table, repetitions, seconds):
    command = [os.path.join(build, "bench", "press_bench"), str(repetitions), str(seconds)]
    report = press_report(command, dict(os.environ, QT_QPA_PLATFORM="offscreen"), "press_bench")
    press_rows(table, report,
               "press to picture (whole handler, repaint request included), \u00b5s per press",
               "plain QPainter on a QImage", "plain QPainter", goal=1.02)
    return report["context"]


def callgrind_inclusive(command, functions, env, timeout):
    """Instructions callgrind counts inside each of the functions (inclusive), by name."""
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "callgrind.out")
        toggles = [f"--toggle-collect=*{name}(*" for name in functions]
        subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no",
                        f"--callgrind-out-file={out}", *toggles, *command], env=env, check=True,
                       capture_output=True, timeout=timeout)
        text = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", out],
                              capture_output=True, text=True, check=True).stdout
    counts = {}
    for line in text.splitlines():
        for name in functions:
            if re.search(rf"[:\s]{name}\(", line):
                counts[name] = int(line.split()[0].replace(",", ""))
    missing = [name for name in functions if name not in counts]
    if missing:
        raise RuntimeError(f"callgrind counted nothing in {', '.join(missing)}")
    return counts


def press_instructions(build, table, presses):
    """Instructions per press of each side, counted by callgrind: exact, whatever the machine
    does meanwhile."""
    table.heading("press to picture, instructions per press (callgrind; the same pairs of presses)")
    if not shutil.which("valgrind"):
        table.row("plain QPainter comparison", "NOT MEASURED: no valgrind")
        return
    names = ["OursButton1Click", "PlainButton1Click", "OursButton2Click", "PlainButton2Click"]
    counts = callgrind_inclusive(
        [os.path.join(build, "bench", "press_bench"), "--count", str(presses)], names,
        dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=600)
    for handler in ("Button1Click", "Button2Click"):
        ours, plain = counts["Ours" + handler] / presses, counts["Plain" + handler] / presses
        table.row(f"{handler}, our layer", f"{ours:,.0f}")
        table.row(f"{handler}, plain QPainter", f"{plain:,.0f}")
        table.ratio(f"press-to-picture {handler} vs plain QPainter, instructions", ours / plain,
                    goal=1.02)


def press_to_picture_gdi(root, windows_build, table, repetitions, seconds):
    """The Windows build's press to picture, run under Wine on a virtual display of its own."""
    heading = ("press to picture, Win32/GDI back end under Wine (Wine's GDI, not Windows'), "
               "\u00b5s per press")
    exe = os.path.join(windows_build or "", "bench", "press_bench_gdi.exe")
    if not windows_build or not os.path.isfile(exe) or not shutil.which("wine"):
        table.heading(heading)
        table.row("plain GDI comparison", "NOT MEASURED: no Windows build")
        return
    prefix = os.path.abspath(os.path.join(windows_build, "wineprefix"))
    # Every press asks Wine's server for its repaint (InvalidateRect), a round trip that costs
    # more than the drawing when the server sleeps on another processor and has to be woken
    # there: where the scheduler puts the server then decides the figures, for minutes at a time.
    # The program and the server it starts share one processor, so each round trip costs the same.
    core = str(min(os.sched_getaffinity(0)))
    with virtual_display() as env:
        wine_env = dict(env, WINEPREFIX=prefix)
        try:
            # Whatever server is left from before does not keep its processor.
            subprocess.run(["wineserver", "-k"], env=wine_env, capture_output=True)
            report = press_report(
                ["taskset", "-c", core, os.path.join(root, "scripts", "wine-run.sh"), prefix, exe,
                 str(repetitions), str(seconds)], env, "press_bench_gdi.exe")
        finally:
            subprocess.run(["wineserver", "-k"], env=wine_env, capture_output=True)
    press_rows(table, report, heading, "plain GDI on a DIB section", "plain GDI", goal=1.03)


# --- start-up and memory ------------------------------------------------------------------------


@contextlib.contextmanager
def virtual_display():
    """The end-to-end tests' X server with openbox, with a black root window, so that nothing
    unpainted looks painted."""
    with VirtualDisplay(xvfb_args=["-br"]) as display:
        env = display.full_env()
        env.pop("QT_QPA_PLATFORM", None)
        yield env


STARTUP_TARGETS = (
    ("coordinates", "coordinates"),
    ("bare Qt window", os.path.join("bench", "bare_qt_window")),
    ("bare Xlib window", os.path.join("bench", "bare_xlib_window")),
)


def probe(build, env, program):
    result = subprocess.run(
        [os.path.join(build, "bench", "startup_probe"), os.path.join(build, program)],
        env=env, capture_output=True, text=True, timeout=60,
    )
    figures = json.loads(result.stdout.strip().splitlines()[-1])
    if result.returncode != 0 or "error" in figures or figures["exit_code"] != 0:
        raise RuntimeError(f"start-up of {program}: {result.stdout.strip()} {result.stderr}")
    return figures


def startup_ratio(samples, key, a, b):
    """a's figure over b's, round by round: each round ran every target once."""
    return paired_ratio([s[key] for s in samples[a]], [s[key] for s in samples[b]])


def startup_figures(table, samples, heading, key, scale=1):
    table.heading(heading)
    for name, _ in STARTUP_TARGETS:
        table.figure(name, [s[key] / scale for s in samples[name]])


def startup_and_memory(build, table, runs, warmups):
    samples = {name: [] for name, _ in STARTUP_TARGETS}
    with virtual_display() as env:
        for _ in range(warmups):
            for _, program in STARTUP_TARGETS:
                probe(build, env, program)
        # Each round starts with another target, so that drift hits all of them alike.
        for run in range(runs):
            order = STARTUP_TARGETS[run % 3:] + STARTUP_TARGETS[:run % 3]
            for name, program in order:
                samples[name].append(probe(build, env, program))

    startup_figures(table, samples,
                    "start-up to a painted window (process start to both buttons on screen), ms",
                    "painted_ms")
    table.ratio("start-up coordinates vs bare Qt window",
                startup_ratio(samples, "painted_ms", "coordinates", "bare Qt window"), goal=1.10)
    startup_figures(table, samples,
                    "start-up to the final picture (process start to the window's last change), ms",
                    "final_ms")
    table.ratio("start-up to the final picture coordinates vs bare Qt window (default set before "
                "show)", startup_ratio(samples, "final_ms", "coordinates", "bare Qt window"),
                goal=1.01)
    table.ratio("start-up bare Qt window vs bare Xlib window (the toolkit's own cost)",
                startup_ratio(samples, "painted_ms", "bare Qt window", "bare Xlib window"))
    startup_figures(table, samples,
                    "CPU time of a whole run (start, paint, close; user + system), ms", "cpu_ms")
    table.ratio("CPU time coordinates vs bare Qt window",
                startup_ratio(samples, "cpu_ms", "coordinates", "bare Qt window"))
    startup_figures(table, samples, "peak resident memory once the window is up (VmHWM), MiB",
                    "peak_rss_kib", scale=1024)
    table.ratio("peak memory coordinates vs bare Qt window",
                startup_ratio(samples, "peak_rss_kib", "coordinates", "bare Qt window"),
                goal=1.10)


# --- start-up under Wine ------------------------------------------------------------------------

WINE_STARTUP_TARGETS = (
    ("coordinates.exe", "coordinates.exe"),
    ("bare Win32 window", os.path.join("bench", "bare_win32_window.exe")),
)


def startup_under_wine(root, build, windows_build, table, runs, warmups):
    """coordinates.exe against a bare Win32 window with the same three controls, both under Wine
    on the same display with one Wine server kept up, taking turns round by round."""
    heading = "start-up to a painted window under Wine (Win32 back end), ms"
    exes = [os.path.join(windows_build or "", exe) for _, exe in WINE_STARTUP_TARGETS]
    if not windows_build or not all(map(os.path.isfile, exes)) or not shutil.which("wine"):
        table.heading(heading)
        table.row("bare Win32 window comparison", "NOT MEASURED: no Windows build")
        return
    prefix = os.path.abspath(os.path.join(windows_build, "wineprefix"))
    wine_run = os.path.join(root, "scripts", "wine-run.sh")
    samples = {name: [] for name, _ in WINE_STARTUP_TARGETS}
    with virtual_display() as env:
        server_env = dict(env, WINEPREFIX=prefix)
        try:
            # The prefix made and one server up, with Wine's own background processes, before the
            # first run, so that no run pays for them. Not captured: the server and those
            # processes would hold the pipes open.
            quiet = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL,
                     "stderr": subprocess.DEVNULL}
            subprocess.run([wine_run, prefix, "cmd.exe", "/c", "exit"], env=env, timeout=300,
                           check=True, **quiet)
            subprocess.run(["wineserver", "-p"], env=server_env, timeout=60, **quiet)
            subprocess.run([wine_run, prefix, "cmd.exe", "/c", "exit"], env=env, timeout=300,
                           check=True, **quiet)

            def run_one(exe):
                result = subprocess.run(
                    [os.path.join(build, "bench", "startup_probe"), wine_run, prefix,
                     os.path.join(windows_build, exe)],
                    env=env, capture_output=True, text=True, timeout=60)
                lines = result.stdout.strip().splitlines()
                figures = json.loads(lines[-1]) if lines else {"error": "no output"}
                if result.returncode != 0 or "error" in figures or figures["exit_code"] != 0:
                    raise RuntimeError(f"start-up of {exe} under Wine: {result.stdout.strip()} "
                                       f"{result.stderr}")
                return figures

            for _ in range(warmups):
                for _, exe in WINE_STARTUP_TARGETS:
                    run_one(exe)
            for run in range(runs):
                order = WINE_STARTUP_TARGETS[run % 2:] + WINE_STARTUP_TARGETS[:run % 2]
                for name, exe in order:
                    samples[name].append(run_one(exe))
        finally:
            subprocess.run(["wineserver", "-k"], env=server_env, capture_output=True, timeout=60)

    table.heading(heading)
    for name, _ in WINE_STARTUP_TARGETS:
        table.figure(name, [s["painted_ms"] for s in samples[name]])
    table.ratio("start-up coordinates.exe vs bare Win32 window under Wine",
                startup_ratio(samples, "painted_ms", "coordinates.exe", "bare Win32 window"),
                goal=1.03)


# --- size ---------------------------------------------------------------------------------------

SYSTEM_DLLS = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "imm32.dll", "kernel32.dll",
    "msvcrt.dll", "ntdll.dll", "ole32.dll", "oleaut32.dll", "shell32.dll", "shlwapi.dll",
    "ucrtbase.dll", "user32.dll", "usp10.dll", "uxtheme.dll", "version.dll", "winmm.dll",
}


def is_system_dll(name):
    name = name.lower()
    return name in SYSTEM_DLLS or name.startswith("api-ms-win-")


def stripped_size(path, strip):
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, os.path.basename(path))
        subprocess.run([strip, "-o", copy, path], check=True)
        return os.path.getsize(copy)


def sizes(build, windows_build, table):
    table.heading("size on disk, KiB")
    linux = os.path.join(build, "coordinates")
    table.row("coordinates (Linux), as built", f"{os.path.getsize(linux) / 1024:.1f}")
    table.row("coordinates (Linux), stripped", f"{stripped_size(linux, 'strip') / 1024:.1f}")

    exe = os.path.join(windows_build, "coordinates.exe") if windows_build else ""
    if not exe or not os.path.isfile(exe):
        table.row("coordinates.exe", "NOT MEASURED: no Windows build")
        return
    size = os.path.getsize(exe)
    table.row("coordinates.exe, as built", f"{size / 1024:.1f}")
    strip = "x86_64-w64-mingw32-strip"
    if shutil.which(strip):
        table.row("coordinates.exe, stripped", f"{stripped_size(exe, strip) / 1024:.1f}")
    dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", exe], capture_output=True,
                          text=True, check=True).stdout
    dlls = re.findall(r"DLL Name:\s*(\S+)", dump)
    table.note(f"  coordinates.exe imports: {', '.join(dlls)}")
    foreign = [d for d in dlls if not is_system_dll(d)]
    verdict = "met" if size < 512 * 1024 and not foreign else "MISSED"
    extra = f"; not system DLLs: {', '.join(foreign)}" if foreign else ""
    table.note(f"coordinates.exe under 512 KiB, system DLLs only: {verdict}{extra}")


# --- scale --------------------------------------------------------------------------------------


def scale(build, table, runs, quick):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    program = os.path.join(build, "bench", "scale_bench")
    results = []
    for _ in range(runs):
        out = subprocess.run([program], env=env, capture_output=True, text=True, check=True,
                             timeout=300).stdout
        results.append(json.loads(out))
    presses, block = results[0]["presses"], results[0]["block"]
    table.heading(f"scale: {presses:,} presses in a row, alternating the buttons "
                  "(click on the native button + repaint)")
    if quick or not shutil.which("valgrind"):
        table.row("instructions per press", "NOT MEASURED: " +
                  ("--quick" if quick else "no valgrind"))
    else:
        # The two presses ending the first thousand, and the two ending the tenth.
        first, last = "PressesEndingTheFirstThousand", "PressesEndingTheTenthThousand"
        counts = callgrind_inclusive([program], [first, last], env, timeout=900)
        table.row(f"instructions per press, presses {block - 1:,}-{block:,}",
                  f"{counts[first] / 2:,.0f}")
        table.row(f"instructions per press, presses {presses - 1:,}-{presses:,}",
                  f"{counts[last] / 2:,.0f}")
        ratio = counts[last] / counts[first]
        verdict = "met" if abs(ratio - 1) <= 0.005 else "MISSED"
        table.note(f"scale instructions per press, {presses:,}th vs {block:,}th: {ratio:.4f}  "
                   f"(goal 1.000 \u00b1 0.005: {verdict})")
    table.figure("heap in use after the first thousand, KiB", [r["heap_kib"][0] for r in results])
    table.figure("heap in use after the last thousand, KiB", [r["heap_kib"][-1] for r in results])
    table.figure("resident set after the last thousand, MiB",
                 [r["rss_kib"][-1] / 1024 for r in results])
    # A leak costs at least one heap block (16 bytes or more) per leaking press.
    growth = statistics.median((r["heap_kib"][-1] - r["heap_kib"][0]) * 1024 for r in results)
    per_press = growth / (presses - block)
    verdict = "met" if per_press < 1 else "MISSED"
    table.note(f"scale heap growth over the last {presses - block:,} presses: "
               f"{growth / 1024:+.1f} KiB, {per_press:.2f} bytes per press "
               f"(goal: under 1 byte per press: {verdict})")


# --- machine ------------------------------------------------------------------------------------


def machine(context):
    cpu = "unknown CPU"
    with contextlib.suppress(OSError), open("/proc/cpuinfo", encoding="utf-8") as f:
        for line in f:
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    return (f"Machine: {os.cpu_count()} \u00d7 {cpu}, Linux {platform.release()}, "
            f"{context.get('toolkit', '?')}, font {context.get('font', '?')}, "
            f"load average {os.getloadavg()[0]:.1f} at the end")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True, help="the bench build directory")
    parser.add_argument("--windows-build", help="a Windows build directory, if there is one")
    parser.add_argument("--runs", type=int, default=50, help="rounds of start-up runs")
    parser.add_argument("--wine-runs", type=int, default=30,
                        help="rounds of start-up runs under Wine")
    parser.add_argument("--quick", action="store_true", help="a short smoke run (seconds)")
    args = parser.parse_args()

    quick = args.quick
    table = Table()
    context = press_to_picture(args.build, table, repetitions=3 if quick else 20,
                               seconds=0.02 if quick else 0.2)
    press_instructions(args.build, table, presses=5 if quick else 50)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    press_to_picture_gdi(root, args.windows_build, table, repetitions=2 if quick else 10,
                         seconds=0.05 if quick else 0.2)
    startup_and_memory(args.build, table, runs=2 if quick else args.runs,
                       warmups=1 if quick else 2)
    startup_under_wine(root, args.build, args.windows_build, table,
                       runs=2 if quick else args.wine_runs, warmups=1 if quick else 2)
    sizes(args.build, args.windows_build, table)
    scale(args.build, table, runs=1 if quick else 3, quick=quick)
    table.heading(machine(context))
    table.print()
    return 0


if __name__ == "__main__":
    sys.exit(main())
