#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads back the sound files that export-sound.vxs writes, with tools of
their own: soxi and Python's wave module for the format, rate, channels and
length, and the samples themselves for the frequency of every period, which
must be the one the report printed, heard in the ratio of the transmitter's
tone (440 Hz) to its frequency Nv0/T00.

    CheckSoundFile.py RUNNER SCENARIO SOXI
"""

import array
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import wave

TONE = 440.0
RATE = 44100
# Each file and the real seconds a conventional period lasts in it.
FILES = [("sound.wav", 1.0), ("button.wav", 1.0), ("half.wav", 0.5)]

failures = []


def fail(message):
    failures.append(message)


def report_values(output):
    """T00, Nv0 and, for every complete period, (Tk1(i-1), Tk1(i), v(i))."""
    lines = [line[2:] for line in output.splitlines() if line.startswith("| ")]
    text = "\n".join(lines)
    T00 = float(re.search(r"T00=\s+(\S+)", text).group(1))
    Nv0 = float(re.search(r"Nv0=\s+(\S+)", text).group(1))
    periods = []
    for block in re.split(r"обрабатываем сигналы условного периода № ", text)[1:]:
        i = int(block.split()[0])
        start = float(re.search(r"Tk1\(%d\) = (\S+)" % (i - 1), block).group(1))
        end = float(re.search(r"Tk1\(%d\) = (\S+)" % i, block).group(1))
        v = float(re.search(r"v\(%d\) = Nv0/dT= (\S+)" % i, block).group(1))
        if v > 0:  # the period in flight has no end yet
            periods.append((start, end, v))
    return T00, Nv0, periods


def upward_crossings(samples):
    out = []
    for k in range(len(samples) - 1):
        a, b = samples[k], samples[k + 1]
        if a < 0 <= b:
            out.append((k + a / (a - b)) / RATE)
    return out


def frequency(crossings, start, end):
    """Crossings a second between the first and the last within [start, end)."""
    inside = [t for t in crossings if start <= t < end]
    if len(inside) < 3:
        return 0.0
    return (len(inside) - 1) / (inside[-1] - inside[0])


def soxi(tool, path, option):
    return subprocess.run([tool, option, path], check=True, capture_output=True, text=True).stdout.strip()


def check_file(path, seconds_per_period, soxi_tool, T00, Nv0, periods):
    name = os.path.basename(path)
    k = seconds_per_period / T00
    n = len(periods)
    length = max(periods[-1][1], n * T00) * k
    expected_frames = math.ceil(length * RATE)

    if soxi(soxi_tool, path, "-r") != "44100":
        fail("%s: soxi reads a rate of %s" % (name, soxi(soxi_tool, path, "-r")))
    if soxi(soxi_tool, path, "-c") != "2":
        fail("%s: soxi reads %s channels" % (name, soxi(soxi_tool, path, "-c")))
    if soxi(soxi_tool, path, "-b") != "16":
        fail("%s: soxi reads %s bits" % (name, soxi(soxi_tool, path, "-b")))
    if soxi(soxi_tool, path, "-e") != "Signed Integer PCM":
        fail("%s: soxi reads the encoding %s" % (name, soxi(soxi_tool, path, "-e")))
    soxi_frames = int(soxi(soxi_tool, path, "-s"))
    if abs(soxi_frames - expected_frames) > 2:
        fail("%s: soxi reads %d frames, not %d" % (name, soxi_frames, expected_frames))

    with wave.open(path, "rb") as w:
        if (w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getcomptype()) != (2, 2, RATE, "NONE"):
            fail("%s: wave reads %r" % (name, w.getparams()))
        frames = w.getnframes()
        data = array.array("h")
        data.frombytes(w.readframes(frames))
    if sys.byteorder == "big":
        data.byteswap()
    if frames != soxi_frames:
        fail("%s: wave reads %d frames, soxi %d" % (name, frames, soxi_frames))
    left, right = data[0::2], data[1::2]

    received, emitted = upward_crossings(right), upward_crossings(left)
    margin = 0.005  # clear of the joins and the fades
    largest = 0.0
    for i, (start, end, v) in enumerate(periods, 1):
        expected = v * TONE / (Nv0 / T00)
        heard = frequency(received, start * k + margin, end * k - margin)
        largest = max(largest, abs(heard / expected - 1))
        if abs(heard / expected - 1) > 0.001:
            fail("%s: period %d is heard at %.4f Hz, the report's v(%d) = %g gives %.4f Hz"
                 % (name, i, heard, i, v, expected))
        sent = frequency(emitted, ((i - 1) * T00) * k + margin, (i * T00) * k - margin)
        if abs(sent / TONE - 1) > 0.001:
            fail("%s: the transmitter in period %d is at %.4f Hz" % (name, i, sent))
    first = int(periods[0][0] * k * RATE)
    if any(right[:first]):
        fail("%s: the receiver is heard before the start of period 1 arrives" % name)
    print("%s: %d frames, %d periods, the received frequencies within %.1e of the report's"
          % (name, frames, n, largest))


def main():
    runner, scenario, soxi_tool = (os.path.abspath(a) if os.path.exists(a) else a for a in sys.argv[1:4])
    work = tempfile.mkdtemp(prefix="sound-file-")
    try:
        shutil.copy(scenario, work)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        run = subprocess.run([runner, os.path.basename(scenario)], cwd=work, capture_output=True, text=True,
                             env=env)
        if run.returncode != 0:
            print(run.stderr)
            sys.exit("%s exited with %d" % (scenario, run.returncode))
        T00, Nv0, periods = report_values(run.stdout)
        if len(periods) < 3:
            sys.exit("the report holds %d complete periods" % len(periods))
        for name, seconds in FILES:
            check_file(os.path.join(work, name), seconds, soxi_tool, T00, Nv0, periods)
    finally:
        shutil.rmtree(work)
    for f in failures:
        print(f)
    sys.exit(1 if failures else 0)


main()
