#!/usr/bin/env python3
"""Start-up of the programs beside a minimal Qt Widgets window.

On an X server of its own (Xvfb, no window manager) the script starts each
program and the minimal window of bench/minimal_window alternately, RUNS
times each, and takes the time from starting the process to its first
top-level window shown on the screen: every one of them writes
"vyx-first-window <monotonic ns>" when VYX_FIRST_WINDOW_STAMP is set
(platform/ui/first_window_stamp.h). It prints the medians, the ratio of
each program to the minimal window (goal: at most 1.1) and the shared
libraries each had mapped at that moment, with the load average.

    bench/startup.py [--build build] [--runs 10] [PROGRAM ...]

PROGRAM is runeval, cartolin, beastglass or virivaro (default: all four).
The programs run on a fresh profile and installed folder of the script's
own, filled with the build's sample data, removed at the end.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

STAMP = "vyx-first-window "
HEAVY = ("libQt6PrintSupport", "libQt6Multimedia")


def start_x_server():
    """An Xvfb on a free display; returns (process, display)."""
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        sys.exit("Xvfb did not start.")
    return server, ":" + number


def mapped_libraries(pid):
    names = set()
    try:
        with open(f"/proc/{pid}/maps") as maps:
            for line in maps:
                path = line.split()[-1]
                if ".so" in os.path.basename(path):
                    names.add(os.path.basename(path))
    except OSError:
        pass
    return names


def first_window(command, env, timeout=60):
    """Milliseconds from the start to the first window, and the libraries
    mapped then."""
    begun = time.monotonic_ns()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    deadline = time.monotonic() + timeout
    try:
        for line in process.stderr:
            if line.startswith(STAMP):
                shown = int(line[len(STAMP):])
                return (shown - begun) / 1e6, mapped_libraries(process.pid)
            if time.monotonic() > deadline:
                break
        sys.exit(f"{command[0]} showed no window (or VYX_FIRST_WINDOW_STAMP is not honoured).")
    finally:
        process.kill()
        process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("programs", nargs="*",
                        default=["runeval", "cartolin", "beastglass", "virivaro"])
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    minimal = [os.path.join(build, "bench", "minimal_window")]
    monster = os.path.join(build, "sample", "CD", "Samples", "Cinder Newt.mon")
    arguments = {"beastglass": [monster]}

    home = tempfile.mkdtemp(prefix="vyx-startup-")
    server = None
    try:
        env = dict(os.environ)
        env.update(XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"),
                   VYX_FIRST_WINDOW_STAMP="1", VYX_SOUND="off")
        env.pop("VYX_PROFILE_DIR", None)
        env.pop("QT_QPA_PLATFORM", None)
        root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        subprocess.run([os.path.join(root, "scripts", "install-sample"), build,
                        os.path.join(home, "data", "VYX", "Install")],
                       env=env, check=True, stdout=subprocess.DEVNULL)
        server, env["DISPLAY"] = start_x_server()

        before = os.getloadavg()
        times = {name: [] for name in options.programs}
        yardsticks = {name: [] for name in options.programs}
        libraries = {}
        first_window(minimal, env)  # the system's caches warm for both alike
        for name in options.programs:
            command = [os.path.join(build, "bin", name)] + arguments.get(name, [])
            first_window(command, env)
            for _ in range(options.runs):
                yardstick, minimal_libraries = first_window(minimal, env)
                yardsticks[name].append(yardstick)
                figure, libraries[name] = first_window(command, env)
                times[name].append(figure)
        libraries["minimal window"] = minimal_libraries
        after = os.getloadavg()
    finally:
        if server:
            server.kill()
            server.wait()
        shutil.rmtree(home, ignore_errors=True)

    print(f"First window shown, median of {options.runs} runs each, alternating "
          f"(load average {before[0]:.1f} before, {after[0]:.1f} after, "
          f"{os.cpu_count()} processors)")
    print(f"{'program':<12} {'median':>9} {'minimal':>9} {'ratio':>6}  {'libraries':>9}  goal <= 1.1x")
    for name in options.programs:
        figure = statistics.median(times[name])
        yardstick = statistics.median(yardsticks[name])
        ratio = figure / yardstick
        heavy = sorted(lib for lib in libraries[name] if lib.startswith(HEAVY))
        print(f"{name:<12} {figure:7.1f}ms {yardstick:7.1f}ms {ratio:5.2f}x  "
              f"{len(libraries[name]):9d}  {'met' if ratio <= 1.1 else 'NOT met'}"
              + (f"  (loads {', '.join(heavy)})" if heavy else ""))
    print(f"{'minimal':<12} {'':9} {'':9} {'':6}  {len(libraries['minimal window']):9d}")


if __name__ == "__main__":
    main()
