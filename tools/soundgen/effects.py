"""The game's ten sound effects, one function each, named after the effect they play."""

import math

from synth import (Buffer, adsr, exp_decay, highpass, lowpass, mix, noise, note_frequency, shape, soft_clip,
                   tone)

RATE = 44100


def button_click():
    """A soft wooden tick: a short bright partial pair over a tiny noise transient."""
    length = 0.09
    body = shape(tone(length, RATE, 1650, partials=((1, 1.0), (2.76, 0.35))), exp_decay(int(length * RATE), RATE,
                                                                                        0.001, 0.012))
    click = shape(highpass(noise(0.01, RATE, 11), RATE, 2500), exp_decay(int(0.01 * RATE), RATE, 0.0005, 0.002), 0.5)
    low = shape(tone(length, RATE, 420), exp_decay(int(length * RATE), RATE, 0.001, 0.02), 0.5)
    out = Buffer(length, RATE)
    out.add(mix(body, click, low))
    out.normalise(0.6)
    return out


def mission_complete():
    """A bright rising arpeggio of bell tones ending on a held chord."""
    notes = ["C5", "E5", "G5", "C6"]
    out = Buffer(1.3, RATE)
    for index, name in enumerate(notes):
        length = 1.3 - index * 0.11
        bell = tone(length, RATE, note_frequency(name), partials=((1, 1.0), (2, 0.4), (3, 0.2), (4.2, 0.08)))
        out.add(shape(bell, exp_decay(len(bell), RATE, 0.004, 0.18 + 0.06 * index)), index * 0.11, 0.8,
                pan=-0.3 + 0.2 * index)
    out.normalise(0.7)
    return out


def mission_claim():
    """Two quick sparkling notes with a shimmer of high partials."""
    out = Buffer(0.7, RATE)
    for index, name in enumerate(["G6", "C7"]):
        length = 0.6 - index * 0.09
        bell = tone(length, RATE, note_frequency(name), partials=((1, 1.0), (2.01, 0.3), (3.0, 0.12)),
                    vibrato=(7.0, 0.08))
        out.add(shape(bell, exp_decay(len(bell), RATE, 0.002, 0.09)), index * 0.09, 0.8)
    sparkle = shape(highpass(noise(0.5, RATE, 23), RATE, 6000), exp_decay(int(0.5 * RATE), RATE, 0.01, 0.08), 0.12)
    out.add(sparkle, 0.05)
    out.normalise(0.6)
    return out


def bee_hit():
    """A bee smacking into a hive: a dull thump that drops in pitch and a papery slap."""
    length = 0.28
    thump = shape(tone(length, RATE, 260, partials=((1, 1.0), (2, 0.25)), sweep_to=90, sweep_curve=0.5),
                  exp_decay(int(length * RATE), RATE, 0.002, 0.05))
    slap = lowpass(noise(0.08, RATE, 5), RATE, lambda i: 5000 * 0.5 ** (i / (0.02 * RATE)) + 400)
    slap = shape(slap, exp_decay(len(slap), RATE, 0.001, 0.015), 1.2)
    buzz = shape(tone(0.12, RATE, 190, partials=((1, 1.0), (2, 0.6), (3, 0.45), (4, 0.3), (5, 0.2)),
                      vibrato=(28.0, 0.7), sweep_to=150), adsr(int(0.12 * RATE), RATE, 0.005, 0.03, 0.5, 0.06), 0.25)
    out = Buffer(length, RATE)
    out.add(soft_clip(mix(thump, slap), 1.4))
    out.add(buzz, 0.03)
    out.normalise(0.85)
    return out


def honey_hit():
    """An acorn knocking on the garden's edge: a hollow wooden knock."""
    length = 0.22
    knock = tone(length, RATE, 620, partials=((1, 1.0), (2.41, 0.5), (3.9, 0.2)))
    knock = shape(knock, exp_decay(len(knock), RATE, 0.0008, 0.022))
    body = shape(tone(length, RATE, 180, sweep_to=140), exp_decay(int(length * RATE), RATE, 0.001, 0.04), 0.6)
    tick = shape(highpass(noise(0.01, RATE, 17), RATE, 3000), exp_decay(int(0.01 * RATE), RATE, 0.0003, 0.002), 0.4)
    out = Buffer(length, RATE)
    out.add(mix(knock, body, tick))
    out.normalise(0.75)
    return out


def water_drop():
    """Honey landing in the basket: a round drop whose pitch springs upwards."""
    length = 0.26
    drop = tone(length, RATE, 380, partials=((1, 1.0), (2, 0.12)), sweep_to=1250, sweep_curve=0.35)
    drop = shape(drop, adsr(len(drop), RATE, 0.003, 0.05, 0.45, 0.16))
    plop = shape(tone(0.06, RATE, 160, sweep_to=90), exp_decay(int(0.06 * RATE), RATE, 0.001, 0.012), 0.5)
    out = Buffer(length + 0.1, RATE)
    out.add(drop)
    out.add(plop)
    # A faint second drop, as if the honey wobbles once.
    echo = shape(tone(0.12, RATE, 700, sweep_to=1500, sweep_curve=0.4), adsr(int(0.12 * RATE), RATE, 0.003, 0.03,
                                                                             0.3, 0.08), 0.25)
    out.add(echo, 0.17)
    out.normalise(0.75)
    return out


def bomb():
    """An acorn in the basket costs time: a sinking, rubbery 'womp womp'."""
    out = Buffer(0.75, RATE)
    for index, (start, end) in enumerate([(330, 250), (262, 150)]):
        length = 0.28 if index == 0 else 0.42
        womp = tone(length, RATE, start, partials=((1, 1.0), (2, 0.5), (3, 0.33), (4, 0.2), (5, 0.12)),
                    vibrato=(6.0, 0.25), sweep_to=end, sweep_curve=1.6)
        womp = lowpass(womp, RATE, 1800)
        out.add(shape(womp, adsr(len(womp), RATE, 0.015, 0.06, 0.7, 0.12)), index * 0.3, 0.8)
    out.normalise(0.75)
    return out


def explosion():
    """A bee bomb going off: a deep boom with a crackling tail that darkens as it fades."""
    length = 1.4
    count = int(length * RATE)
    # Two low-pass stages: the roar darkens quickly into a rumble.
    cutoff = lambda i: 3200 * 0.5 ** (i / (0.09 * RATE)) + 90  # noqa: E731
    rumble = lowpass(lowpass(noise(length, RATE, 7), RATE, cutoff), RATE, cutoff)
    rumble = shape(rumble, exp_decay(count, RATE, 0.004, 0.22), 2.4)
    boom = shape(tone(length, RATE, 95, partials=((1, 1.0), (1.5, 0.3)), sweep_to=38, sweep_curve=0.4),
                 exp_decay(count, RATE, 0.003, 0.16), 1.1)
    crackle_source = noise(length, RATE, 99)
    crackle = [s if abs(s) > 0.985 else 0.0 for s in crackle_source]
    crackle = shape(lowpass(crackle, RATE, 2500), exp_decay(count, RATE, 0.05, 0.3), 3.0)
    out = Buffer(length, RATE)
    out.add(soft_clip(mix(rumble, boom), 2.0), pan=-0.05)
    out.add(crackle, 0.05, 0.6, pan=0.1)
    out.normalise(0.9)
    return out


def coin():
    """The classic two-note coin chime, bright and short."""
    out = Buffer(0.55, RATE)
    for start, name, length in [(0.0, "B5", 0.09), (0.075, "E6", 0.45)]:
        chime = tone(length, RATE, note_frequency(name), partials=((1, 1.0), (2, 0.18), (3, 0.3), (5, 0.08)))
        env = adsr(len(chime), RATE, 0.002, 0.04, 0.6, length * 0.7) if length > 0.2 else exp_decay(
            len(chime), RATE, 0.002, 0.05)
        out.add(shape(chime, env), start, 0.8)
    out.normalise(0.65)
    return out


def acorn():
    """An acorn flicked away: a quick airy whoosh that ends in a little pop."""
    length = 0.32
    count = int(length * RATE)
    whoosh = noise(length, RATE, 3)
    whoosh = lowpass(whoosh, RATE, lambda i: 600 + 5000 * math.sin(math.pi * min(i / count, 1.0)) ** 2)
    whoosh = highpass(whoosh, RATE, 300)
    whoosh = shape(whoosh, adsr(count, RATE, 0.09, 0.05, 0.6, 0.16), 1.4)
    pop = tone(0.07, RATE, 520, partials=((1, 1.0), (2, 0.3)), sweep_to=900)
    pop = shape(pop, exp_decay(len(pop), RATE, 0.001, 0.015), 0.7)
    out = Buffer(length, RATE)
    out.add(whoosh, 0.0, 1.0, pan=-0.2)
    out.add(pop, 0.02, 1.0)
    out.normalise(0.7)
    return out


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
