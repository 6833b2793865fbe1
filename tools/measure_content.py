#!/usr/bin/env python3
"""Measures the levels and the endless roads by letting the autopilot play them.

    python3 tools/measure_content.py [--program build/release/app/sprintway] [--minutes 10]
                                     [--levels] [--roads] [--jobs 4]

For every level (from an empty store) and every road (for --minutes of game time at 60 Hz)
it prints the autopilot's account of the run: hazards passed, jumps made, coins taken of those
met, the tightest jump window in frames and where it was, and for the roads whether the runner
lived, the figures per minute and the minutes of that road's play that earn the 25,000 coins of
the first road unlock. With neither --levels nor --roads it measures both. The CI runs the
short forms of these (tests/scenarios/levels.cmake, the road minutes); this is the long one.
Only the standard library is used."""

import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
LEVELS = 24
ROADS = ("Grass", "Desert", "Iced", "Asphalt")
RUN_SPEED = 6.5  # the runner's speed without turbo, metres per second
UNLOCK = 25000  # coins of the first road unlock
SUMMARY = re.compile(r"autopilot: summary: hazards passed (\d+), jumps made (\d+), coins taken "
                     r"(\d+) of (\d+), tightest window (\d+) frames")
JUMP = re.compile(r"autopilot: jump from (-?[\d.]+), window (\d+) frames")


def play(program, scene, frames):
    with tempfile.TemporaryDirectory() as work:
        prefs, log = os.path.join(work, "prefs.db"), os.path.join(work, "debug.log")
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        subprocess.run([program, "--headless", "--scene", str(scene), "--autoplay", "--frames",
                        str(frames), "--prefs", prefs, "--log", log], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(log, encoding="utf-8") as f:
            lines = f.read()
        stored = subprocess.run([program, "--headless", "--prefs", prefs, "--print-prefs"],
                                env=env, check=True, capture_output=True, text=True).stdout
    m = SUMMARY.search(lines)
    if not m:
        raise SystemExit(f"{scene}: the autopilot left no summary")
    hazards, jumps, taken, met, window = map(int, m.groups())
    jumps_at = [(float(x), int(w)) for x, w in JUMP.findall(lines)]
    tightest = min(jumps_at, key=lambda j: j[1]) if jumps_at else (0, 0)
    coins = int((re.search(r"(?m)^numberOfCoins=(-?\d+)", stored) or [0, 0])[1])
    return dict(hazards=hazards, jumps=jumps, taken=taken, met=met, window=window,
                at=tightest[0], died="autopilot: the runner is gone" in lines,
                passed=re.search(r"levelAT= \d+", lines) is not None, coins=coins,
                windows=jumps_at)


def finish_of(level):
    with open(os.path.join(REPO, "levels", f"level_{level:02d}.course"), encoding="utf-8") as f:
        return float(re.search(r"(?m)^finish\s+([\d.]+)", f.read()).group(1))


def measure_levels(program, jobs):
    print("level  length  hazards  jumps  coins     tightest window  at      passed")
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        runs = list(pool.map(lambda n: play(program, n, 9000), range(1, LEVELS + 1)))
    for n, r in enumerate(runs, 1):
        length = finish_of(n) / RUN_SPEED
        print(f"{n:5}  {length:5.0f} s  {r['hazards']:7}  {r['jumps']:5}  "
              f"{r['taken']:3} of {r['met']:3}  {r['window']:6} frames    {r['at']:6.1f}  "
              f"{'yes' if r['passed'] and not r['died'] else 'NO'}")


def measure_roads(program, minutes, jobs):
    frames = int(minutes * 3600)
    print(f"road     minutes  lived  hazards/min  jumps/min  coins/min  taken    tightest window"
          f"  at       minutes to {UNLOCK}")
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        runs = list(pool.map(lambda road: play(program, f"{road}Road", frames), ROADS))
    for road, r in zip(ROADS, runs):
        per_minute = r["coins"] / minutes
        to_unlock = UNLOCK / per_minute if per_minute > 0 else float("inf")
        print(f"{road:8} {minutes:7g}  {'no' if r['died'] else 'yes':5}  "
              f"{r['hazards'] / minutes:11.1f}  {r['jumps'] / minutes:9.1f}  {per_minute:9.0f}  "
              f"{r['taken']:4}/{r['met']:<4} {r['window']:6} frames    {r['at']:7.1f}  "
              f"{to_unlock:8.1f}")
        narrow = sorted({w for _, w in r["windows"]})[:4]
        print(f"         narrowest windows met: {', '.join(map(str, narrow))} frames")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", default=os.path.join(REPO, "build/release/app/sprintway"))
    parser.add_argument("--minutes", type=float, default=10)
    parser.add_argument("--levels", action="store_true")
    parser.add_argument("--roads", action="store_true")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args(argv[1:])
    if not os.access(args.program, os.X_OK):
        print(f"{args.program}: no such program; build it first", file=sys.stderr)
        return 2
    both = not args.levels and not args.roads
    if args.levels or both:
        measure_levels(args.program, args.jobs)
    if args.roads or both:
        measure_roads(args.program, args.minutes, args.jobs)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
