"""Keeps every other process of a shared machine off the cores a measured run
is pinned to, so that a two-core measurement is not shared with whatever else
the machine runs.

    python3 scripts/lib/fence_cores.py CORES PID

CORES is a taskset list ("0,1"); PID is the measured run's process. Every
second, each process whose affinity reaches into CORES and is not pinned to
exactly CORES (the measured run and its children are) is moved to the
machine's other cores. When PID ends, every process on exactly those other
cores (the moved ones and the children they started meanwhile, which
inherited the fence) gets the whole machine back.
"""

import os
import sys
import time


def parse_cores(text):
    cores = set()
    for part in text.split(","):
        first, _, last = part.partition("-")
        cores.update(range(int(first), int(last or first) + 1))
    return cores


def fence_once(fenced, others):
    moved = 0
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        pid = int(entry)
        try:
            allowed = os.sched_getaffinity(pid)
            if allowed == fenced or not allowed & fenced:
                continue
            os.sched_setaffinity(pid, others)
            moved += 1
        except OSError:
            # Gone meanwhile, or a kernel thread bound to its core.
            continue
    return moved


def lift_fence(others, everything):
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            if os.sched_getaffinity(int(entry)) == others:
                os.sched_setaffinity(int(entry), everything)
        except OSError:
            continue


def main():
    fenced = parse_cores(sys.argv[1])
    watched = int(sys.argv[2])
    others = set(range(os.cpu_count() or 1)) - fenced
    if not others:
        sys.exit("fence_cores: the machine has no core outside " + sys.argv[1])
    try:
        while os.path.exists(f"/proc/{watched}"):
            fence_once(fenced, others)
            time.sleep(1)
    finally:
        lift_fence(others, fenced | others)


if __name__ == "__main__":
    main()
