#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

"""Make Sonavista's six-channel identification clip, assets/6_Channel_ID.wma.

The clip is about 5.8 s of 44.1 kHz 16-bit PCM in six channels, in the
order front left, front right, front centre, low-frequency effects, back
left, back right (ffmpeg's "5.1" layout, channel mask 0x3F).  It is cut
into six equal slots; in each slot one channel sounds and every other
channel is digital silence.  A voice names each speaker; the
low-frequency channel gets a soft 50 Hz tone instead.  The container is
ASF holding plain PCM: the program looks for this file name, although
the content is not WMA.

Run from anywhere with no arguments:

    tools/make_clip.py

The output is byte-for-byte the same on every run.  Needs Debian's
espeak-ng, sox and ffmpeg packages.
"""

import array
import hashlib
import math
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

REPO_ROOT = Path(__file__).resolve().parent.parent
CLIP_PATH = REPO_ROOT / "assets" / "6_Channel_ID.wma"

# Program -> Debian package that provides it.
TOOLS = {"espeak-ng": "espeak-ng", "sox": "sox", "ffmpeg": "ffmpeg"}

SAMPLE_RATE = 44100
# Six slots of 42895 frames make 257370 frames, 5.836 s.
SLOT_FRAMES = 42895
# Each sound starts this far into its slot and must end at least
# TAIL_MARGIN before the slot does.
LEAD_IN = round(0.060 * SAMPLE_RATE)
TAIL_MARGIN = round(0.040 * SAMPLE_RATE)

VOICE = "en-gb"
SPEED_WPM = 165
VOICE_PEAK_DBFS = -3.0
# Samples quieter than this, relative to the phrase's peak, count as the
# silence espeak-ng leaves around a phrase.
TRIM_BELOW_PEAK_DB = -45.0
# Kept around the trimmed phrase, faded so its ends meet silence smoothly.
EDGE = round(0.005 * SAMPLE_RATE)

TONE_HZ = 50.0
TONE_PEAK_DBFS = -6.0
TONE_SECONDS = 0.800
TONE_FADE_SECONDS = 0.060

# File order of the channels, with the phrase each one says; None marks
# the low-frequency channel, which plays the tone.
CHANNELS = [
    ("front left", "Front left"),
    ("front right", "Front right"),
    ("front centre", "Front centre"),
    ("low-frequency effects", None),
    ("back left", "Back left"),
    ("back right", "Back right"),
]


def check_tools():
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        packages = " ".join(sorted({TOOLS[tool] for tool in missing}))
        sys.exit(f"make_clip: {', '.join(missing)} not found; "
                 f"install it with: apt-get install {packages}")


def db_to_gain(db):
    return 10.0 ** (db / 20.0)


def raised_cosine(position, length):
    """0 at position 0, rising smoothly to 1 at position length."""
    return 0.5 - 0.5 * math.cos(math.pi * min(position, length) / length)


def speak(text, work_dir):
    """The phrase as float samples at SAMPLE_RATE, in -1..1."""
    spoken = work_dir / "phrase.wav"
    subprocess.run(["espeak-ng", "-v", VOICE, "-s", str(SPEED_WPM),
                    "-w", str(spoken), text], check=True)
    # Resample here, before the phrase is placed: resampling the finished
    # clip would let the filter's ringing spill into neighbouring slots.
    # -R keeps sox repeatable and -D stops it adding dither.
    result = subprocess.run(
        ["sox", "-R", "-D", str(spoken),
         "-t", "raw", "-e", "floating-point", "-b", "32", "-L", "-c", "1",
         "-", "rate", "-v", str(SAMPLE_RATE)],
        capture_output=True, check=True)
    samples = array.array("f")
    samples.frombytes(result.stdout)
    if sys.byteorder == "big":
        samples.byteswap()
    return list(samples)


def shape_phrase(samples, text):
    """Trim the silence around a phrase, fade its ends, normalise it."""
    peak = max(abs(s) for s in samples)
    if peak == 0.0:
        sys.exit(f"make_clip: espeak-ng said nothing for {text!r}")
    threshold = peak * db_to_gain(TRIM_BELOW_PEAK_DB)
    loud = [i for i, s in enumerate(samples) if abs(s) >= threshold]
    start = max(loud[0] - EDGE, 0)
    end = min(loud[-1] + 1 + EDGE, len(samples))
    phrase = samples[start:end]
    gain = db_to_gain(VOICE_PEAK_DBFS) / peak
    length = len(phrase)
    return [s * gain
            * raised_cosine(i, EDGE) * raised_cosine(length - 1 - i, EDGE)
            for i, s in enumerate(phrase)]


def low_tone():
    length = round(TONE_SECONDS * SAMPLE_RATE)
    fade = round(TONE_FADE_SECONDS * SAMPLE_RATE)
    amplitude = db_to_gain(TONE_PEAK_DBFS)
    return [amplitude * math.sin(2.0 * math.pi * TONE_HZ * i / SAMPLE_RATE)
            * raised_cosine(i, fade) * raised_cosine(length - 1 - i, fade)
            for i in range(length)]


def to_pcm16(x):
    return max(-32768, min(32767, round(x * 32767.0)))


def build_frames(sounds):
    """Interleave the sounds, one per slot, into 16-bit 5.1 frames."""
    channel_count = len(sounds)
    frames = array.array("h", bytes(2 * channel_count * channel_count
                                    * SLOT_FRAMES))
    for channel, sound in enumerate(sounds):
        first = channel * SLOT_FRAMES + LEAD_IN
        for i, x in enumerate(sound):
            frames[(first + i) * channel_count + channel] = to_pcm16(x)
    if sys.byteorder == "big":
        frames.byteswap()
    return frames.tobytes()


def encode(pcm, path):
    """Wrap the raw frames in ASF, with nothing that changes between runs."""
    partial = path.with_name(path.name + ".partial")
    subprocess.run(
        ["ffmpeg", "-hide_banner", "-loglevel", "error",
         "-f", "s16le", "-ar", str(SAMPLE_RATE), "-ch_layout", "5.1",
         "-i", "pipe:0",
         "-map_metadata", "-1", "-fflags", "+bitexact",
         "-flags:a", "+bitexact",
         "-c:a", "pcm_s16le", "-f", "asf", "-y", str(partial)],
        input=pcm, check=True)
    os.replace(partial, path)


def main():
    check_tools()
    room = SLOT_FRAMES - LEAD_IN - TAIL_MARGIN
    sounds = []
    with tempfile.TemporaryDirectory(prefix="make_clip.") as work:
        for name, text in CHANNELS:
            if text is None:
                sound = low_tone()
                label = f"{TONE_HZ:g} Hz tone"
            else:
                sound = shape_phrase(speak(text, Path(work)), text)
                label = repr(text)
            seconds = len(sound) / SAMPLE_RATE
            if len(sound) > room:
                sys.exit(f"make_clip: {label} lasts {seconds:.3f} s but a "
                         f"slot has room for {room / SAMPLE_RATE:.3f} s; "
                         f"raise SPEED_WPM or shorten the phrase")
            print(f"{name:>22}: {label:<16} {seconds:.3f} s")
            sounds.append(sound)
    CLIP_PATH.parent.mkdir(exist_ok=True)
    encode(build_frames(sounds), CLIP_PATH)
    data = CLIP_PATH.read_bytes()
    print(f"wrote {CLIP_PATH.relative_to(REPO_ROOT)}: {len(data)} bytes, "
          f"{len(CHANNELS) * SLOT_FRAMES / SAMPLE_RATE:.3f} s, "
          f"sha256 {hashlib.sha256(data).hexdigest()}")


if __name__ == "__main__":
    main()
