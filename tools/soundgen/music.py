"""The game's two background tunes: cheerful garden pieces of a little over a minute, each
in sections (an intro, a theme heard twice, a contrasting middle, the theme again and a
turnaround that ends on the home key's dominant, so the tune leads back to its own
start and on into the other one)."""

from synth import (Buffer, adsr, biquad, exp_decay, lowpass, noise, note_frequency, reverb, shape, steep_lowpass,
                   tone)

RATE = 44100

CHORDS = {
    "C": ["C4", "E4", "G4"], "Am": ["A3", "C4", "E4"], "F": ["F3", "A3", "C4"], "G": ["G3", "B3", "D4"],
    "Em": ["E3", "G3", "B3"], "Dm": ["D4", "F4", "A4"], "D": ["D4", "F#4", "A4"], "D7": ["D4", "F#4", "C5"],
    "Bm": ["B3", "D4", "F#4"],
}
BASS = {"C": "C2", "Am": "A1", "F": "F2", "G": "G2", "Em": "E2", "Dm": "D2", "D": "D2", "D7": "D2", "Bm": "B1"}


def octave_up(name, octaves=1):
    return name[:-1] + str(int(name[-1]) + octaves)


def parse_melody(text):
    """'E5:1 G5:.5 r:1 | ...' -> [(note or None, beats)]; bars are checked to hold four beats."""
    notes = []
    for number, bar in enumerate(text.split("|")):
        beats = 0.0
        for token in bar.split():
            name, length = token.split(":")
            notes.append((None if name == "r" else name, float(length)))
            beats += float(length)
        assert abs(beats - 4.0) < 1e-6, f"bar {number + 1} of '{text[:30]}...' lasts {beats} beats"
    return notes


class Instruments:
    """Note makers. Every note has a rounded attack and release, so nothing clicks; the
    notes are made once per pitch and length and reused."""

    def __init__(self, lead_partials):
        self._cache = {}
        self._lead_partials = lead_partials
        kick = tone(0.3, RATE, 110, sweep_to=46, sweep_curve=0.3)
        self.kick = lowpass(shape(kick, exp_decay(len(kick), RATE, 0.003, 0.05, 0.04)), RATE, 1200)
        self.shakers = []
        for k in range(4):
            grain = biquad(noise(0.09, RATE, 40 + k), RATE, "band", 6500, q=1.1)
            grain = steep_lowpass(grain, RATE, 9000)
            self.shakers.append(shape(grain, exp_decay(len(grain), RATE, 0.006, 0.016, 0.03), 1.6))
        # The snap stays below 6 kHz: a soft clap, not a hiss.
        snap = steep_lowpass(biquad(noise(0.16, RATE, 77), RATE, "band", 1900, q=0.9), RATE, 6000)
        body = tone(0.16, RATE, 880, partials=((1, 1.0), (1.5, 0.4)))
        self.snap = shape([n + 0.25 * b for n, b in zip(snap, body)], exp_decay(len(snap), RATE, 0.002, 0.028, 0.05))

    def _cached(self, key, make):
        if key not in self._cache:
            self._cache[key] = make()
        return self._cache[key]

    def marimba(self, name, seconds):
        def make():
            sound = tone(seconds, RATE, note_frequency(name), partials=((1, 1.0), (4.0, 0.2), (9.2, 0.03)))
            return shape(sound, exp_decay(len(sound), RATE, 0.005, 0.15, 0.04))
        return self._cached(("marimba", name, round(seconds, 3)), make)

    def kalimba(self, name, seconds):
        def make():
            sound = tone(seconds, RATE, note_frequency(name), partials=((1, 1.0), (2.0, 0.08), (5.4, 0.07)))
            return shape(sound, exp_decay(len(sound), RATE, 0.004, 0.22, 0.05))
        return self._cached(("kalimba", name, round(seconds, 3)), make)

    def lead(self, name, seconds):
        def make():
            length = seconds + 0.1
            sound = tone(length, RATE, note_frequency(name), partials=self._lead_partials, vibrato=(5.2, 0.12),
                         vibrato_delay=0.18)
            sound = lowpass(sound, RATE, 3800)
            return shape(sound, adsr(len(sound), RATE, 0.03, 0.09, 0.75, 0.1))
        return self._cached(("lead", name, round(seconds, 3)), make)

    def pad(self, name, seconds, detune):
        def make():
            f = note_frequency(name) * 2.0 ** (detune / 1200.0)
            sound = tone(seconds, RATE, f, partials=((1, 1.0), (2, 0.3), (3, 0.1)))
            sound = lowpass(sound, RATE, 1800)
            return shape(sound, adsr(len(sound), RATE, 0.28, 0.2, 0.8, 0.45))
        return self._cached(("pad", name, round(seconds, 3), detune), make)

    def bass(self, name, seconds):
        def make():
            sound = tone(seconds, RATE, note_frequency(name), partials=((1, 1.0), (2, 0.35), (3, 0.1)))
            return shape(sound, adsr(len(sound), RATE, 0.008, 0.14, 0.55, 0.07))
        return self._cached(("bass", name, round(seconds, 3)), make)


class Song:
    """Places the parts of a tune into a dry bus and a reverb send."""

    def __init__(self, bpm, bars, lead_partials, swing):
        self.beat = 60.0 / bpm
        self.swing = swing
        self.kit = Instruments(lead_partials)
        self.tail = 2.2
        self.dry = Buffer(bars * 4 * self.beat + self.tail, RATE)
        self.send = Buffer(bars * 4 * self.beat + self.tail, RATE)

    def at(self, beats):
        """Seconds of a beat position; every off-beat eighth is pushed a little later."""
        twice = beats * 2.0
        off = abs(twice - round(twice)) < 1e-6 and int(round(twice)) % 2 == 1
        return (beats + (self.swing if off else 0.0)) * self.beat

    def place(self, sound, beats, gain, pan=0.0, wet=0.25):
        start = self.at(beats)
        self.dry.add(sound, start, gain, pan)
        if wet > 0:
            self.send.add(sound, start, gain * wet, pan)

    # ---- accompaniment textures, one bar each ----------------------------------------

    def arpeggio(self, bar, chord, gain=0.3):
        notes = CHORDS[chord]
        pattern = [notes[0], notes[1], notes[2], octave_up(notes[0]), notes[2], notes[1], notes[2], notes[1]]
        for k, name in enumerate(pattern):
            self.place(self.kit.marimba(name, self.beat * 1.5), bar * 4 + k * 0.5, gain, pan=-0.35 if k % 2 else 0.35)

    def plucks(self, bar, chord, gain=0.3):
        """Chord tones on the beats, a kalimba an octave up."""
        notes = CHORDS[chord]
        for k in range(4):
            name = octave_up(notes[(k * 2) % 3])
            self.place(self.kit.kalimba(name, self.beat * 2), bar * 4 + k, gain, pan=0.5 - 0.33 * k, wet=0.4)

    def offbeats(self, bar, chord, gain=0.22):
        """Short chords on the off-beats."""
        for k in range(4):
            for j, name in enumerate(CHORDS[chord]):
                self.place(self.kit.marimba(octave_up(name), self.beat * 0.6), bar * 4 + k + 0.5, gain,
                           pan=(-0.5, 0.0, 0.5)[j])

    def pad(self, bar, chord, bars=1, gain=0.16):
        length = bars * 4 * self.beat + 0.4
        for name in CHORDS[chord]:
            self.place(self.kit.pad(name, length, -5), bar * 4, gain, pan=-0.7, wet=0.5)
            self.place(self.kit.pad(name, length, 5), bar * 4, gain, pan=0.7, wet=0.5)

    def bass(self, bar, chord, style="walk", gain=0.5):
        root = BASS[chord]
        if style == "whole":
            self.place(self.kit.bass(root, self.beat * 3.8), bar * 4, gain, wet=0.0)
        elif style == "bounce":
            for k, name in enumerate([root, octave_up(root), root, octave_up(root)]):
                self.place(self.kit.bass(name, self.beat * 0.45), bar * 4 + k, gain * (1.0 if k % 2 == 0 else 0.7),
                           wet=0.0)
        else:
            self.place(self.kit.bass(root, self.beat * 1.8), bar * 4, gain, wet=0.0)
            self.place(self.kit.bass(octave_up(root), self.beat * 0.9), bar * 4 + 2, gain * 0.75, wet=0.0)
            self.place(self.kit.bass(root, self.beat * 0.45), bar * 4 + 3.5, gain * 0.6, wet=0.0)

    def drums(self, bar, style="groove"):
        if style in ("groove", "light", "half"):
            self.place(self.kit.kick, bar * 4, 0.55, wet=0.0)
        if style == "groove":
            self.place(self.kit.kick, bar * 4 + 2, 0.45, wet=0.0)
            for k in (1, 3):
                self.place(self.kit.snap, bar * 4 + k, 0.16, pan=-0.2, wet=0.3)
        step = 1.0 if style == "half" else 0.5
        count = int(4 / step)
        for k in range(count):
            self.place(self.kit.shakers[(bar + k) % 4], bar * 4 + k * step, 0.09 if k % 2 else 0.06, pan=0.55,
                       wet=0.1)

    def melody(self, first_bar, notes, gain=0.4, octave=0, echo=True):
        position = first_bar * 4.0
        for name, length in notes:
            if name is not None:
                if octave:
                    name = octave_up(name, octave)
                sound = self.kit.lead(name, length * self.beat * 0.9)
                self.place(sound, position, gain, pan=-0.15, wet=0.35)
                if echo:
                    # A soft dotted-eighth echo on the other side widens the lead.
                    self.place(sound, position + 0.75, gain * 0.22, pan=0.6, wet=0.2)
            position += length

    def final_chord(self, bar, chord, bars=1):
        """The last chord, rolled on the marimba over a pad, left to ring."""
        for j, name in enumerate(CHORDS[chord] + [octave_up(CHORDS[chord][0])]):
            self.place(self.kit.marimba(name, bars * 4 * self.beat + 1.0), bar * 4 + j * 0.12, 0.3,
                       pan=-0.5 + 0.33 * j, wet=0.5)
        self.pad(bar, chord, bars, gain=0.12)
        self.place(self.kit.bass(BASS[chord], bars * 4 * self.beat), bar * 4, 0.45, wet=0.0)

    def finish(self):
        wet_left, wet_right = reverb(self.send.left, self.send.right, RATE)
        self.dry.add_stereo(wet_left, wet_right, 0.0, 1.0, 1.0)
        self.dry.fade_in(0.004)
        self.dry.fade_out(0.6)
        self.dry.normalise(0.85)
        return self.dry


def garden_morning():
    """BackgroundMusic1: a sunny stroll in C major, 112 bpm. Intro, theme, theme with a
    full close, a softer middle on pads and kalimba (F, Em, Dm, G), the theme once more,
    and a turnaround that stops on G, the dominant, leading back to the opening C."""
    song = Song(112, 32, lead_partials=((1, 1.0), (2, 0.16), (3, 0.07)), swing=0.05)
    intro = ["C", "Am"]
    theme = ["C", "C", "Am", "Am", "F", "F", "G", "G"]
    theme2 = ["C", "C", "Am", "Am", "F", "G", "C", "C"]
    middle = ["F", "F", "Em", "Em", "Dm", "Dm", "G", "G"]
    reprise = ["C", "Am", "F", "G"]
    bar = 0
    for chord in intro:
        song.arpeggio(bar, chord, 0.26)
        song.bass(bar, chord, "whole", 0.4)
        song.drums(bar, "light")
        bar += 1
    for chord in theme + theme2:
        song.arpeggio(bar, chord)
        song.bass(bar, chord)
        song.drums(bar)
        bar += 1
    for index, chord in enumerate(middle):
        if index % 2 == 0:
            song.pad(bar, chord, 2)
        song.plucks(bar, chord)
        song.bass(bar, chord, "whole", 0.42)
        song.drums(bar, "half")
        bar += 1
    for chord in reprise + ["F"]:
        song.arpeggio(bar, chord)
        song.bass(bar, chord)
        song.drums(bar)
        bar += 1
    song.final_chord(bar, "G")
    song.place(song.kit.kick, bar * 4, 0.5, wet=0.0)

    song.melody(2, parse_melody(
        "E5:1 G5:.5 E5:.5 C5:1 D5:1 | E5:1.5 D5:.5 C5:2 | A4:1 C5:.5 E5:.5 A5:1 G5:1 | E5:3 r:1 |"
        "F5:1 A5:.5 F5:.5 C5:1 F5:1 | E5:1 D5:1 C5:1 A4:1 | B4:1 D5:.5 G5:.5 F5:1 D5:1 | D5:3 r:1"))
    song.melody(10, parse_melody(
        "E5:1 G5:.5 E5:.5 C6:1 B5:.5 A5:.5 | G5:1.5 E5:.5 C5:2 | A4:.5 B4:.5 C5:.5 E5:.5 A5:1 G5:1 | E5:3 r:1 |"
        "F5:1 A5:1 C6:1 A5:1 | G5:1 F5:1 D5:1 B4:1 | C5:3 E5:.5 D5:.5 | C5:3 r:1"))
    song.melody(18, parse_melody(
        "A4:2 C5:2 | F5:3 E5:1 | G4:2 B4:2 | E5:3 D5:1 | F4:2 A4:2 | D5:2 F5:1 E5:1 | D5:2 B4:2 | G4:2 r:2"),
        gain=0.34, echo=False)
    song.melody(26, parse_melody(
        "E5:1 G5:.5 E5:.5 C5:1 D5:1 | E5:1 C5:.5 A4:.5 A4:2 | F5:1 A5:.5 F5:.5 C5:1 F5:1 | G5:1.5 F5:.5 E5:1 D5:1 |"
        "C5:2 A4:1 C5:1 | D5:1 B4:1 G4:.5 A4:.5 B4:1"))
    return song.finish()


def busy_bees():
    """BackgroundMusic2: a bouncier tune in G major, 128 bpm, for the busy hives. Intro on
    the bass, theme, theme closing on G, a staccato middle of off-beat chords (C, D, Bm,
    Em), the theme varied, and a turnaround on C and D7 that leads back to the opening G."""
    song = Song(128, 36, lead_partials=((1, 1.0), (3, 0.14), (5, 0.05)), swing=0.08)
    theme = ["G", "G", "Em", "Em", "C", "C", "D", "D"]
    theme2 = ["G", "G", "Em", "Em", "C", "D", "G", "G"]
    middle = ["C", "C", "D", "D", "Bm", "Bm", "Em", "D"]
    reprise = ["G", "Em", "C", "D", "G", "Em", "C", "D"]
    bar = 0
    for chord in ["G", "G"]:
        song.bass(bar, chord, "bounce", 0.45)
        song.drums(bar, "light")
        bar += 1
    for chord in theme + theme2:
        song.arpeggio(bar, chord, 0.27)
        song.bass(bar, chord, "bounce")
        song.drums(bar)
        bar += 1
    for chord in middle:
        song.offbeats(bar, chord)
        song.bass(bar, chord, "walk", 0.45)
        song.drums(bar, "half")
        bar += 1
    for chord in reprise:
        song.arpeggio(bar, chord, 0.27)
        song.bass(bar, chord, "bounce")
        song.drums(bar)
        bar += 1
    song.arpeggio(bar, "C", 0.24)
    song.bass(bar, "C")
    song.drums(bar, "light")
    bar += 1
    song.final_chord(bar, "D7")
    song.place(song.kit.kick, bar * 4, 0.5, wet=0.0)

    song.melody(2, parse_melody(
        "D5:.5 G5:.5 B5:.5 G5:.5 A5:1 G5:1 | B5:1 A5:.5 G5:.5 D5:2 | E5:.5 G5:.5 B5:1 A5:.5 G5:.5 E5:1 | B4:3 r:1 |"
        "C5:.5 E5:.5 G5:.5 E5:.5 A5:1 G5:1 | E5:1 G5:1 C6:2 | A5:1.5 G5:.5 F#5:1 D5:1 | A5:3 r:1"))
    song.melody(10, parse_melody(
        "D5:.5 G5:.5 B5:.5 G5:.5 A5:1 G5:1 | B5:.5 A5:.5 G5:.5 B5:.5 D6:2 | C6:.5 B5:.5 A5:.5 G5:.5 E5:2 |"
        "G5:1 E5:1 B4:2 | C5:.5 E5:.5 G5:1 C6:1 B5:1 | A5:1 F#5:1 D5:1 F#5:1 | G5:2 B4:1 D5:1 | G5:3 r:1"))
    song.melody(18, parse_melody(
        "E5:.5 r:.5 E5:.5 G5:.5 r:.5 E5:.5 C5:1 | G4:1 C5:1 E5:2 | F#5:.5 r:.5 F#5:.5 A5:.5 r:.5 F#5:.5 D5:1 |"
        "A4:1 D5:1 F#5:2 | D5:.5 r:.5 D5:.5 F#5:.5 r:.5 D5:.5 B4:1 | F#4:1 B4:1 D5:2 | E5:1 G5:1 B5:1 G5:1 |"
        "F#5:1 A5:1 D6:1 r:1"), gain=0.36, echo=False)
    song.melody(26, parse_melody(
        "D5:.5 G5:.5 B5:.5 G5:.5 A5:1 G5:1 | B5:1 A5:.5 G5:.5 E5:2 | C5:.5 E5:.5 G5:.5 E5:.5 A5:1 G5:1 |"
        "A5:1.5 G5:.5 F#5:1 D5:1 | B5:.5 A5:.5 G5:.5 B5:.5 D6:2 | C6:.5 B5:.5 A5:.5 G5:.5 E5:2 |"
        "E5:1 G5:1 C6:1 E6:1 | D6:3 r:1 | E5:1 D5:1 C5:1 B4:1 | A4:2 r:.5 D5:.5 E5:.5 F#5:.5"))
    return song.finish()


MUSIC = {
    "BackgroundMusic1": garden_morning,
    "BackgroundMusic2": busy_bees,
}
