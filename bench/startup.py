#!/usr/bin/env python3
"""Start-up of the programs beside a minimal Qt Widgets window.

On an X server of its own (Xvfb, no window manager) the script starts each
program and the minimal window of bench/minimal_window in turn, RUNS times
each, and takes the time from starting the process to its first top-level
window shown on the screen: every one of them writes
"vyx-first-window <monotonic ns>" when VYX_FIRST_WINDOW_STAMP is set
(platform/ui/first_window_stamp.h). It prints the medians, the ratio of
each program to the minimal window (goal: at most 1.1) and the shared
libraries each had mapped at that moment, with the load average, and beside
them the processor time each process ran until then, which a busy machine
disturbs less than the wall time. A second
yardstick, the minimal window with a line of text ("--text"), shows what
starting the font system adds, which every program's first window needs.
With --instructions it also counts the instructions each process runs to
its first window under valgrind (callgrind, the process ending at its
stamp through VYX_FIRST_WINDOW_EXIT): a figure no load on the machine
changes, beside the minimal window with text.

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


def first_window(command, env, timeout=60):
    """Milliseconds from the start to the first window, the processor time
    it took, and the libraries mapped then."""
    begun = time.monotonic_ns()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    deadline = time.monotonic() + timeout
    try:
        for line in process.stderr:
            if line.startswith(STAMP):
                shown = int(line[len(STAMP):])
                return ((shown - begun) / 1e6, processor_ms(process.pid),
                        mapped_libraries(process.pid))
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
        # name -> {"program" / "minimal" / "text": [(wall, processor), ...]}
        runs = {name: {"program": [], "minimal": [], "text": []} for name in options.programs}
        libraries = {}
        first_window(minimal + ["--text"], env)  # the system's caches warm for all alike
        for name in options.programs:
            commands = {"minimal": minimal, "text": minimal + ["--text"],
                        "program": [os.path.join(build, "bin", name)] + arguments.get(name, [])}
            first_window(commands["program"], env)
            for _ in range(options.runs):
                for kind, command in commands.items():
                    wall, processor, mapped = first_window(command, env)
                    runs[name][kind].append((wall, processor))
                    libraries[name if kind == "program" else kind] = mapped
        after = os.getloadavg()
        counted = {}
        if options.instructions:
            counted["text"] = instructions(minimal + ["--text"], env)
            for name in options.programs:
                counted[name] = instructions(
                    [os.path.join(build, "bin", name)] + arguments.get(name, []), env)
    finally:
        if server:
            server.kill()
            server.wait()
        shutil.rmtree(home, ignore_errors=True)

    def median(name, kind, column):
        return statistics.median(run[column] for run in runs[name][kind])

    print(f"First window shown, median of {options.runs} runs each, in turn "
          f"(load average {before[0]:.1f} before, {after[0]:.1f} after, "
          f"{os.cpu_count()} processors)")
    print("wall: from the start to the first window; processor: the time the process ran until then")
    print(f"{'program':<11} {'wall':>7} {'minimal':>8} {'ratio':>6} {'goal 1.1x':<9} "
          f"{'text':>7} {'ratio':>6} | {'processor':>9} {'minimal':>8} {'ratio':>6} "
          f"{'text':>7} {'ratio':>6} | libraries")
    for name in options.programs:
        wall, processor = median(name, "program", 0), median(name, "program", 1)
        plain, plain_processor = median(name, "minimal", 0), median(name, "minimal", 1)
        text, text_processor = median(name, "text", 0), median(name, "text", 1)
        heavy = sorted(lib for lib in libraries[name] if lib.startswith(HEAVY))
        print(f"{name:<11} {wall:5.1f}ms {plain:6.1f}ms {wall / plain:5.2f}x "
              f"{'met' if wall / plain <= 1.1 else 'NOT met':<9} {text:5.1f}ms {wall / text:5.2f}x | "
              f"{processor:7.1f}ms {plain_processor:6.1f}ms {processor / plain_processor:5.2f}x "
              f"{text_processor:5.1f}ms {processor / text_processor:5.2f}x | "
              f"{len(libraries[name])}" + (f" (loads {', '.join(heavy)})" if heavy else ""))
    print(f"minimal window: {len(libraries['minimal'])} libraries, with text: "
          f"{len(libraries['text'])}")
    if counted.get("text") is None:
        if options.instructions:
            print("instructions: valgrind is not installed")
        return
    print(f"instructions to the first window (valgrind), the minimal window with text: "
          f"{counted['text']:.1f} M")
    for name in options.programs:
        print(f"{name:<11} {counted[name]:6.1f} M  {counted[name] / counted['text']:5.2f}x "
              f"{'met' if counted[name] / counted['text'] <= 1.1 else 'NOT met'}")


if __name__ == "__main__":
    main()
