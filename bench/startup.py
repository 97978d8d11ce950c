#!/usr/bin/env python3
"""Start-up of the programs beside their yardsticks.

On an X server of its own (Xvfb at 1024x768, no window manager) the script
starts each program and its yardstick in turn, RUNS times each, and takes
the time from starting the process to the end of its first top-level
window's first paint, what the user first sees (each process starts once the
X server has destroyed the windows of the one before, and the program and its
yardstick take turns going first, so that neither is charged with the
other's going): every one of them writes
"vyx-first-window <monotonic ns>" then when VYX_FIRST_WINDOW_STAMP is set
(platform/diagnostics/first_window_stamp.h); the programs run are their
diagnostic builds (build/diag), since the shipped ones carry no stamp.

Each program's yardstick (bench/startup_yardsticks) is a plain Qt Widgets
program showing what the program's first window shows: Runeval's title
picture over the whole screen; Cartolin's menu bar, bars, combo boxes and
maximised map window over a scrolled area of tiles; Beastglass's monster
sheet in its three faces and sizes; Virivaro's list of books beside its
empty reading pane. Goal: each program at most 1.1 times its yardstick, by
instructions and, on a quiet machine, by wall time.

It prints the medians of the wall time, of the processor time each process
ran until then (which a busy machine disturbs less) and of the page faults
it took, with the load average before and after. With --instructions it
also counts the instructions each process runs to its first paint under
valgrind (callgrind, the process ending at its stamp through
VYX_FIRST_WINDOW_EXIT): a figure no load on the machine changes. --json
FILE writes the figures for bench/benchmark_table.py.

A process is waited for as long as it takes to show its window (a busy
machine may take long), up to --limit seconds (default 600): reaching the
limit, or a process ending without a window, ends the script with a message
saying which.

    bench/startup.py [--build build] [--runs 10] [--instructions] [--limit 600]
                     [--json FILE] [PROGRAM ...]

PROGRAM is runeval, cartolin, beastglass or virivaro (default: all four).
The programs run on a fresh profile and installed folder of the script's
own, filled with the build's sample data, removed at the end.
"""
import argparse
import ctypes
import json
import os
import queue
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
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


class XServer:
    """A connection to the X server the programs run on, to learn when it has
    done with a process that ended: the server destroys a client's windows
    when it reads the closed connection, work that would otherwise fall on
    the next process's start and be counted against it."""

    def __init__(self, display):
        xcb = ctypes.CDLL("libxcb.so.1")

        class RootsIterator(ctypes.Structure):
            _fields_ = [("data", ctypes.c_void_p), ("rem", ctypes.c_int), ("index", ctypes.c_int)]

        xcb.xcb_connect.restype = ctypes.c_void_p
        xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
        xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
        xcb.xcb_get_setup.restype = ctypes.c_void_p
        xcb.xcb_get_setup.argtypes = [ctypes.c_void_p]
        xcb.xcb_setup_roots_iterator.restype = RootsIterator
        xcb.xcb_setup_roots_iterator.argtypes = [ctypes.c_void_p]
        xcb.xcb_query_tree.restype = ctypes.c_uint
        xcb.xcb_query_tree.argtypes = [ctypes.c_void_p, ctypes.c_uint32]
        xcb.xcb_query_tree_reply.restype = ctypes.c_void_p
        xcb.xcb_query_tree_reply.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_void_p]
        xcb.xcb_disconnect.argtypes = [ctypes.c_void_p]
        self.xcb = xcb
        self.free = ctypes.CDLL(None).free
        self.free.argtypes = [ctypes.c_void_p]
        self.connection = xcb.xcb_connect(display.encode(), None)
        if xcb.xcb_connection_has_error(self.connection):
            sys.exit(f"Could not connect to the X server on {display}.")
        screen = xcb.xcb_setup_roots_iterator(xcb.xcb_get_setup(self.connection)).data
        self.root = ctypes.c_uint32.from_address(screen).value  # xcb_screen_t's first field
        self.idle_windows = self.top_level_windows()

    def top_level_windows(self):
        reply = self.xcb.xcb_query_tree_reply(
            self.connection, self.xcb.xcb_query_tree(self.connection, self.root), None)
        if not reply:
            sys.exit("The X server did not answer.")
        count = ctypes.c_uint16.from_address(reply + 16).value  # children_len
        self.free(reply)
        return count

    def wait_until_idle(self, limit):
        """Until the windows of the processes that ended are gone."""
        deadline = time.monotonic() + limit
        while self.top_level_windows() > self.idle_windows:
            if time.monotonic() > deadline:
                raise NoWindow(f"left windows on the X server for {limit:g} s after it ended")
            time.sleep(0.001)

    def close(self):
        self.xcb.xcb_disconnect(self.connection)


class NoWindow(Exception):
    """A process showed no window: it ended first, or the limit was reached."""


def stamp_of(process, limit):
    """The stamp's time the process wrote to its standard error, waiting as
    long as it takes up to `limit` seconds. Raises NoWindow, saying why."""
    lines = queue.Queue()

    def read():
        for line in process.stderr:
            lines.put(line)
        lines.put(None)

    threading.Thread(target=read, daemon=True).start()
    deadline = time.monotonic() + limit
    said = []
    while True:
        try:
            line = lines.get(timeout=max(0.0, deadline - time.monotonic()))
        except queue.Empty:
            raise NoWindow(f"showed no window within {limit:g} s (the limit; --limit sets it)")
        if line is None:
            status = process.wait()
            last = "".join(said[-5:]).strip()
            raise NoWindow(f"ended (status {status}) without showing a window"
                           + (f"; it said:\n{last}" if last else ""))
        if line.startswith(STAMP):
            return int(line[len(STAMP):])
        said.append(line)


def first_window(command, env, limit, server):
    """Milliseconds from the start to the first window, the processor time
    it took, the page faults it took, and the libraries mapped then. Starts
    once the X server has done with the process before."""
    server.wait_until_idle(limit)
    begun = time.monotonic_ns()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    try:
        shown = stamp_of(process, limit)
        return ((shown - begun) / 1e6, processor_ms(process.pid),
                page_faults(process.pid), mapped_libraries(process.pid))
    finally:
        process.kill()
        process.wait()


def instructions(command, env, limit):
    """Instructions (millions) the process ran to its first window, counted
    by valgrind; None when valgrind is missing."""
    if not shutil.which("valgrind"):
        return None
    process = subprocess.Popen(
        ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + command,
        env=dict(env, VYX_FIRST_WINDOW_EXIT="1"), stdout=subprocess.DEVNULL,
        stderr=subprocess.PIPE, text=True)
    try:
        _, errors = process.communicate(timeout=limit)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise NoWindow(f"showed no window under valgrind within {limit:g} s "
                       "(the limit; --limit sets it)")
    # Children forked before they run another program report under their own
    # process number; the program's own count is under valgrind's.
    mark = f"=={process.pid}== Collected : "
    for line in errors.splitlines():
        if line.startswith(mark):
            return int(line[len(mark):]) / 1e6
    raise NoWindow("was counted by valgrind to no first window")


def yardstick_commands(build):
    """Each program's yardstick: a plain Qt Widgets program showing what
    the program's first window shows, with the pictures it reads."""
    bitmaps = os.path.join(build, "sample", "CD", "Bitmaps")

    def yardstick(name, *arguments):
        return [os.path.join(build, "bench", f"{name}_yardstick"), *arguments]

    return {"runeval": yardstick("runeval", os.path.join(bitmaps, "Title.bmp")),
            "cartolin": yardstick("cartolin", os.path.join(bitmaps, "map", "Icons",
                                                           "steppe.BMP")),
            "beastglass": yardstick("beastglass"),
            "virivaro": yardstick("virivaro")}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--instructions", action="store_true",
                        help="count the instructions to the first window under valgrind")
    parser.add_argument("--limit", type=float, default=600,
                        help="seconds a process may take to show its window")
    parser.add_argument("--json", help="write the figures to this file")
    parser.add_argument("programs", nargs="*",
                        default=["runeval", "cartolin", "beastglass", "virivaro"])
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    monster = os.path.join(build, "sample", "CD", "Samples", "Cinder Newt.mon")
    arguments = {"beastglass": [monster]}

    def program(name):
        # The diagnostic build: the shipped program carries no stamp.
        return [os.path.join(build, "diag", name)] + arguments.get(name, [])

    yardsticks = yardstick_commands(build)
    home = tempfile.mkdtemp(prefix="vyx-startup-")
    server = display = None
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
        display = XServer(env["DISPLAY"])

        before = os.getloadavg()
        # name -> {"program" / "yardstick": [(wall, processor, faults), ...]}
        runs = {name: {"program": [], "yardstick": []} for name in options.programs}
        libraries = {}
        counted = {}
        current = None
        try:
            for name in options.programs:
                commands = {"yardstick": yardsticks[name], "program": program(name)}
                for kind, command in commands.items():  # the system's caches warm for both
                    current = command[0]
                    first_window(command, env, options.limit, display)
                for run in range(options.runs):
                    # Each first in turn: neither always follows the other.
                    for kind in ("yardstick", "program")[:: 1 if run % 2 else -1]:
                        command = commands[kind]
                        current = command[0]
                        wall, processor, faults, mapped = first_window(command, env,
                                                                       options.limit, display)
                        runs[name][kind].append((wall, processor, faults))
                        libraries[name if kind == "program" else name + " yardstick"] = mapped
            after = os.getloadavg()
            if options.instructions:
                for name in options.programs:
                    current = yardsticks[name][0]
                    counted[name + " yardstick"] = instructions(yardsticks[name], env,
                                                                options.limit)
                    current = program(name)[0]
                    counted[name] = instructions(program(name), env, options.limit)
        except NoWindow as why:
            sys.exit(f"{os.path.basename(current)} {why}")
    finally:
        if display:
            display.close()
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
          "process ran until then; faults: the page faults it took until then; yardstick: "
          "the plain Qt Widgets program showing the same first window")
    print(f"{'program':<11} {'wall':>7} {'yardstick':>9} {'ratio':>6} {'goal 1.1x':<9} | "
          f"{'processor':>9} {'yardstick':>9} {'ratio':>6} | "
          f"{'faults':>6} {'yardstick':>9} | libraries")
    figures = {}
    for name in options.programs:
        wall, processor = median(name, "program", 0), median(name, "program", 1)
        yard, yard_processor = median(name, "yardstick", 0), median(name, "yardstick", 1)
        faults, yard_faults = median(name, "program", 2), median(name, "yardstick", 2)
        heavy = sorted(lib for lib in libraries[name] if lib.startswith(HEAVY))
        print(f"{name:<11} {wall:5.1f}ms {yard:7.1f}ms {wall / yard:5.2f}x "
              f"{'met' if wall / yard <= 1.1 else 'NOT met':<9} | "
              f"{processor:7.1f}ms {yard_processor:7.1f}ms {processor / yard_processor:5.2f}x | "
              f"{faults:6.0f} {yard_faults:9.0f} | {len(libraries[name])}"
              f" ({len(libraries[name + ' yardstick'])})"
              + (f" (loads {', '.join(heavy)})" if heavy else ""))
        figures[name] = {"wall_ms": wall, "yardstick_wall_ms": yard,
                         "processor_ms": processor, "yardstick_processor_ms": yard_processor,
                         "faults": faults, "yardstick_faults": yard_faults}
    if counted and all(figure is not None for figure in counted.values()):
        print("instructions to the end of the first paint (valgrind), beside the yardstick's:")
        for name in options.programs:
            ratio = counted[name] / counted[name + " yardstick"]
            print(f"{name:<11} {counted[name]:6.1f} M  {counted[name + ' yardstick']:6.1f} M  "
                  f"{ratio:5.2f}x {'met' if ratio <= 1.1 else 'NOT met'}")
            figures[name].update(instructions_m=counted[name],
                                 yardstick_instructions_m=counted[name + " yardstick"])
    elif counted:
        print("instructions: valgrind is not installed")
    if options.json:
        with open(options.json, "w", encoding="utf-8") as out:
            json.dump({"runs": options.runs, "load_before": before[0], "load_after": after[0],
                       "programs": figures}, out, indent=1)


if __name__ == "__main__":
    main()
