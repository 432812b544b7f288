"""Small synthesis kit for Honey Flick's sounds: oscillators, click-free envelopes, noise,
biquad filters, a stereo mix buffer and a small room reverb. Standard library only;
everything is deterministic (seeded noise)."""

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
        self.add_stereo(samples, samples, start_seconds, gl, gr)

    def add_stereo(self, left, right, start_seconds=0.0, gain_left=1.0, gain_right=1.0):
        """Mixes a left and a right signal in at a time."""
        offset = int(round(start_seconds * self.rate))
        for target, source, g in ((self.left, left, gain_left), (self.right, right, gain_right)):
            begin = max(offset, 0)
            end = min(len(target), offset + len(source))
            if end <= begin:
                continue
            skip = begin - offset
            target[begin:end] = [t + s * g for t, s in zip(target[begin:end], source[skip:skip + end - begin])]

    def peak(self):
        return max(max(map(abs, self.left)), max(map(abs, self.right)), 1e-9)

    def normalise(self, peak=0.89):
        scale = peak / self.peak()
        self.left = [s * scale for s in self.left]
        self.right = [s * scale for s in self.right]

    def fade_in(self, seconds):
        self._fade(seconds, at_end=False)

    def fade_out(self, seconds):
        self._fade(seconds, at_end=True)

    def _fade(self, seconds, at_end):
        count = min(len(self), int(seconds * self.rate))
        for k in range(count):
            g = 0.5 - 0.5 * math.cos(math.pi * k / count)  # raised cosine: no corner to click
            i = len(self) - 1 - k if at_end else k
            self.left[i] *= g
            self.right[i] *= g

    def write_wav(self, path, stereo=True):
        with wave.open(path, "wb") as out:
            out.setnchannels(2 if stereo else 1)
            out.setsampwidth(2)
            out.setframerate(self.rate)
            if stereo:
                frames = [to_int16(v) for pair in zip(self.left, self.right) for v in pair]
            else:
                frames = [to_int16((l + r) * 0.5) for l, r in zip(self.left, self.right)]
            out.writeframes(struct.pack("<%dh" % len(frames), *frames))


def to_int16(value):
    value = max(-1.0, min(1.0, value))
    return int(round(value * 32767.0))


# ---- envelopes ---------------------------------------------------------------------
# Every envelope starts and ends at zero along a raised-cosine ramp: a sound that jumps
# from silence, or is cut off, clicks across the whole spectrum.

def _ramp(count):
    return [0.5 - 0.5 * math.cos(math.pi * i / count) for i in range(count)]


def adsr(count, rate, attack, decay, sustain, release, hold=None):
    """Attack-decay-sustain-release over `count` samples; the release ends the sound."""
    a, d, r = max(int(attack * rate), 1), int(decay * rate), max(int(release * rate), 1)
    h = count - a - d - r if hold is None else int(hold * rate)
    h = max(h, 0)
    env = _ramp(a)
    env.extend(1.0 - (1.0 - sustain) * (0.5 - 0.5 * math.cos(math.pi * i / max(d, 1))) for i in range(d))
    env.extend([sustain] * h)
    env.extend(sustain * (0.5 + 0.5 * math.cos(math.pi * i / r)) for i in range(r))
    env.extend([0.0] * (count - len(env)))
    return env[:count]


def exp_decay(count, rate, attack, half_life, release=0.012):
    """A quick smooth rise, then a fall that halves every `half_life` seconds (a struck
    sound), brought to zero over the last `release` seconds."""
    a = max(int(attack * rate), 1)
    env = _ramp(a)
    k = math.log(0.5) / (half_life * rate)
    env.extend(math.exp(k * i) for i in range(count - a))
    return fade_tail(env[:count], rate, release)


def fade_tail(env, rate, seconds=0.012):
    """Brings an envelope to zero over its last moments along a raised cosine."""
    count = min(len(env), max(int(seconds * rate), 1))
    start = len(env) - count
    for k in range(count):
        env[start + k] *= 0.5 + 0.5 * math.cos(math.pi * (k + 1) / count)
    return env


# ---- sources -----------------------------------------------------------------------

def tone(seconds, rate, frequency, partials=((1, 1.0),), vibrato=(0.0, 0.0), sweep_to=None, sweep_curve=1.0,
         vibrato_delay=0.0, phase=0.0):
    """A sum of sine partials (multiple, amplitude) with optional vibrato (rate Hz, depth
    in semitones, fading in after `vibrato_delay` seconds) and an exponential pitch sweep
    to `sweep_to` Hz over the sound. Partials above the Nyquist limit are left out."""
    count = int(seconds * rate)
    vib_rate, vib_depth = vibrato
    total = sum(a for _, a in partials) or 1.0
    if sweep_to is None and not vib_depth:
        # A steady pitch: each partial is a plain sine, made in one pass.
        out = [0.0] * count
        for multiple, amplitude in partials:
            f = frequency * multiple
            if f >= rate / 2:
                continue
            w = TAU * f / rate
            g = amplitude / total
            p0 = TAU * phase * multiple
            out = [o + g * math.sin(w * i + p0) for i, o in enumerate(out)]
        return out
    out = [0.0] * count
    acc = phase
    delay = vibrato_delay * rate
    for i in range(count):
        f = frequency
        if sweep_to is not None:
            progress = (i / max(count - 1, 1)) ** sweep_curve
            f = frequency * (sweep_to / frequency) ** progress
        if vib_depth:
            depth = vib_depth * (min(1.0, i / delay) if delay > 0 else 1.0)
            f *= 2.0 ** (depth * math.sin(TAU * vib_rate * i / rate) / 12.0)
        acc += f / rate
        s = 0.0
        for multiple, amplitude in partials:
            if f * multiple < rate / 2:
                s += amplitude * math.sin(TAU * acc * multiple)
        out[i] = s / total
    return out


def noise(seconds, rate, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * rate))]


# ---- filters -----------------------------------------------------------------------

def lowpass(samples, rate, cutoff):
    """One-pole low-pass (6 dB per octave); `cutoff` is Hz or a function of the index."""
    out = []
    y = 0.0
    if callable(cutoff):
        for i, x in enumerate(samples):
            k = 1.0 - math.exp(-TAU * cutoff(i) / rate)
            y += k * (x - y)
            out.append(y)
        return out
    k = 1.0 - math.exp(-TAU * cutoff / rate)
    for x in samples:
        y += k * (x - y)
        out.append(y)
    return out


def highpass(samples, rate, cutoff):
    low = lowpass(samples, rate, cutoff)
    return [x - l for x, l in zip(samples, low)]


def _biquad_coefficients(kind, rate, frequency, q):
    w = TAU * min(frequency, rate * 0.45) / rate
    cos_w, alpha = math.cos(w), math.sin(w) / (2.0 * q)
    if kind == "low":
        b = ((1 - cos_w) / 2, 1 - cos_w, (1 - cos_w) / 2)
    elif kind == "high":
        b = ((1 + cos_w) / 2, -(1 + cos_w), (1 + cos_w) / 2)
    else:  # band pass, 0 dB at the centre
        b = (alpha, 0.0, -alpha)
    a0, a1, a2 = 1 + alpha, -2 * cos_w, 1 - alpha
    return b[0] / a0, b[1] / a0, b[2] / a0, a1 / a0, a2 / a0


def biquad(samples, rate, kind, frequency, q=0.707, update=32):
    """A second-order filter (12 dB per octave): kind "low", "high" or "band".
    `frequency` is Hz or a function of the sample index, followed every `update` samples."""
    out = [0.0] * len(samples)
    x1 = x2 = y1 = y2 = 0.0
    coefficients = None
    for i, x in enumerate(samples):
        if coefficients is None or (callable(frequency) and i % update == 0):
            f = frequency(i) if callable(frequency) else frequency
            b0, b1, b2, a1, a2 = coefficients = _biquad_coefficients(kind, rate, f, q)
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


def steep_lowpass(samples, rate, frequency):
    """24 dB per octave: two low-pass biquads."""
    return biquad(biquad(samples, rate, "low", frequency), rate, "low", frequency)


# ---- shaping and mixing ------------------------------------------------------------

def shape(samples, envelope, gain=1.0):
    return [s * e * gain for s, e in zip(samples, envelope)]


def mix(*layers):
    length = max(len(layer) for layer in layers)
    out = [0.0] * length
    for layer in layers:
        n = len(layer)
        out[:n] = [o + s for o, s in zip(out[:n], layer)]
    return out


def soft_clip(samples, drive=1.0):
    scale = 1.0 / math.tanh(drive)
    return [math.tanh(s * drive) * scale for s in samples]


def reverb(left, right, rate, room=0.78, damping=0.35, predelay=0.012):
    """A small stereo room (parallel damped combs into series all-passes, a little
    different in each channel so the tail spreads across the field). Returns the wet
    signals only."""
    def channel(signal, spread):
        pre = int(predelay * rate)
        dry = [0.0] * pre + signal
        combs = [1116, 1188, 1277, 1356]
        wet = [0.0] * len(dry)
        for length in combs:
            length = int((length + spread) * rate / 44100)
            line = [0.0] * length
            store = 0.0
            index = 0
            feedback = room
            out = [0.0] * len(dry)
            for i, x in enumerate(dry):
                y = line[index]
                store = y * (1.0 - damping) + store * damping
                line[index] = x + store * feedback
                index = index + 1 if index + 1 < length else 0
                out[i] = y
            wet = [w + o for w, o in zip(wet, out)]
        for length in (556, 441):
            length = int((length + spread) * rate / 44100)
            line = [0.0] * length
            index = 0
            for i, x in enumerate(wet):
                b = line[index]
                line[index] = x + b * 0.5
                wet[i] = b - x
                index = index + 1 if index + 1 < length else 0
        return [w * 0.25 for w in wet[:len(signal)]]

    return channel(left, 0), channel(right, 23)
