#!/usr/bin/env python3
"""Start-up of the programs beside a minimal Qt Widgets window.

On an X server of its own (Xvfb, no window manager) the script starts each
program and its yardsticks of bench/minimal_window in turn, RUNS times each,
and takes the time from starting the process to the end of its first
top-level window's first paint, what the user first sees: every one of them
writes "vyx-first-window <monotonic ns>" then when VYX_FIRST_WINDOW_STAMP is
set (platform/diagnostics/first_window_stamp.h); the programs run are their
diagnostic builds (build/diag), since the shipped ones carry no stamp. Each
program is held against the minimal window that shows what its first window
shows (goal: at most 1.1 times it): Cartolin, Beastglass and Virivaro
against the minimal window with a line of text ("--text"; every program's
first window starts the font system), Runeval, whose first window is its
title picture over the whole screen, against a frameless window as large as
the screen showing the same picture ("--picture"). The plain minimal window
is printed beside them. It prints the medians, the ratios and the shared
libraries each had mapped at that moment, with the load average, and beside
them the processor time each process ran until then, which a busy machine
disturbs less than the wall time. With --instructions it also counts the
instructions each process runs to its first paint under valgrind (callgrind,
the process ending at its stamp through VYX_FIRST_WINDOW_EXIT): a figure no
load on the machine changes, beside its yardstick's.

    bench/startup.py [--build build] [--runs 10] [--instructions] [PROGRAM ...]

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


def processor_ms(pid):
    """The processor time all threads of the process have run so far."""
    total = 0
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
                total += int(stat.read().split()[0])
    except OSError:
        pass
    return total / 1e6


def page_faults(pid):
    """The page faults (minor and major) the process has taken so far."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return int(fields[7]) + int(fields[9])
    except (OSError, IndexError, ValueError):
        return 0


def first_window(command, env, timeout=60):
    """Milliseconds from the start to the first window, the processor time
    it took, the page faults it took, and the libraries mapped then."""
    begun = time.monotonic_ns()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    deadline = time.monotonic() + timeout
    try:
        for line in process.stderr:
            if line.startswith(STAMP):
                shown = int(line[len(STAMP):])
                return ((shown - begun) / 1e6, processor_ms(process.pid),
                        page_faults(process.pid), mapped_libraries(process.pid))
            if time.monotonic() > deadline:
                break
        sys.exit(f"{command[0]} showed no window (or VYX_FIRST_WINDOW_STAMP is not honoured).")
    finally:
        process.kill()
        process.wait()


def instructions(command, env, timeout=300):
    """Instructions (millions) the process ran to its first window, counted
    by valgrind; None when valgrind is missing."""
    if not shutil.which("valgrind"):
        return None
    process = subprocess.Popen(
        ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + command,
        env=dict(env, VYX_FIRST_WINDOW_EXIT="1"), stdout=subprocess.DEVNULL,
        stderr=subprocess.PIPE, text=True)
    try:
        _, errors = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        sys.exit(f"{command[0]} showed no window under valgrind.")
    # Children forked before they run another program report under their own
    # process number; the program's own count is under valgrind's.
    mark = f"=={process.pid}== Collected : "
    for line in errors.splitlines():
        if line.startswith(mark):
            return int(line[len(mark):]) / 1e6
    sys.exit(f"valgrind counted nothing for {command[0]}.")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--instructions", action="store_true",
                        help="count the instructions to the first window under valgrind")
    parser.add_argument("programs", nargs="*",
                        default=["runeval", "cartolin", "beastglass", "virivaro"])
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    minimal = [os.path.join(build, "bench", "minimal_window")]
    monster = os.path.join(build, "sample", "CD", "Samples", "Cinder Newt.mon")
    arguments = {"beastglass": [monster]}

    def program(name):
        # The diagnostic build: the shipped program carries no stamp.
        return [os.path.join(build, "diag", name)] + arguments.get(name, [])

    title = os.path.join(build, "sample", "CD", "Bitmaps", "Title.bmp")
    yardsticks = {"runeval": minimal + ["--picture", title]}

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
        # name -> {"program" / "minimal" / "yardstick": [(wall, processor, faults), ...]}
        runs = {name: {"program": [], "minimal": [], "yardstick": []}
                for name in options.programs}
        libraries = {}
        first_window(minimal + ["--text"], env)  # the system's caches warm for all alike
        for name in options.programs:
            commands = {"minimal": minimal,
                        "yardstick": yardsticks.get(name, minimal + ["--text"]),
                        "program": program(name)}
            first_window(commands["program"], env)
            for _ in range(options.runs):
                for kind, command in commands.items():
                    wall, processor, faults, mapped = first_window(command, env)
                    runs[name][kind].append((wall, processor, faults))
                    libraries[name if kind == "program" else kind] = mapped
            libraries[name + " yardstick"] = libraries.pop("yardstick")
        after = os.getloadavg()
        counted = {}
        if options.instructions:
            for name in options.programs:
                counted[name + " yardstick"] = instructions(
                    yardsticks.get(name, minimal + ["--text"]), env)
                counted[name] = instructions(program(name), env)
    finally:
        if server:
            server.kill()
            server.wait()
        shutil.rmtree(home, ignore_errors=True)

    def median(name, kind, column):
        return statistics.median(run[column] for run in runs[name][kind])

    print(f"First paint finished, median of {options.runs} runs each, in turn "
          f"(load average {before[0]:.1f} before, {after[0]:.1f} after, "
          f"{os.cpu_count()} processors)")
    print("wall: from the start to the end of the first paint; processor: the time the "
          "process ran until then; faults: the page faults it took until then; yardstick: the minimal window with text (Runeval: with "
          "its title picture over the screen)")
    print(f"{'program':<11} {'wall':>7} {'yardstick':>9} {'ratio':>6} {'goal 1.1x':<9} "
          f"{'minimal':>8} | {'processor':>9} {'yardstick':>9} {'ratio':>6} | "
          f"{'faults':>6} {'yardstick':>9} | libraries")
    for name in options.programs:
        wall, processor = median(name, "program", 0), median(name, "program", 1)
        yard, yard_processor = median(name, "yardstick", 0), median(name, "yardstick", 1)
        plain = median(name, "minimal", 0)
        faults, yard_faults = median(name, "program", 2), median(name, "yardstick", 2)
        heavy = sorted(lib for lib in libraries[name] if lib.startswith(HEAVY))
        print(f"{name:<11} {wall:5.1f}ms {yard:7.1f}ms {wall / yard:5.2f}x "
              f"{'met' if wall / yard <= 1.1 else 'NOT met':<9} {plain:6.1f}ms | "
              f"{processor:7.1f}ms {yard_processor:7.1f}ms {processor / yard_processor:5.2f}x | "
              f"{faults:6.0f} {yard_faults:9.0f} | {len(libraries[name])}" + (f" (loads {', '.join(heavy)})" if heavy else ""))
    if not counted:
        return
    if any(figure is None for figure in counted.values()):
        print("instructions: valgrind is not installed")
        return
    print("instructions to the end of the first paint (valgrind), beside the yardstick's:")
    for name in options.programs:
        ratio = counted[name] / counted[name + " yardstick"]
        print(f"{name:<11} {counted[name]:6.1f} M  {counted[name + ' yardstick']:6.1f} M  "
              f"{ratio:5.2f}x {'met' if ratio <= 1.1 else 'NOT met'}")

if __name__ == "__main__":
    main()
