#!/usr/bin/env python3
"""Runs the benchmark program with five repetitions of every benchmark and
prints the table of docs/benchmarks.md: each figure (the median of the five,
by wall time) beside its goal and, where the goal is a ratio, its yardstick
measured in the same run, with the load average before and after and the
one-minute load sampled all through the run. Every goal is a row: a goal
whose benchmark (or yardstick) is missing from the run says so.

After the benchmark program it runs bench/startup.py (with --instructions)
on the same build: each program's start-up to its first paint beside its
plain Qt Widgets yardstick, by instructions and by wall time, is a row too.
With --filter the start-up is left out (its rows say so).

    bench/benchmark_table.py [build/bench/vyx_bench] [--filter REGEX]
    bench/benchmark_table.py --report REPORT.json [--startup-report STARTUP.json]
        (the table of a saved run; STARTUP.json is what startup.py --json writes)
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

MISSING = "missing from the run"


def ms(entry):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
    return entry["real_time"] * scale


def rate(entry):
    return entry.get("items_per_second")


def plain_name(run_name):
    """A benchmark's name without the timing suffix Google Benchmark adds."""
    return run_name.replace("/real_time", "").replace("/manual_time", "")


def medians_of(report):
    return {plain_name(e["run_name"]): e for e in report["benchmarks"]
            if e.get("aggregate_name") == "median"}


class Table:
    """The rows of the table, one per goal, in the order they are asked for."""

    def __init__(self, medians):
        self.medians = medians
        self.rows = []

    def get(self, name):
        return self.medians.get(plain_name(name))

    def first_starting(self, prefix):
        return next((self.medians[n] for n in self.medians if n.startswith(prefix)), None)

    def row(self, name, figure, goal, yardstick="", verdict=None):
        self.rows.append((name, figure, goal, yardstick,
                          "" if verdict is None else ("met" if verdict else "NOT met")))

    def missing(self, name, goal, yardstick=""):
        self.rows.append((name, MISSING, goal, yardstick, "NOT met" if goal else ""))

    def figure(self, name):
        e = self.get(name)
        if e:
            self.row(name, f"{ms(e):.3f} ms", "")
        else:
            self.missing(name, "")

    def at_most(self, name, limit, label="ms"):
        e, goal = self.get(name), f"<= {limit} {label}"
        if e:
            self.row(name, f"{ms(e):.2f} ms", goal, "", ms(e) <= limit)
        else:
            self.missing(name, goal)

    def ratio(self, name, yard, limit, beside=None, memory=False):
        e, y, goal = self.get(name), self.get(yard), f"<= {limit}x {plain_name(yard)}"
        if not e:
            self.missing(plain_name(name), goal)
        elif not y:
            self.missing(plain_name(name), goal, f"{plain_name(yard)} {MISSING}")
        else:
            r = ms(e) / ms(y)
            figure = f"{ms(e):.3f} ms"
            b = self.get(beside) if beside else None
            if beside:
                figure += f" ({plain_name(beside)} {ms(b):.3f} ms)" if b else \
                    f" ({plain_name(beside)} {MISSING})"
            if memory and "bytes_per_object" in e:
                figure += f"; heap {e['bytes_per_object']:.0f} bytes an object"
            self.row(plain_name(name), figure, goal, f"{ms(y):.3f} ms ({r:.2f}x)", r <= limit)

    def counted_ratio(self, name, e, goal, counters, limit, figure):
        """A row whose yardstick the benchmark measured beside it, taking
        turns: `counters` names its ratio and the yardstick's milliseconds,
        and how many decimals they are shown with."""
        ratio, yard, decimals = counters
        if e and ratio in e:
            r = e[ratio]
            self.row(name, figure(e), goal, f"{e[yard]:.{decimals}f} ms ({r:.2f}x)", r <= limit)
        else:
            self.missing(name, goal)

    def at_least_rate(self, name, limit):
        e, goal = self.get(name), f">= {limit:,}/s (wall time)"
        if e and rate(e):
            self.row(name, f"{rate(e):,.0f}/s", goal, "", rate(e) >= limit)
        else:
            self.missing(name, goal)


def goal_rows(medians):
    """The table's rows for the medians of one run, every goal a row."""
    t = Table(medians)
    # Records and storage.
    t.at_most("BM_IndexLoadOf10000", 5)
    t.at_most("BM_FirstIndexOpenInAFreshProcessOf10000", 5)
    t.at_most("BM_FirstLookUpAmong100000OfOneName/iterations:20", 50)
    for entries in ("10000", "100000"):
        t.counted_ratio(f"BM_ThousandAdditionsInARow (into {int(entries):,})",
                        t.first_starting(f"BM_ThousandAdditionsInARow/{entries}/"),
                        "<= 1.5x the plain POSIX loop of index rewrites",
                        ("per_plain_loop", "plain_loop_ms", 0), 1.5, lambda e: f"{ms(e):.0f} ms")
    # A list over a store: the store opened and its entries made into lines,
    # beside the store opened alone; the list box's own work is shown.
    for entries in ("1000", "10000"):
        t.counted_ratio(f"BM_StoreListFilled ({int(entries):,} records of 55 KB)",
                        t.get(f"BM_StoreListFilled/{entries}"),
                        "<= 2x the store opened alone (its index read)",
                        ("per_index_read", "index_read_ms", 3), 2,
                        lambda e: f"{ms(e):.3f} ms (list box {e['list_box_ms']:.1f} ms)")
    for name in ("BM_DataStoreOf10000", "BM_FindIn10000", "BM_SaveFullCharacter",
                 "BM_LoadFullCharacter", "BM_SaveFullCharacterToFile",
                 "BM_LoadFullCharacterFromFile"):
        t.figure(name)
    t.ratio("BM_ArchiveWrite", "BM_ArchiveRead", 1.5)
    e, goal = t.get("BM_ArchiveWriteToFile"), \
        "<= 1.5x the plain fwrite of the same bytes, each just before it"
    if e and "per_plain_write" in e:
        r = e["per_plain_write"]
        t.row("BM_ArchiveWriteToFile", f"{ms(e):.3f} ms", goal,
              f"{e['plain_write_ms']:.3f} ms ({r:.2f}x)", r <= 1.5)
    else:
        t.missing("BM_ArchiveWriteToFile", goal)
    # The update sheet's spell page.
    for name in ("BM_UpdateSpellPageRefresh", "BM_UpdateNextToTheSpellPage"):
        for count in (0, 200, 1000):
            t.at_most(f"{name}/custom:{count}", 8)
    # The book reader.
    t.at_most("BM_LargestBookChosenInTheList", 500)
    books = sorted(n for n in medians if n.startswith("BM_BookReadAndLaidOut/"))
    for name in books:
        t.at_most(name, 500)
    if not books:
        t.missing("BM_BookReadAndLaidOut", "<= 500 ms")
    t.at_most("BM_OneParagraphBookReadAndLaidOut", 1000)
    t.at_most("BM_OneParagraphBookShown", 1000)
    t.at_most("BM_OneParagraphBookFirstPageShown", 1000)
    # The generators.
    t.at_least_rate("BM_TypeAHoards", 50000)
    t.at_least_rate("BM_GenerateEveryTemplate", 10000)
    t.at_most("BM_GenerateTheLargestTemplate", 200)
    # Cartolin's map file: each open beside the save of the same map; the
    # first open in a fresh process shows the warm open of the same map
    # beside it, since what it costs more is the first touch of its memory,
    # and the heap the open took for each object.
    for times in (1, 10, 100):
        t.ratio(f"MapOpen/{times}", f"MapSave/{times}", 3)
        t.ratio(f"MapOpenCold/{times}/iterations:1", f"MapSave/{times}", 3,
                beside=f"MapOpen/{times}", memory=True)
    # The 3D view's frame against the reference caster and against clearing
    # the same screen with memset.
    e = t.first_starting("BM_Map3DFrame")
    if e and "engine_per_reference" in e:
        r = e["engine_per_reference"]
        t.row("BM_Map3DFrame (speed)", f"{1000 / e['engine_fps']:.2f} ms a frame",
              ">= 1.2x the reference caster's frames a second",
              f"{1000 / e['reference_fps']:.2f} ms ({r:.2f}x)", r >= 1.2)
        m = e["engine_in_memsets"]
        t.row("BM_Map3DFrame (memsets)", f"{m:.1f} memsets of the screen", "<= 40 memsets", "",
              m <= 40)
    else:
        t.missing("BM_Map3DFrame (speed)", ">= 1.2x the reference caster's frames a second")
        t.missing("BM_Map3DFrame (memsets)", "<= 40 memsets")
    # Margins.
    t.at_most("RenderSectionUnzoomed", 3.5)
    t.at_most("RenderSectionZoomed", 3.5)
    t.at_least_rate("BM_LoadByNameAndCopy", 40000)
    t.at_least_rate("BM_GenerateAndStoreNPC", 15000)
    # The pages' moves.
    for name in ("BM_CombinationToNameAndBack", "BM_NameToProficienciesAndBack",
                 "BM_ProficienciesToSpellBookAndBack", "BM_ShopsNextAndBack",
                 "BM_EquipmentToInventoryAndBack", "BM_CharDataPageShownAndHidden",
                 "BM_UpdateShopsNextAndBack", "BM_NextToTheInventoryPageAndBack"):
        e, goal = t.get(name), "<= 16 ms a move"
        if e:
            per_move = 1000 / rate(e) if rate(e) else ms(e)
            t.row(name, f"{per_move:.2f} ms a move", goal, "", per_move <= 16)
        else:
            t.missing(name, goal)
    t.at_most("FillLibraryOfAThousand/iterations:3", 1000)
    t.at_most("IdrisSheetToPdf", 500)
    t.at_most("LongSheetToPdf", 200)
    t.figure("CarriedItemsToPdf/300")
    t.at_most("CarriedItemsToPdf/3000", 300)
    t.ratio("CarriedItemsToPdf/30000", "CarriedItemsToPdf/3000", 10)
    t.at_least_rate("LongSheetOnTheRecordingDevice", 500)
    return t.rows


STARTUP_PROGRAMS = ("runeval", "cartolin", "beastglass", "virivaro")
STARTUP_GOAL = 1.1


def startup_rows(report):
    """Each program's start-up beside its yardstick (bench/startup.py's
    figures, or None when it did not run), by instructions and by wall time."""
    programs = (report or {}).get("programs", {})
    load = (f", load {report['load_before']:.1f} to {report['load_after']:.1f}"
            if report and "load_before" in report else "")
    # Per row: its kind, the figure's key and its yardstick's, how a figure
    # is shown, what the goal adds, and what the yardstick's figure adds.
    kinds = (("instructions", "instructions_m", "yardstick_instructions_m", "{:.1f} M", "", ""),
             ("wall", "wall_ms", "yardstick_wall_ms", "{:.1f} ms", ", quiet", load))
    rows = []
    for program in STARTUP_PROGRAMS:
        f = programs.get(program, {})
        for kind, key, yard_key, shown, quiet, note in kinds:
            name = f"Start-up of {program} ({kind})"
            goal = f"<= {STARTUP_GOAL}x its yardstick{quiet}"
            if key in f and yard_key in f:
                r = f[key] / f[yard_key]
                rows.append((name, shown.format(f[key]), goal,
                             f"{shown.format(f[yard_key])} ({r:.2f}x){note}",
                             "met" if r <= STARTUP_GOAL else "NOT met"))
            else:
                rows.append((name, MISSING, goal, "", "NOT met"))
    return rows


def run_startup(program):
    """bench/startup.py on the build the benchmark program belongs to: its
    figures, or None (saying why) when it fails."""
    build = os.path.dirname(os.path.dirname(os.path.abspath(program)))
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "startup.py")
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "startup.json")
        run = subprocess.run([sys.executable, script, "--build", build, "--instructions",
                              "--json", out], capture_output=True, text=True, check=False)
        if run.returncode != 0:
            print(f"bench/startup.py failed: {run.stderr.strip()}")
            return None
        print(run.stdout.strip())
        with open(out, encoding="utf-8") as report_file:
            return json.load(report_file)


def print_table(rows):
    print("| benchmark | median of 5 (wall) | goal | yardstick, same run | |")
    print("|---|---|---|---|---|")
    for name, figure, goal, yard, verdict in rows:
        print(f"| {name} | {figure} | {goal} | {yard} | {verdict} |")


def run_benchmarks(program, extra):
    """Runs the program; returns its report, its exit status and the load line."""
    before = os.getloadavg()
    # The machine may be shared: the one-minute load is sampled all through
    # the run, not only at its ends.
    samples = [before[0]]
    done = threading.Event()

    def sample_load():
        while not done.wait(10):
            samples.append(os.getloadavg()[0])

    sampler = threading.Thread(target=sample_load, daemon=True)
    sampler.start()
    started = time.monotonic()
    # The report goes to a file of its own: what a benchmark prints on the
    # way must not spoil it.
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "report.json")
        run = subprocess.run(
            [program, "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
             "--benchmark_out_format=json", "--benchmark_out=" + out] + extra,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        try:
            with open(out, encoding="utf-8") as report_file:
                report = json.load(report_file)
        except (OSError, ValueError):
            report = {"benchmarks": []}
    minutes = (time.monotonic() - started) / 60
    done.set()
    sampler.join()
    after = os.getloadavg()
    samples.append(after[0])
    load = (f"Load average before: {before[0]:.2f} {before[1]:.2f} {before[2]:.2f}; "
            f"after: {after[0]:.2f} {after[1]:.2f} {after[2]:.2f}; "
            f"one-minute load during the run ({minutes:.1f} minutes): "
            f"median {statistics.median(samples):.1f}, {min(samples):.1f} to {max(samples):.1f}; "
            f"{os.cpu_count()} processors; exit status of the benchmark program: "
            f"{run.returncode}")
    return report, run.returncode, load


def main():
    args = sys.argv[1:]
    program = "build/bench/vyx_bench"
    extra = []
    saved = None
    startup = None
    while args:
        arg = args.pop(0)
        if arg == "--filter":
            extra.append("--benchmark_filter=" + args.pop(0))
        elif arg == "--report":
            saved = args.pop(0)
        elif arg == "--startup-report":
            with open(args.pop(0), encoding="utf-8") as report_file:
                startup = json.load(report_file)
        else:
            program = arg
    if saved:
        with open(saved, encoding="utf-8") as report_file:
            report, status = json.load(report_file), 0
    else:
        report, status, load = run_benchmarks(program, extra)
        print(load)
        print()
        if not extra:
            startup = run_startup(program)
            print()
    print_table(goal_rows(medians_of(report)) + startup_rows(startup))
    return status


if __name__ == "__main__":
    sys.exit(main())
