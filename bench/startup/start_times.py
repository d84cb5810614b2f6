#!/usr/bin/env python3
"""Starts the game in a window RUNS times and prints the median of each start-up step that
--stats reports and of the peak resident memory, with the machine's load before and after. Run it on a quiet machine: the
steps wait for the CPU like everything else.

    python3 bench/startup/start_times.py [--runs 9] [--game build/release/app/groundworks]
                                         [-- game arguments, default --scene Game]

Without a DISPLAY it runs under Xvfb (xvfb-run); LP_NUM_THREADS=4 as the targets are stated."""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile

LINE = re.compile(r"^(first (?:gameplay )?frame shown) (\d+) ms after start \((.*)\)$")
MEMORY = re.compile(r"^resident memory at the end: \d+ MB, peak (\d+) MB$")


def run_once(command, env):
    out = subprocess.run(command, env=env, capture_output=True, text=True, check=True).stdout
    figures = {}
    for line in out.splitlines():
        peak = MEMORY.match(line)
        if peak:
            figures["peak resident memory (MB)"] = int(peak.group(1))
        m = LINE.match(line)
        if not m:
            continue
        figures[m.group(1)] = int(m.group(2))
        for step in m.group(3).split(", "):
            name, ms, _ = step.rsplit(" ", 2)
            figures[name] = int(ms)
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--game", default="build/release/app/groundworks")
    parser.add_argument("game_args", nargs="*", default=["--scene", "Game"])
    args = parser.parse_args()
    env = dict(os.environ, LP_NUM_THREADS=os.environ.get("LP_NUM_THREADS", "4"),
               SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    with tempfile.TemporaryDirectory() as data:
        command = [args.game, "--frames", "3", "--stats", "--log-level", "error",
                   "--data-dir", data] + args.game_args
        if not env.get("DISPLAY") and env.get("SDL_VIDEODRIVER") != "offscreen":
            command = ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24"] + command
        load_before = os.getloadavg()[0]
        runs = [run_once(command, env) for _ in range(args.runs)]
        load_after = os.getloadavg()[0]
    names = list(dict.fromkeys(name for figures in runs for name in figures))
    print("median of %d runs, load %.1f before and %.1f after, on %d cores" %
          (args.runs, load_before, load_after, os.cpu_count()))
    for name in names:
        values = [figures[name] for figures in runs if name in figures]
        unit = "" if name.endswith(")") else "ms"
        print("  %-30s %5.0f %-2s (%d to %d)" % (name, statistics.median(values), unit,
                                               min(values), max(values)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
