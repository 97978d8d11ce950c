#!/usr/bin/env python3
"""Runs the benchmark program with five repetitions of every benchmark and
prints the table of docs/benchmarks.md: each figure (the median of the five,
by wall time) beside its goal and, where the goal is a ratio, its yardstick
measured in the same run, with the load average before and after and the
one-minute load sampled all through the run.

    bench/benchmark_table.py [build/bench/vyx_bench] [--filter REGEX]
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

# name: (what, goal text, check) ; check(value, medians) -> bool or None
MS = 1e6  # nanoseconds in a millisecond


def ms(entry):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
    return entry["real_time"] * scale


def rate(entry):
    return entry.get("items_per_second")


def main():
    args = sys.argv[1:]
    program = "build/bench/vyx_bench"
    extra = []
    while args:
        arg = args.pop(0)
        if arg == "--filter":
            extra.append("--benchmark_filter=" + args.pop(0))
        else:
            program = arg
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
        with open(out, encoding="utf-8") as report_file:
            report = json.load(report_file)
    minutes = (time.monotonic() - started) / 60
    done.set()
    sampler.join()
    after = os.getloadavg()
    samples.append(after[0])
    medians = {}
    for entry in report["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            medians[entry["run_name"].replace("/real_time", "").replace("/manual_time", "")] = entry

    def get(name):
        return medians.get(name)

    rows = []

    def row(name, figure, goal, yardstick="", verdict=None):
        rows.append((name, figure, goal, yardstick,
                     "" if verdict is None else ("met" if verdict else "NOT met")))

    def at_most(name, limit, label="ms"):
        e = get(name)
        if e:
            row(name, f"{ms(e):.2f} ms", f"<= {limit} {label}", "", ms(e) <= limit)

    def ratio(name, yard, limit):
        e, y = get(name), get(yard)
        if e and y:
            r = ms(e) / ms(y)
            row(name, f"{ms(e):.3f} ms", f"<= {limit}x {yard}",
                f"{ms(y):.3f} ms ({r:.2f}x)", r <= limit)

    def at_least_rate(name, limit):
        e = get(name)
        if e and rate(e):
            row(name, f"{rate(e):,.0f}/s", f">= {limit:,}/s (wall time)", "", rate(e) >= limit)

    # Records and storage.
    at_most("BM_IndexLoadOf10000", 5)
    at_most("BM_FirstIndexOpenInAFreshProcessOf10000", 5)
    for entries in ("10000", "100000"):
        e = next((medians[n] for n in medians
                  if n.startswith(f"BM_ThousandAdditionsInARow/{entries}/")), None)
        if e:
            r = e["per_plain_loop"]
            row(f"BM_ThousandAdditionsInARow (into {int(entries):,})", f"{ms(e):.0f} ms",
                "<= 1.5x the plain POSIX loop of index rewrites",
                f"{e['plain_loop_ms']:.0f} ms ({r:.2f}x)", r <= 1.5)
    for name in ("BM_DataStoreOf10000", "BM_FindIn10000", "BM_SaveFullCharacter",
                 "BM_LoadFullCharacter", "BM_SaveFullCharacterToFile",
                 "BM_LoadFullCharacterFromFile"):
        e = get(name)
        if e:
            row(name, f"{ms(e):.3f} ms", "", "")
    ratio("BM_ArchiveWrite", "BM_ArchiveRead", 1.5)
    e = get("BM_ArchiveWriteToFile")
    if e and "per_plain_write" in e:
        r = e["per_plain_write"]
        row("BM_ArchiveWriteToFile", f"{ms(e):.3f} ms",
            "<= 1.5x the plain fwrite of the same bytes, each just before it",
            f"{e['plain_write_ms']:.3f} ms ({r:.2f}x)", r <= 1.5)
    # The update sheet's spell page.
    for name in ("BM_UpdateSpellPageRefresh", "BM_UpdateNextToTheSpellPage"):
        for count in (0, 200, 1000):
            at_most(f"{name}/custom:{count}", 8)
    # The book reader.
    at_most("BM_LargestBookChosenInTheList", 500)
    for name in sorted(n for n in medians if n.startswith("BM_BookReadAndLaidOut/")):
        at_most(name, 500)
    at_most("BM_OneParagraphBookReadAndLaidOut", 1000)
    at_most("BM_OneParagraphBookShown", 1000)
    at_most("BM_OneParagraphBookFirstPageShown", 1000)
    # The generators.
    at_least_rate("BM_TypeAHoards", 50000)
    at_least_rate("BM_GenerateEveryTemplate", 10000)
    at_most("BM_GenerateTheLargestTemplate", 200)
    # The 3D view's frame against the reference caster and against clearing
    # the same screen with memset.
    # Cartolin's map file: each open (warm, and the first in a fresh
    # process) beside the save of the same map.
    for times in (1, 10, 100):
        ratio(f"MapOpen/{times}", f"MapSave/{times}", 3)
        ratio(f"MapOpenCold/{times}/iterations:1/manual_time", f"MapSave/{times}", 3)
    e = next((medians[n] for n in medians if n.startswith("BM_Map3DFrame")), None)
    if e and "engine_per_reference" in e:
        r = e["engine_per_reference"]
        row("BM_Map3DFrame (speed)", f"{1000 / e['engine_fps']:.2f} ms a frame",
            ">= 1.2x the reference caster's frames a second",
            f"{1000 / e['reference_fps']:.2f} ms ({r:.2f}x)", r >= 1.2)
        m = e["engine_in_memsets"]
        row("BM_Map3DFrame (memsets)", f"{m:.1f} memsets of the screen", "<= 40 memsets", "",
            m <= 40)
    # Margins.
    at_most("RenderSectionUnzoomed", 3.5)
    at_most("RenderSectionZoomed", 3.5)
    at_least_rate("BM_LoadByNameAndCopy", 40000)
    at_least_rate("BM_GenerateAndStoreNPC", 15000)
    # The pages' moves.
    for name in ("BM_CombinationToNameAndBack", "BM_NameToProficienciesAndBack",
                 "BM_ProficienciesToSpellBookAndBack", "BM_ShopsNextAndBack",
                 "BM_EquipmentToInventoryAndBack", "BM_CharDataPageShownAndHidden",
                 "BM_UpdateShopsNextAndBack", "BM_NextToTheInventoryPageAndBack"):
        e = get(name)
        if e:
            per_move = 1000 / rate(e) if rate(e) else ms(e)
            row(name, f"{per_move:.2f} ms a move", "<= 16 ms a move", "", per_move <= 16)
    at_most("FillLibraryOfAThousand/iterations:3", 1000)
    at_most("IdrisSheetToPdf", 500)
    at_most("LongSheetToPdf", 200)
    e = get("CarriedItemsToPdf/300")
    if e:
        row("CarriedItemsToPdf/300", f"{ms(e):.1f} ms", "", "")
    at_most("CarriedItemsToPdf/3000", 300)
    ratio("CarriedItemsToPdf/30000", "CarriedItemsToPdf/3000", 10)
    e = get("LongSheetOnTheRecordingDevice")
    if e and rate(e):
        row("LongSheetOnTheRecordingDevice", f"{rate(e):,.0f}/s", ">= 500/s (wall time)", "",
            rate(e) >= 500)

    print(f"Load average before: {before[0]:.2f} {before[1]:.2f} {before[2]:.2f}; "
          f"after: {after[0]:.2f} {after[1]:.2f} {after[2]:.2f}; "
          f"one-minute load during the run ({minutes:.1f} minutes): "
          f"median {statistics.median(samples):.1f}, {min(samples):.1f} to {max(samples):.1f}; "
          f"{os.cpu_count()} processors; exit status of the benchmark program: "
          f"{run.returncode}")
    print()
    print("| benchmark | median of 5 (wall) | goal | yardstick, same run | |")
    print("|---|---|---|---|---|")
    for name, figure, goal, yard, verdict in rows:
        print(f"| {name} | {figure} | {goal} | {yard} | {verdict} |")
    return run.returncode


if __name__ == "__main__":
    sys.exit(main())
