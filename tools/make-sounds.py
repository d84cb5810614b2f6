#!/usr/bin/env python3
# Copyright (c) Groundworks developers.
# SPDX-License-Identifier: MIT
"""Writes the game's sound effects into assets/sounds/ as 16-bit mono WAV files.

Everything is synthesised from a fixed seed, so running it again gives the same files. The two
loops are built on a circular buffer (whole numbers of cycles, tails wrapped round to the start),
so they repeat without a click.

    tools/make-sounds.py [--out DIR]
"""

import argparse
import array
import math
import random
import sys
import wave
from pathlib import Path

RATE = 22050  # frames per second; plenty for rumble and whine, and keeps the files small
TAU = 2.0 * math.pi


def seconds(n):
    return int(round(n * RATE))


def normalised(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def write_wav(path, samples):
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def one_pole_lowpass(samples, cutoff_hz, circular=False):
    """Simple RC low-pass. circular runs twice round the buffer so its end meets its start."""
    k = 1.0 - math.exp(-TAU * cutoff_hz / RATE)
    out = [0.0] * len(samples)
    state = 0.0
    for _ in range(2 if circular else 1):
        for i, s in enumerate(samples):
            state += k * (s - state)
            out[i] = state
    return out


def white_noise(rng, count):
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


def engine_loop(rng):
    """Idling diesel: a firing pulse 25 times a second ringing the block, over a low rumble."""
    length = seconds(2.0)
    firing_hz = 25.0  # 50 pulses in the loop
    out = [0.0] * length
    ring = [(48.0, 0.030, 1.0), (105.0, 0.018, 0.55), (240.0, 0.008, 0.25)]  # Hz, decay s, level
    pulse_len = seconds(0.09)
    for pulse in range(int(firing_hz * 2.0)):
        start = int(pulse * RATE / firing_hz) + rng.randint(-20, 20)  # a rough idle
        strength = rng.uniform(0.75, 1.0)
        for n in range(pulse_len):
            t = n / RATE
            value = sum(level * math.exp(-t / decay) * math.sin(TAU * hz * t)
                        for hz, decay, level in ring)
            out[(start + n) % length] += strength * value
    rumble = one_pole_lowpass(white_noise(rng, length), 90.0, circular=True)
    rumble = normalised(rumble, 0.35)
    hum = [0.25 * math.sin(TAU * 25.0 * i / RATE) + 0.15 * math.sin(TAU * 50.0 * i / RATE)
           for i in range(length)]
    return normalised([a + b + c for a, b, c in zip(out, rumble, hum)], 0.8)


def hydraulics_loop(rng):
    """Pump whine with a slow wobble and a hiss of oil through the valves."""
    length = seconds(2.0)
    base_hz = 420.0  # 840 cycles in the loop
    wobble_hz = 3.0  # 6 wobbles in the loop
    whine = []
    for i in range(length):
        t = i / RATE
        phase = TAU * base_hz * t + 0.8 * math.sin(TAU * wobble_hz * t)
        whine.append(math.sin(phase) + 0.35 * math.sin(2 * phase) + 0.15 * math.sin(3 * phase))
    noise = white_noise(rng, length)
    low = one_pole_lowpass(noise, 600.0, circular=True)
    hiss = one_pole_lowpass([n - l for n, l in zip(noise, low)], 4000.0, circular=True)
    hiss = normalised(hiss, 0.5)
    swell = [1.0 + 0.2 * math.sin(TAU * 1.5 * i / RATE) for i in range(length)]  # 3 swells
    return normalised([(w * 0.6 + h) * s for w, h, s in zip(whine, hiss, swell)], 0.6)


def horn(_rng):
    """Two-tone air horn that bends up to pitch as the air arrives."""
    length = seconds(1.2)
    tones = (311.0, 370.0)
    phases = [0.0, 0.0]
    out = []
    for i in range(length):
        t = i / RATE
        bend = 0.96 + 0.04 * min(1.0, t / 0.06)
        value = 0.0
        for k, hz in enumerate(tones):
            phases[k] += TAU * hz * bend / RATE
            value += sum(math.sin(n * phases[k]) / n for n in range(1, 12))
        attack = min(1.0, t / 0.03)
        release = min(1.0, (1.2 - t) / 0.15)
        out.append(math.tanh(1.5 * value) * attack * release)
    return normalised(out, 0.8)


def explosion(rng):
    """A blast: a falling thump, roaring noise that darkens as it dies, and early crackle."""
    length = seconds(2.5)
    out = []
    state = 0.0
    thump_phase = 0.0
    for i in range(length):
        t = i / RATE
        cutoff = 200.0 + 2800.0 * math.exp(-t / 0.35)
        state += (1.0 - math.exp(-TAU * cutoff / RATE)) * (rng.uniform(-1.0, 1.0) - state)
        roar = state * math.exp(-t / 0.55)
        thump_phase += TAU * (30.0 + 50.0 * math.exp(-t / 0.15)) / RATE
        thump = 1.4 * math.sin(thump_phase) * math.exp(-t / 0.3)
        crackle = 0.0
        if t < 1.0 and rng.random() < 0.004:
            crackle = rng.uniform(-1.0, 1.0) * (1.0 - t)
        attack = min(1.0, t / 0.005)
        out.append((roar * 3.0 + thump + crackle) * attack)
    return normalised(out, 0.95)


def ui_click(rng):
    """A short, dry tick for buttons."""
    length = seconds(0.04)
    out = []
    for i in range(length):
        t = i / RATE
        tick = rng.uniform(-1.0, 1.0) if t < 0.001 else 0.0
        out.append(math.sin(TAU * 1800.0 * t) * math.exp(-t / 0.004) + 0.3 * tick)
    return normalised(out, 0.5)


SOUNDS = {
    "engine_loop.wav": engine_loop,
    "hydraulics_loop.wav": hydraulics_loop,
    "horn.wav": horn,
    "explosion.wav": explosion,
    "ui_click.wav": ui_click,
}


def main():
    default_out = Path(__file__).resolve().parent.parent / "assets" / "sounds"
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=default_out, help="folder to write into")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    for seed, (name, make) in enumerate(SOUNDS.items()):
        path = args.out / name
        write_wav(path, make(random.Random(seed + 1)))
        print(f"{path} ({path.stat().st_size // 1024} KB)")


if __name__ == "__main__":
    main()
