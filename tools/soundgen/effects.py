"""The game's ten sound effects, one function each, named after the effect they play.
Every sound rises and ends along rounded envelopes (no clicks), noise is band-limited to
where it belongs, and each is short and soft enough to repeat all game long."""

import math

from synth import (Buffer, adsr, biquad, exp_decay, mix, noise, note_frequency, shape, soft_clip, steep_lowpass,
                   tone)

RATE = 44100


def finished(out, peak):
    """Rounded ends and a common loudness ceiling."""
    out.fade_in(0.002)
    out.fade_out(0.012)
    out.normalise(peak)
    return out


def button_click():
    """A soft wooden tick: a short bright partial pair over a tiny band-limited transient."""
    length = 0.09
    count = int(length * RATE)
    body = shape(tone(length, RATE, 1650, partials=((1, 1.0), (2.76, 0.35))), exp_decay(count, RATE, 0.0015, 0.012))
    click = steep_lowpass(biquad(noise(0.012, RATE, 11), RATE, "band", 3800, q=0.8), RATE, 8000)
    click = shape(click, exp_decay(len(click), RATE, 0.0008, 0.002, 0.004), 0.6)
    low = shape(tone(length, RATE, 420), exp_decay(count, RATE, 0.0015, 0.02), 0.5)
    out = Buffer(length, RATE)
    out.add(mix(body, click, low))
    return finished(out, 0.6)


def mission_complete():
    """A bright rising arpeggio of bell tones ending on a held chord."""
    notes = ["C5", "E5", "G5", "C6"]
    out = Buffer(1.3, RATE)
    for index, name in enumerate(notes):
        length = 1.3 - index * 0.11
        bell = tone(length, RATE, note_frequency(name), partials=((1, 1.0), (2, 0.4), (3, 0.2), (4.2, 0.08)))
        out.add(shape(bell, exp_decay(len(bell), RATE, 0.004, 0.18 + 0.06 * index, 0.05)), index * 0.11, 0.8,
                pan=-0.3 + 0.2 * index)
    return finished(out, 0.7)


def mission_claim():
    """Two quick bell notes with a sprinkle of tiny high pings."""
    out = Buffer(0.75, RATE)
    for index, name in enumerate(["G6", "C7"]):
        length = 0.6 - index * 0.09
        bell = tone(length, RATE, note_frequency(name), partials=((1, 1.0), (2.01, 0.3), (3.0, 0.12)),
                    vibrato=(7.0, 0.08))
        out.add(shape(bell, exp_decay(len(bell), RATE, 0.003, 0.09, 0.04)), index * 0.09, 0.8)
    for k, (start, frequency) in enumerate([(0.06, 3520), (0.11, 4186), (0.17, 3951), (0.24, 4699), (0.3, 5274)]):
        ping = tone(0.16, RATE, frequency)
        out.add(shape(ping, exp_decay(len(ping), RATE, 0.002, 0.025, 0.03)), start, 0.12, pan=(-0.5, 0.4, -0.2, 0.5,
                                                                                              0.0)[k])
    return finished(out, 0.6)


def bee_hit():
    """A bee smacking into a hive: a dull thump that drops in pitch, a papery slap and a
    short indignant buzz."""
    length = 0.3
    count = int(length * RATE)
    thump = shape(tone(length, RATE, 260, partials=((1, 1.0), (2, 0.25)), sweep_to=90, sweep_curve=0.5),
                  exp_decay(count, RATE, 0.002, 0.05))
    slap = noise(0.1, RATE, 5)
    slap = biquad(biquad(slap, RATE, "low", lambda i: 3600 * 0.5 ** (i / (0.02 * RATE)) + 500), RATE, "low",
                  lambda i: 3600 * 0.5 ** (i / (0.02 * RATE)) + 500)
    slap = shape(slap, exp_decay(len(slap), RATE, 0.0015, 0.015, 0.03), 1.4)
    buzz = shape(tone(0.13, RATE, 190, partials=((1, 1.0), (2, 0.6), (3, 0.45), (4, 0.3), (5, 0.2)),
                      vibrato=(28.0, 0.7), sweep_to=150), adsr(int(0.13 * RATE), RATE, 0.008, 0.03, 0.5, 0.06), 0.25)
    out = Buffer(length, RATE)
    # The soft clip gives the smack its weight; the low-pass after it keeps the overtones
    # it adds from turning into a hiss.
    out.add(steep_lowpass(soft_clip(mix(thump, slap), 1.4), RATE, 6000))
    out.add(buzz, 0.03)
    return finished(out, 0.85)


def honey_hit():
    """An acorn knocking on the garden's edge: a hollow wooden knock."""
    length = 0.22
    count = int(length * RATE)
    knock = tone(length, RATE, 620, partials=((1, 1.0), (2.41, 0.5), (3.9, 0.2)))
    knock = shape(knock, exp_decay(count, RATE, 0.001, 0.022))
    body = shape(tone(length, RATE, 180, sweep_to=140), exp_decay(count, RATE, 0.0015, 0.04), 0.6)
    tick = steep_lowpass(biquad(noise(0.012, RATE, 17), RATE, "band", 2800, q=0.9), RATE, 7000)
    tick = shape(tick, exp_decay(len(tick), RATE, 0.0006, 0.002, 0.004), 0.5)
    out = Buffer(length, RATE)
    out.add(mix(knock, body, tick))
    return finished(out, 0.75)


def water_drop():
    """Honey landing in the basket: a round drop whose pitch springs upwards."""
    length = 0.26
    drop = tone(length, RATE, 380, partials=((1, 1.0), (2, 0.12)), sweep_to=1250, sweep_curve=0.35)
    drop = shape(drop, adsr(len(drop), RATE, 0.004, 0.05, 0.45, 0.16))
    plop = shape(tone(0.06, RATE, 160, sweep_to=90), exp_decay(int(0.06 * RATE), RATE, 0.0015, 0.012))
    out = Buffer(length + 0.1, RATE)
    out.add(drop)
    out.add(plop, 0.0, 0.5)
    # A faint second drop, as if the honey wobbles once.
    echo = tone(0.12, RATE, 700, sweep_to=1500, sweep_curve=0.4)
    out.add(shape(echo, adsr(len(echo), RATE, 0.005, 0.03, 0.3, 0.08)), 0.17, 0.25)
    return finished(out, 0.75)


def bomb():
    """An acorn in the basket costs time: a sinking, rubbery 'womp womp'."""
    out = Buffer(0.75, RATE)
    for index, (start, end) in enumerate([(330, 250), (262, 150)]):
        length = 0.28 if index == 0 else 0.42
        womp = tone(length, RATE, start, partials=((1, 1.0), (2, 0.5), (3, 0.33), (4, 0.2), (5, 0.12)),
                    vibrato=(6.0, 0.25), sweep_to=end, sweep_curve=1.6)
        womp = biquad(womp, RATE, "low", 1800)
        out.add(shape(womp, adsr(len(womp), RATE, 0.015, 0.06, 0.7, 0.12)), index * 0.3, 0.8)
    return finished(out, 0.75)


def explosion():
    """A bee bomb going off: a round cartoon 'poof' of a boom with a rumble that darkens
    as it fades; nothing sharp above a few kilohertz."""
    length = 1.3
    count = int(length * RATE)
    cutoff = lambda i: 2400 * 0.5 ** (i / (0.1 * RATE)) + 120  # noqa: E731
    rumble = biquad(biquad(noise(length, RATE, 7), RATE, "low", cutoff, q=0.6), RATE, "low", cutoff, q=0.6)
    rumble = shape(rumble, exp_decay(count, RATE, 0.006, 0.22, 0.1), 2.6)
    boom = shape(tone(length, RATE, 95, partials=((1, 1.0), (1.5, 0.3)), sweep_to=38, sweep_curve=0.4),
                 exp_decay(count, RATE, 0.004, 0.16, 0.1), 1.1)
    crackle = [s if abs(s) > 0.985 else 0.0 for s in noise(length, RATE, 99)]
    crackle = shape(steep_lowpass(crackle, RATE, 2600), exp_decay(count, RATE, 0.05, 0.3, 0.1), 5.0)
    out = Buffer(length, RATE)
    out.add(soft_clip(mix(rumble, boom), 2.0), pan=-0.05)
    out.add(crackle, 0.05, 0.6, pan=0.1)
    return finished(out, 0.9)


def coin():
    """The two-note coin chime, bright and short; the first note rings on under the second."""
    out = Buffer(0.6, RATE)
    for start, name, length, half_life in [(0.0, "B5", 0.2, 0.035), (0.075, "E6", 0.5, 0.12)]:
        chime = tone(length, RATE, note_frequency(name), partials=((1, 1.0), (2, 0.18), (3, 0.3), (5, 0.08)))
        out.add(shape(chime, exp_decay(len(chime), RATE, 0.0025, half_life, 0.05)), start, 0.8)
    return finished(out, 0.65)


def acorn():
    """An acorn flicked away: a quick airy whoosh that rises and falls, ending in a little pop."""
    length = 0.32
    count = int(length * RATE)
    centre = lambda i: 500 + 1900 * math.sin(math.pi * min(i / count, 1.0)) ** 2  # noqa: E731
    whoosh = biquad(biquad(noise(length, RATE, 3), RATE, "band", centre, q=1.1), RATE, "band", centre, q=1.1)
    whoosh = shape(whoosh, adsr(count, RATE, 0.09, 0.05, 0.6, 0.16), 4.0)
    pop = tone(0.07, RATE, 520, partials=((1, 1.0), (2, 0.3)), sweep_to=900)
    pop = shape(pop, exp_decay(len(pop), RATE, 0.0015, 0.015, 0.02), 0.6)
    out = Buffer(length, RATE)
    out.add(whoosh, 0.0, 1.0, pan=-0.2)
    out.add(pop, 0.02, 1.0)
    return finished(out, 0.7)


EFFECTS = {
    "ButtonClick": button_click,
    "MissionComplete": mission_complete,
    "MissionClaim": mission_claim,
    "BeeHit": bee_hit,
    "HoneyHit": honey_hit,
    "WaterDrop": water_drop,
    "Bomb": bomb,
    "Explosion": explosion,
    "Coin": coin,
    "Acorn": acorn,
}
