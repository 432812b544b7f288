"""Small synthesis kit for Honey Flick's sounds: oscillators, envelopes, noise, filters and
a stereo mix buffer. Standard library only; everything is deterministic (seeded noise)."""

import math
import random
import struct
import wave

TAU = 2.0 * math.pi


def note_frequency(name):
    """'A4' -> 440.0, 'C#5', 'Bb3'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    letter, rest = name[0], name[1:]
    semitone = names[letter]
    while rest and rest[0] in "#b":
        semitone += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semitone + 12 * (octave - 4)) / 12.0)


class Buffer:
    """A stereo mix buffer of floats."""

    def __init__(self, seconds, rate):
        self.rate = rate
        count = int(math.ceil(seconds * rate))
        self.left = [0.0] * count
        self.right = [0.0] * count

    def __len__(self):
        return len(self.left)

    def add(self, samples, start_seconds=0.0, gain=1.0, pan=0.0):
        """Mixes mono samples in at a time, panned -1 (left) .. 1 (right), equal power."""
        angle = (pan + 1.0) * math.pi / 4.0
        gl, gr = gain * math.cos(angle) * math.sqrt(2.0), gain * math.sin(angle) * math.sqrt(2.0)
        offset = int(start_seconds * self.rate)
        end = min(len(self.left), offset + len(samples))
        for i in range(max(offset, 0), end):
            s = samples[i - offset]
            self.left[i] += s * gl
            self.right[i] += s * gr

    def normalise(self, peak=0.89):
        top = max(max(abs(s) for s in self.left), max(abs(s) for s in self.right), 1e-9)
        scale = peak / top
        self.left = [s * scale for s in self.left]
        self.right = [s * scale for s in self.right]

    def fade_out(self, seconds):
        count = min(len(self), int(seconds * self.rate))
        for k in range(count):
            i = len(self) - count + k
            g = 1.0 - k / count
            self.left[i] *= g
            self.right[i] *= g

    def write_wav(self, path, stereo=True):
        with wave.open(path, "wb") as out:
            out.setnchannels(2 if stereo else 1)
            out.setsampwidth(2)
            out.setframerate(self.rate)
            frames = bytearray()
            for l, r in zip(self.left, self.right):
                if stereo:
                    frames += struct.pack("<hh", to_int16(l), to_int16(r))
                else:
                    frames += struct.pack("<h", to_int16((l + r) * 0.5))
            out.writeframes(bytes(frames))


def to_int16(value):
    value = max(-1.0, min(1.0, value))
    return int(round(value * 32767.0))


# ---- envelopes ---------------------------------------------------------------------

def adsr(count, rate, attack, decay, sustain, release, hold=None):
    """Attack-decay-sustain-release over `count` samples; the release ends the sound."""
    a, d, r = int(attack * rate), int(decay * rate), int(release * rate)
    h = count - a - d - r if hold is None else int(hold * rate)
    h = max(h, 0)
    env = []
    for i in range(a):
        env.append(i / max(a, 1))
    for i in range(d):
        env.append(1.0 - (1.0 - sustain) * (i / max(d, 1)))
    env.extend([sustain] * h)
    for i in range(r):
        env.append(sustain * (1.0 - i / max(r, 1)) ** 2)
    env.extend([0.0] * (count - len(env)))
    return env[:count]


def exp_decay(count, rate, attack, half_life):
    """A quick rise, then a fall that halves every `half_life` seconds (a struck sound)."""
    a = max(int(attack * rate), 1)
    env = []
    for i in range(count):
        if i < a:
            env.append(i / a)
        else:
            env.append(0.5 ** ((i - a) / (half_life * rate)))
    return fade_tail(env, rate)


def fade_tail(env, rate, seconds=0.006):
    """Brings an envelope to zero over its last few milliseconds, so a sound cut at the
    end of its buffer does not click."""
    count = min(len(env), int(seconds * rate))
    for k in range(count):
        env[len(env) - count + k] *= 1.0 - (k + 1) / count
    return env


# ---- sources -----------------------------------------------------------------------

def tone(seconds, rate, frequency, partials=((1, 1.0),), vibrato=(0.0, 0.0), sweep_to=None, sweep_curve=1.0):
    """A sum of sine partials (multiple, amplitude) with optional vibrato (rate Hz, depth
    in semitones) and an exponential pitch sweep to `sweep_to` Hz over the sound."""
    count = int(seconds * rate)
    out = [0.0] * count
    phase = 0.0
    vib_rate, vib_depth = vibrato
    total = sum(a for _, a in partials) or 1.0
    for i in range(count):
        t = i / rate
        f = frequency
        if sweep_to is not None:
            progress = (i / max(count - 1, 1)) ** sweep_curve
            f = frequency * (sweep_to / frequency) ** progress
        if vib_depth:
            f *= 2.0 ** (vib_depth * math.sin(TAU * vib_rate * t) / 12.0)
        phase += f / rate
        s = 0.0
        for multiple, amplitude in partials:
            if f * multiple < rate / 2:
                s += amplitude * math.sin(TAU * phase * multiple)
        out[i] = s / total
    return out


def noise(seconds, rate, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * rate))]


def lowpass(samples, rate, cutoff):
    """One-pole low-pass; `cutoff` is Hz or a function of the sample index."""
    out = []
    y = 0.0
    for i, x in enumerate(samples):
        c = cutoff(i) if callable(cutoff) else cutoff
        k = 1.0 - math.exp(-TAU * c / rate)
        y += k * (x - y)
        out.append(y)
    return out


def highpass(samples, rate, cutoff):
    low = lowpass(samples, rate, cutoff)
    return [x - l for x, l in zip(samples, low)]


def shape(samples, envelope, gain=1.0):
    return [s * e * gain for s, e in zip(samples, envelope)]


def mix(*layers):
    length = max(len(layer) for layer in layers)
    out = [0.0] * length
    for layer in layers:
        for i, s in enumerate(layer):
            out[i] += s
    return out


def soft_clip(samples, drive=1.0):
    return [math.tanh(s * drive) / math.tanh(drive) for s in samples]
