#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Synthesises the game's eleven sound cues and the keyboard's refusal as RIFF WAVE files.

Run from anywhere: python3 assets/generator/make_sounds.py [output folder [name ...]]
The output (assets/sounds/Sound1.wav ... Sound11.wav and KeyRefused.wav) is committed;
rerunning gives the same bytes as long as the same lame version encodes cue 7. Names (such
as "KeyRefused" or "Sound4") write only those files; only Sound7 needs lame.

Every cue has the sample count the game's timing expects (cues 9 and 11 last exactly one blink
period of 0.5 s, cue 4 covers the two seconds before the status blink cuts it off). Cue 6 is
8-bit at 11025 Hz for the chunky sound of an old console; cue 7 is MPEG Layer-3 inside the
WAVE, encoded once with lame.
"""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile

RATE = 44100


# ----------------------------------------------------------------------------------------
# Building blocks. Signals are lists of floats in -1..1 at a given rate.


def silence(count):
    return [0.0] * count


def note_freq(name):
    """'A4' -> 440 Hz; sharps written as 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    base = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        base += 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((base + 12 * (octave - 4)) / 12.0)


def mix_into(target, signal, start, gain=1.0):
    for i, v in enumerate(signal):
        j = start + i
        if 0 <= j < len(target):
            target[j] += v * gain


def tone(freq, count, rate, partials=((1, 1.0),), decay=0.0, attack=0.002, phase=0.0):
    """A sum of harmonic or inharmonic partials (ratio, level) under an attack and an
    exponential decay (per second)."""
    out = []
    attack_n = max(1, int(attack * rate))
    for n in range(count):
        t = n / rate
        env = math.exp(-decay * t)
        if n < attack_n:
            env *= n / attack_n
        v = 0.0
        for ratio, level in partials:
            f = freq * ratio
            if f < rate / 2:
                v += level * math.sin(2 * math.pi * f * t + phase)
        out.append(v * env)
    return out


def glide(f0, f1, count, rate, decay=0.0, partials=((1, 1.0),)):
    """A tone whose pitch slides exponentially from f0 to f1."""
    out = []
    phase = 0.0
    for n in range(count):
        t = n / rate
        f = f0 * (f1 / f0) ** (n / max(1, count - 1))
        phase += 2 * math.pi * f / rate
        v = sum(level * math.sin(phase * ratio) for ratio, level in partials)
        out.append(v * math.exp(-decay * t))
    return out


def noise(count, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


def lowpass(signal, cutoff_at, rate):
    """One-pole low-pass whose cutoff may change per sample (cutoff_at(n) in Hz)."""
    out = []
    y = 0.0
    for n, x in enumerate(signal):
        a = 1.0 - math.exp(-2 * math.pi * cutoff_at(n) / rate)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(signal, cutoff, rate):
    low = lowpass(signal, lambda n: cutoff, rate)
    return [x - l for x, l in zip(signal, low)]


def fade_edges(signal, rate, fade_in=0.001, fade_out=0.004):
    """Short ramps at both ends so that no cue starts or stops with a click."""
    n_in = max(1, int(fade_in * rate))
    n_out = max(1, int(fade_out * rate))
    out = list(signal)
    for i in range(min(n_in, len(out))):
        out[i] *= i / n_in
    for i in range(min(n_out, len(out))):
        out[len(out) - 1 - i] *= i / n_out
    return out


def normalise(signal, peak):
    top = max(abs(v) for v in signal) or 1.0
    return [v * peak / top for v in signal]


def to_pcm16(signal):
    return struct.pack(
        "<%dh" % len(signal), *(max(-32767, min(32767, int(round(v * 32767)))) for v in signal)
    )


def to_pcm8(signal):
    return bytes(max(0, min(255, int(round(128 + v * 127)))) for v in signal)


# ----------------------------------------------------------------------------------------
# The cues. Sample counts give the durations the game is timed around.


def cue1_put_down():
    """A soft wooden thud: a low pitch falling fast under a short knock of filtered noise."""
    n = 7254
    body = glide(190, 95, n, RATE, decay=28, partials=((1, 1.0), (2, 0.25)))
    knock = lowpass(noise(n, 1), lambda i: 2500, RATE)
    knock = [v * math.exp(-i / RATE * 160) for i, v in enumerate(knock)]
    out = silence(n)
    mix_into(out, body, 0, 0.8)
    mix_into(out, knock, 0, 1.4)
    return normalise(fade_edges(out, RATE), 0.55)


def cue2_pick_up():
    """A light, bright click that rises: the tile leaves the board."""
    n = 3086
    blip = glide(1300, 2100, n, RATE, decay=70, partials=((1, 1.0), (2.7, 0.2)))
    tick = highpass(noise(n, 2), 3000, RATE)
    tick = [v * math.exp(-i / RATE * 400) for i, v in enumerate(tick)]
    out = silence(n)
    mix_into(out, blip, 0, 0.7)
    mix_into(out, tick, 0, 0.6)
    return normalise(fade_edges(out, RATE), 0.45)


def cue3_button():
    """A tiny crisp tick for a button press."""
    n = 2194
    ping = tone(2800, n, RATE, partials=((1, 1.0), (1.5, 0.3)), decay=120, attack=0.0005)
    tick = highpass(noise(n, 3), 4000, RATE)
    tick = [v * math.exp(-i / RATE * 700) for i, v in enumerate(tick)]
    out = silence(n)
    mix_into(out, ping, 0, 0.8)
    mix_into(out, tick, 0, 0.5)
    return normalise(fade_edges(out, RATE), 0.5)


def cue4_wrong_word():
    """A low, gentle buzz of two slightly clashing tones that wobble and fade: not this word."""
    n = 88200
    out = silence(n)
    harmonics = tuple((k, 1.0 / k) for k in range(1, 12))
    for freq, gain in ((110.0, 1.0), (116.5, 0.8)):
        phase = 0.0
        for i in range(n):
            t = i / RATE
            f = freq * (1 + 0.004 * math.sin(2 * math.pi * 5.5 * t))
            phase += 2 * math.pi * f / RATE
            v = 0.0
            for k, level in harmonics:
                if freq * k < 5000:
                    v += level * math.sin(k * phase)
            out[i] += v * gain
    # Soften the top so the buzz stays warm, then shape it: swell in, throb, fade out.
    out = lowpass(out, lambda i: 1400, RATE)
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.04) * (0.75 + 0.25 * math.sin(2 * math.pi * 3.0 * t))
        if t > 1.6:
            env *= max(0.0, (2.0 - t) / 0.4)
        out[i] *= env
    return normalise(fade_edges(out, RATE), 0.4)


def cue5_tile_home():
    """A short whoosh that drops: the tile slides back to its home box."""
    n = 9678
    air = lowpass(noise(n, 5), lambda i: 6000 * (1 - i / n) + 300, RATE)
    air = [v * math.sin(math.pi * i / n) ** 1.5 for i, v in enumerate(air)]
    drop = glide(900, 220, n, RATE, decay=9, partials=((1, 1.0), (2, 0.15)))
    out = silence(n)
    mix_into(out, air, 0, 1.6)
    mix_into(out, drop, 0, 0.5)
    return normalise(fade_edges(out, RATE, fade_out=0.02), 0.5)


def square(freq, count, rate, duty=0.5, decay=0.0):
    out = []
    for i in range(count):
        pos = (i * freq / rate) % 1.0
        out.append((1.0 if pos < duty else -1.0) * math.exp(-decay * i / rate))
    return out


def cue6_new_record():
    """A chiptune fanfare on two square-wave voices: G C E G, then a bright C chord."""
    rate = 11025
    n = 12415
    out = silence(n)
    step = int(0.085 * rate)
    for k, name in enumerate(("G4", "C5", "E5", "G5")):
        note = square(note_freq(name), step - 40, rate, duty=0.25)
        mix_into(out, note, k * step, 0.5)
    start = 4 * step
    hold = n - start
    for name, duty, gain in (("C6", 0.5, 0.45), ("E5", 0.25, 0.3)):
        voice = []
        f0 = note_freq(name)
        phase = 0.0
        for i in range(hold):
            t = i / rate
            f = f0 * (1 + 0.006 * math.sin(2 * math.pi * 6 * t) * min(1.0, t / 0.2))
            phase = (phase + f / rate) % 1.0
            voice.append(1.0 if phase < duty else -1.0)
        for i in range(hold):
            t = i / rate
            voice[i] *= max(0.0, 1.0 - t / (hold / rate)) ** 0.7
        mix_into(out, voice, start, gain)
    return normalise(fade_edges(out, rate, fade_out=0.01), 0.7)


def bell(freq, count, rate, decay):
    """A bright chime: mostly harmonic partials with a touch of bell-like inharmonicity."""
    return tone(
        freq,
        count,
        rate,
        partials=((1, 1.0), (2, 0.45), (3.01, 0.2), (4.2, 0.12)),
        decay=decay,
        attack=0.003,
    )


def cue7_right_word(rate, count):
    """A bright rising chime, C E G C, ringing on as a major chord: the word is right."""
    out = silence(count)
    step = int(0.11 * rate)
    names = ("C5", "E5", "G5", "C6")
    for k, name in enumerate(names):
        start = k * step
        mix_into(out, bell(note_freq(name), count - start, rate, decay=3.2), start, 0.55)
    top = 4 * step + int(0.05 * rate)
    mix_into(out, bell(note_freq("E6"), count - top, rate, decay=3.8), top, 0.35)
    for i in range(count):
        t = i / rate
        if t > 1.2:
            out[i] *= max(0.0, (count / rate - t) / (count / rate - 1.2))
    return normalise(fade_edges(out, rate, fade_out=0.02), 0.7)


def marimba(freq, count, rate):
    return tone(freq, count, rate, partials=((1, 1.0), (4, 0.25), (10, 0.05)), decay=7, attack=0.002)


def cue8_new_round():
    """A rising marimba arpeggio over two octaves that lands on a ringing high C."""
    n = 68904
    out = silence(n)
    names = ("C4", "E4", "G4", "C5", "E5", "G5", "C6")
    step = int(0.115 * RATE)
    for k, name in enumerate(names):
        start = k * step
        gain = 0.5 + 0.05 * k
        mix_into(out, marimba(note_freq(name), n - start, RATE), start, gain)
    for i in range(n):
        t = i / RATE
        if t > 1.25:
            out[i] *= max(0.0, (n / RATE - t) / (n / RATE - 1.25))
    return normalise(fade_edges(out, RATE, fade_out=0.02), 0.5)


def cue9_arrow_ping():
    """A soft high ping that has died away by the next blink, half a second later."""
    n = 22050
    out = tone(note_freq("E6"), n, RATE, partials=((1, 1.0), (2.0, 0.12), (2.76, 0.06)), decay=9)
    return normalise(fade_edges(out, RATE, fade_out=0.03), 0.4)


def cue10_question():
    """Two short chime notes going up a fourth, like a questioning "hm?"."""
    n = 7660
    out = silence(n)
    first = int(0.075 * RATE)
    mix_into(out, bell(note_freq("A5"), first, RATE, decay=18), 0, 0.7)
    mix_into(out, bell(note_freq("D6"), n - first, RATE, decay=14), first, 0.8)
    return normalise(fade_edges(out, RATE, fade_out=0.01), 0.5)


def cue11_status_beep():
    """A soft steady beep, held and then released, ending with the blink period of 0.5 s."""
    n = 22050
    out = tone(note_freq("D5"), n, RATE, partials=((1, 1.0), (2, 0.2), (3, 0.05)))
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.015)
        if t > 0.22:
            env *= math.exp(-(t - 0.22) * 18)
        out[i] *= env
    return normalise(fade_edges(out, RATE, fade_out=0.02), 0.4)


def key_refused():
    """A soft, low, dry tock of 45 ms for a typed key that moves no tile: shorter, lower and
    quieter than the button's tick, nothing like the wrong word's buzz, and over before the
    next key of a fast typist."""
    n = 1984
    body = tone(420, n, RATE, partials=((1, 1.0), (2.3, 0.25)), decay=90, attack=0.001)
    knock = lowpass(noise(n, 12), lambda i: 1800, RATE)
    knock = [v * math.exp(-i / RATE * 600) for i, v in enumerate(knock)]
    out = silence(n)
    mix_into(out, body, 0, 1.0)
    mix_into(out, knock, 0, 0.4)
    return normalise(fade_edges(out, RATE), 0.3)


# ----------------------------------------------------------------------------------------
# RIFF WAVE writing.


def chunk(tag, payload):
    data = tag + struct.pack("<I", len(payload)) + payload
    if len(payload) % 2:
        data += b"\0"  # chunks start on even offsets
    return data


def riff(*chunks):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def pcm_wave(samples_bytes, rate, bits, extra_chunks=()):
    block = bits // 8
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * block, block, bits)
    return riff(chunk(b"fmt ", fmt), chunk(b"data", samples_bytes), *extra_chunks)


def info_list(software):
    text = software.encode("ascii") + b"\0"
    return chunk(b"LIST", b"INFO" + chunk(b"ISFT", text))


# MPEG Layer-3 inside WAVE (MPEGLAYER3WAVEFORMAT): the frames of one MPEG 2.5 stream.
MP3_RATE = 11025
MP3_SAMPLES = 16179  # 1.467 s
MP3_KBPS = 24
LAME_DELAY = 576 + 529  # encoder delay plus the decoder's filter bank delay, in samples
MPEGLAYER3_ID_MPEG = 1
MPEGLAYER3_FLAG_PADDING_ISO = 0


def mpeg_frames(data):
    """Splits a bare MPEG audio stream into frames, checking each header on the way."""
    bitrates_v2 = (0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160)
    rates_v25 = (11025, 12000, 8000)
    frames = []
    pos = 0
    while pos + 4 <= len(data):
        h = struct.unpack(">I", data[pos : pos + 4])[0]
        if (h >> 21) & 0x7FF != 0x7FF:
            raise ValueError("lost frame sync at byte %d" % pos)
        version = (h >> 19) & 3  # 0 = MPEG 2.5
        layer = (h >> 17) & 3  # 1 = Layer III
        if version != 0 or layer != 1:
            raise ValueError("expected MPEG 2.5 Layer III frames")
        bitrate = bitrates_v2[(h >> 12) & 15] * 1000
        rate = rates_v25[(h >> 10) & 3]
        padding = (h >> 9) & 1
        size = 72 * bitrate // rate + padding
        frames.append(data[pos : pos + size])
        pos += size
    if pos != len(data):
        raise ValueError("stream ends inside a frame")
    return frames


def mp3_wave(signal):
    lame = shutil.which("lame")
    if not lame:
        sys.exit("lame is needed to encode cue 7 (Debian package lame)")
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "cue7.wav")
        encoded = os.path.join(tmp, "cue7.mp3")
        with open(source, "wb") as f:
            f.write(pcm_wave(to_pcm16(signal), MP3_RATE, 16))
        # -t: no Xing/LAME info frame, since the WAVE's fact chunk and codec delay carry
        # that information; no ID3 tags either, only bare frames.
        subprocess.run(
            [lame, "--quiet", "-t", "-m", "m", "--cbr", "-b", str(MP3_KBPS), "-q", "2",
             "--resample", "11.025", source, encoded],
            check=True,
        )
        with open(encoded, "rb") as f:
            stream = f.read()
    frames = mpeg_frames(stream)
    block = 72 * MP3_KBPS * 1000 // MP3_RATE  # nominal frame size without padding
    fmt = struct.pack(
        "<HHIIHHHHIHHH",
        0x0055,  # WAVE_FORMAT_MPEGLAYER3
        1,
        MP3_RATE,
        MP3_KBPS * 1000 // 8,
        1,  # block align of a compressed stream
        0,  # bits per sample: not applicable
        12,  # size of the extra fields below
        MPEGLAYER3_ID_MPEG,
        MPEGLAYER3_FLAG_PADDING_ISO,
        block,
        1,  # frames per block
        LAME_DELAY,
    )
    fact = struct.pack("<I", len(signal))
    return riff(chunk(b"fmt ", fmt), chunk(b"fact", fact), chunk(b"data", b"".join(frames)))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    args = sys.argv[1:]
    out_dir = args[0] if args else os.path.join(here, "..", "sounds")
    only = set(args[1:])  # file names without ".wav"; none: every sound
    os.makedirs(out_dir, exist_ok=True)

    pcm16 = {
        "Sound1": cue1_put_down,
        "Sound2": cue2_pick_up,
        "Sound3": cue3_button,
        "Sound4": cue4_wrong_word,
        "Sound5": cue5_tile_home,
        "Sound8": cue8_new_round,
        "Sound9": cue9_arrow_ping,
        "Sound10": cue10_question,
        "Sound11": cue11_status_beep,
        "KeyRefused": key_refused,
    }
    makers = {name: lambda make=make: pcm_wave(to_pcm16(make()), RATE, 16)
              for name, make in pcm16.items()}
    makers["Sound6"] = lambda: pcm_wave(
        to_pcm8(cue6_new_record()), 11025, 8, (info_list("Mirelo sound generator"),)
    )
    makers["Sound7"] = lambda: mp3_wave(cue7_right_word(MP3_RATE, MP3_SAMPLES))
    unknown = only - makers.keys()
    if unknown:
        sys.exit("no such sound: %s" % ", ".join(sorted(unknown)))

    for name in sorted(only or makers):
        data = makers[name]()
        path = os.path.join(out_dir, name + ".wav")
        with open(path, "wb") as f:
            f.write(data)
        print("%s: %d bytes" % (path, len(data)))


if __name__ == "__main__":
    main()
