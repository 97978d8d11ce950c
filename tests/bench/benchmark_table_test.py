"""The benchmark table prints a row for every goal, whether or not the run
holds its benchmark, and finds benchmarks whatever timing suffix their names
carry."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "bench", "benchmark_table.py")
sys.path.insert(0, os.path.dirname(SCRIPT))
import benchmark_table  # noqa: E402


def median(run_name, ms_value):
    return {"run_name": run_name, "aggregate_name": "median",
            "real_time": ms_value, "time_unit": "ms"}


SMALL_REPORT = {"benchmarks": [
    median("MapOpen/1", 2.0),
    median("MapSave/1", 1.0),
    dict(median("MapOpenCold/1/iterations:1/manual_time", 9.0), bytes_per_object=233.4),
    median("BM_IndexLoadOf10000/real_time", 4.0),
    dict(median("BM_StoreListFilled/1000/manual_time", 0.5), per_index_read=1.25,
         index_read_ms=0.4, list_box_ms=1.04),
    dict(median("BM_StoreListFilled/10000/manual_time", 9.0), per_index_read=2.25,
         index_read_ms=4.0, list_box_ms=20.0),
]}


STARTUP_REPORT = {"runs": 10, "load_before": 0.5, "load_after": 0.7, "programs": {
    "cartolin": {"wall_ms": 120.0, "yardstick_wall_ms": 100.0,
                 "instructions_m": 84.0, "yardstick_instructions_m": 100.0},
    "virivaro": {"wall_ms": 100.0, "yardstick_wall_ms": 100.0},
}}


def rows_of(report, startup=None):
    return {row[0]: row for row in benchmark_table.goal_rows(benchmark_table.medians_of(report))
            + benchmark_table.startup_rows(startup)}


class EveryGoalIsARow(unittest.TestCase):
    def test_a_run_without_benchmarks_lists_every_goal_as_missing(self):
        rows = rows_of({"benchmarks": []})
        self.assertTrue(rows)
        for name, figure, goal, _, verdict in rows.values():
            self.assertEqual(figure, benchmark_table.MISSING, name)
            self.assertEqual(verdict, "NOT met" if goal else "", name)
        for name in ("MapOpenCold/1/iterations:1", "MapOpenCold/100/iterations:1",
                     "BM_Map3DFrame (speed)", "BM_ThousandAdditionsInARow (into 10,000)",
                     "BM_StoreListFilled (10,000 records of 55 KB)"):
            self.assertIn(name, rows)

    def test_each_programs_start_up_is_a_row_by_instructions_and_by_wall_time(self):
        missing = rows_of({"benchmarks": []})
        rows = rows_of({"benchmarks": []}, STARTUP_REPORT)
        self.assertEqual(set(rows), set(missing))
        for program in benchmark_table.STARTUP_PROGRAMS:
            for kind in ("instructions", "wall"):
                name = f"Start-up of {program} ({kind})"
                self.assertEqual(missing[name][1:], (benchmark_table.MISSING,
                                                     missing[name][2], "", "NOT met"))
        cartolin = rows["Start-up of cartolin (instructions)"]
        self.assertEqual(cartolin[1:], ("84.0 M", "<= 1.1x its yardstick", "100.0 M (0.84x)",
                                        "met"))
        wall = rows["Start-up of cartolin (wall)"]
        self.assertEqual(wall[3:], ("100.0 ms (1.20x), load 0.5 to 0.7", "NOT met"))
        self.assertEqual(rows["Start-up of virivaro (wall)"][4], "met")
        self.assertEqual(rows["Start-up of virivaro (instructions)"][1], benchmark_table.MISSING)

    def test_a_small_run_keeps_every_goal_of_the_empty_one(self):
        self.assertEqual(set(rows_of(SMALL_REPORT)), set(rows_of({"benchmarks": []})))

    def test_names_with_a_timing_suffix_are_found(self):
        rows = rows_of(SMALL_REPORT)
        cold = rows["MapOpenCold/1/iterations:1"]
        self.assertEqual(cold[1], "9.000 ms (MapOpen/1 2.000 ms); heap 233 bytes an object")
        self.assertEqual(cold[3], "1.000 ms (9.00x)")
        self.assertEqual(cold[4], "NOT met")
        self.assertEqual(rows["MapOpen/1"][4], "met")
        self.assertEqual(rows["BM_IndexLoadOf10000"][4], "met")

    def test_a_ratio_measured_beside_its_yardstick_is_judged_by_its_counters(self):
        rows = rows_of(SMALL_REPORT)
        self.assertEqual(rows["BM_StoreListFilled (1,000 records of 55 KB)"][1:],
                         ("0.500 ms (list box 1.0 ms)",
                          "<= 2x the store opened alone (its index read)", "0.400 ms (1.25x)",
                          "met"))
        self.assertEqual(rows["BM_StoreListFilled (10,000 records of 55 KB)"][3:],
                         ("4.000 ms (2.25x)", "NOT met"))

    def test_a_missing_yardstick_is_named(self):
        rows = rows_of({"benchmarks": [median("MapOpen/10", 2.0)]})
        self.assertEqual(rows["MapOpen/10"][1], benchmark_table.MISSING)
        self.assertEqual(rows["MapOpen/10"][3], "MapSave/10 " + benchmark_table.MISSING)

    def test_the_script_prints_the_table_of_a_saved_report(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "report.json")
            with open(path, "w", encoding="utf-8") as out:
                json.dump(SMALL_REPORT, out)
            startup = os.path.join(folder, "startup.json")
            with open(startup, "w", encoding="utf-8") as out:
                json.dump(STARTUP_REPORT, out)
            run = subprocess.run([sys.executable, SCRIPT, "--report", path,
                                  "--startup-report", startup],
                                 capture_output=True, text=True, check=True)
        self.assertIn("| MapOpenCold/10/iterations:1 | missing from the run |", run.stdout)
        self.assertIn("| Start-up of cartolin (instructions) | 84.0 M |", run.stdout)
        self.assertIn("| Start-up of beastglass (wall) | missing from the run |", run.stdout)
        self.assertIn("| MapOpenCold/1/iterations:1 | 9.000 ms", run.stdout)


if __name__ == "__main__":
    unittest.main()
