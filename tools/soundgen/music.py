"""The game's two background tunes: short, cheerful garden pieces that end on their home
chord, so the music cycle can go from one to the other."""

from synth import (Buffer, adsr, exp_decay, highpass, lowpass, noise, note_frequency, shape, tone)

RATE = 44100

CHORDS = {
    "C": ["C4", "E4", "G4"], "Am": ["A3", "C4", "E4"], "F": ["F3", "A3", "C4"], "G": ["G3", "B3", "D4"],
    "Em": ["E3", "G3", "B3"], "D": ["D4", "F#4", "A4"], "Dm": ["D4", "F4", "A4"],
}
BASS = {"C": "C2", "Am": "A1", "F": "F2", "G": "G1", "Em": "E2", "D": "D2", "Dm": "D2"}


class Instruments:
    """Note makers, with the drum hits made once and reused."""

    def __init__(self):
        self.kick = shape(tone(0.22, RATE, 120, sweep_to=45, sweep_curve=0.35),
                          exp_decay(int(0.22 * RATE), RATE, 0.002, 0.05))
        self.shakers = [shape(highpass(noise(0.07, RATE, 40 + k), RATE, 5500),
                              exp_decay(int(0.07 * RATE), RATE, 0.004, 0.014)) for k in range(4)]
        snap = lowpass(highpass(noise(0.16, RATE, 77), RATE, 900), RATE, 4200)
        self.snap = shape(snap, exp_decay(len(snap), RATE, 0.002, 0.03))
        self._cache = {}

    def marimba(self, name, seconds):
        key = ("marimba", name, round(seconds, 3))
        if key not in self._cache:
            sound = tone(seconds, RATE, note_frequency(name), partials=((1, 1.0), (4.0, 0.22), (9.9, 0.04)))
            self._cache[key] = shape(sound, exp_decay(len(sound), RATE, 0.002, 0.16))
        return self._cache[key]

    def lead(self, name, seconds):
        key = ("lead", name, round(seconds, 3))
        if key not in self._cache:
            length = seconds + 0.12
            sound = tone(length, RATE, note_frequency(name), partials=((1, 1.0), (2, 0.28), (3, 0.12), (4, 0.05)),
                         vibrato=(5.2, 0.09))
            sound = lowpass(sound, RATE, 3200)
            self._cache[key] = shape(sound, adsr(len(sound), RATE, 0.018, 0.08, 0.72, 0.14))
        return self._cache[key]

    def bass(self, name, seconds):
        key = ("bass", name, round(seconds, 3))
        if key not in self._cache:
            sound = tone(seconds, RATE, note_frequency(name), partials=((1, 1.0), (2, 0.35), (3, 0.12), (5, 0.04)))
            self._cache[key] = shape(sound, adsr(len(sound), RATE, 0.006, 0.12, 0.55, 0.08))
        return self._cache[key]


def render(title, bpm, progression, melody, swing=0.0):
    """progression: one chord per half bar (two beats); melody: (note or None, beats)."""
    beat = 60.0 / bpm
    beats = len(progression) * 2
    tail = 1.6
    out = Buffer(beats * beat + tail, RATE)
    kit = Instruments()

    def at(b):
        # A light swing pushes every off-beat eighth a little later.
        whole = int(b * 2)
        off = (whole % 2 == 1) and abs(b * 2 - whole) < 1e-6
        return (b + (swing if off else 0.0)) * beat

    last = len(progression) - 1
    for index, chord in enumerate(progression):
        start = index * 2
        final = index == last
        # Marimba arpeggio in eighths, up and back down the chord.
        notes = CHORDS[chord]
        pattern = [notes[0], notes[1], notes[2], notes[1]] if not final else notes
        for k, name in enumerate(pattern):
            length = 0.5 if not final else 2.0
            position = start + k * 0.5 if not final else start + k * 0.04
            out.add(kit.marimba(name, length * beat + 0.3), at(position), 0.32, pan=0.35 - 0.1 * k)
        # Bass on the chord's first beat, the octave up on its second.
        root = BASS[chord]
        octave = root[:-1] + str(int(root[-1]) + 1)
        out.add(kit.bass(root, beat * (0.9 if not final else 2.0)), at(start), 0.55, pan=-0.05)
        if not final:
            out.add(kit.bass(octave, beat * 0.45), at(start + 1), 0.38, pan=-0.05)
        # Drums: kick on every chord change, a snap on the second beat, shakers on eighths.
        out.add(kit.kick, at(start), 0.55)
        if not final:
            out.add(kit.snap, at(start + 1), 0.18, pan=0.15)
            for k in range(4):
                out.add(kit.shakers[(index + k) % 4], at(start + k * 0.5), 0.09 if k % 2 else 0.05, pan=0.55)

    position = 0.0
    for name, length in melody:
        if name is not None:
            out.add(kit.lead(name, length * beat * 0.92), at(position), 0.42, pan=-0.25)
        position += length
    assert abs(position - beats) < 1e-6, f"{title}: the melody lasts {position} beats, the chords {beats}"

    out.fade_out(0.5)
    out.normalise(0.85)
    return out


def garden_morning():
    """BackgroundMusic1: a sunny stroll in C major."""
    progression = ["C", "C", "Am", "Am", "F", "F", "G", "G", "C", "C", "Am", "Am", "F", "G", "C", "C"]
    melody = [
        ("E5", 1), ("G5", 0.5), ("E5", 0.5), ("C5", 1), ("D5", 1),
        ("E5", 1), ("C5", 0.5), ("A4", 0.5), ("A4", 2),
        ("F5", 1), ("A5", 0.5), ("F5", 0.5), ("C5", 1), ("F5", 1),
        ("G5", 1.5), ("F5", 0.5), ("E5", 1), ("D5", 1),
        ("E5", 0.5), ("G5", 0.5), ("C6", 1), ("B5", 0.5), ("A5", 0.5), ("G5", 1),
        ("A5", 1), ("E5", 1), ("C5", 1), ("E5", 1),
        ("F5", 1), ("A5", 1), ("G5", 1), ("B4", 1),
        ("C5", 3), (None, 1),
    ]
    return render("Garden Morning", 112, progression, melody, swing=0.06)


def busy_bees():
    """BackgroundMusic2: a bouncier tune in G major for the busy hives."""
    progression = ["G", "G", "Em", "Em", "C", "C", "D", "D", "G", "G", "Em", "Em", "C", "D", "G", "G"]
    melody = [
        ("D5", 0.5), ("G5", 0.5), ("B5", 0.5), ("G5", 0.5), ("A5", 1), ("G5", 1),
        ("E5", 0.5), ("G5", 0.5), ("B5", 1), ("A5", 0.5), ("G5", 0.5), ("E5", 1),
        ("C5", 0.5), ("E5", 0.5), ("G5", 0.5), ("E5", 0.5), ("A5", 1), ("G5", 1),
        ("A5", 1.5), ("G5", 0.5), ("F#5", 1), ("D5", 1),
        ("B5", 0.5), ("A5", 0.5), ("G5", 0.5), ("B5", 0.5), ("D6", 1), ("B5", 1),
        ("C6", 0.5), ("B5", 0.5), ("A5", 0.5), ("G5", 0.5), ("E5", 2),
        ("E5", 0.5), ("G5", 0.5), ("C6", 1), ("F#5", 0.5), ("A5", 0.5), ("D6", 1),
        ("G5", 3), (None, 1),
    ]
    return render("Busy Bees", 128, progression, melody, swing=0.1)


MUSIC = {
    "BackgroundMusic1": garden_morning,
    "BackgroundMusic2": busy_bees,
}
