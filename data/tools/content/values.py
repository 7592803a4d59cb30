"""Life-area scores (VAL rows) from the nature of planets, signs, houses and aspects.

Areas, in column order: intellect, action, sensibility, love, health, social, work, money.
Every score is the product of two things the blocks state: how strongly an object
works in an area (its profile, 0..3) and how well it fares in the situation (its
dignity in a sign, the kind of house, the aspect); scores stay within -6..6.
"""

from objects import ASPECTING, OBJECTS
from signs import ELEMENT, ELEMENT_AFFINITY, HOUSE_AREAS, MODALITY

SECTIONS = (0, 1, 3)        # natal and single charts (0), previsions (1), progressed and return charts (3)
SCORED = (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 25, 26, 27, 28, 29, 49)  # objects the value search visits
JOY = {3: 1, 2: 3, 4: 5, 5: 6, 1: 9, 6: 11, 7: 12}   # house in which a planet rejoices
ANGULAR = (1, 4, 7, 10)
DARK = (6, 8, 12)


def clamp(v):
    return max(-6, min(6, v))


def half_even(x):
    return int(round(x))   # Python rounds halves to even


def dignity_score(p, s):
    o = OBJECTS[p]
    if s in o.get("domicile", ()):
        return 2
    if s in o.get("exalt", ()):
        return 1
    if s in o.get("fall", ()):
        return -1
    if s in o.get("detriment", ()):
        return -2
    return 0


def in_sign(p, s):
    prof = OBJECTS[p]["profile"]
    q = dignity_score(p, s) + OBJECTS[p]["nature"]
    aff = ELEMENT_AFFINITY[ELEMENT[s]]
    out = []
    for j in range(8):
        bonus = 0
        if prof[j] > 0:
            bonus = 1 if aff[j + 1] == 2 else (-1 if aff[j + 1] < 0 else 0)
        out.append(clamp(prof[j] * q + bonus))
    return out


def in_house(p, h):
    prof = OBJECTS[p]["profile"]
    tone = (OBJECTS[p]["nature"] or 1) + (1 if JOY.get(p) == h else 0) - (1 if h in DARK else 0)
    strength = 2 if h in ANGULAR else 1
    return [clamp((prof[j] + 1) * tone * strength) if (j + 1) in HOUSE_AREAS[h] else 0 for j in range(8)]


def cusp_in_sign(h, s):
    aff = ELEMENT_AFFINITY[ELEMENT[s]]
    strength = 2 if h in ANGULAR else 1
    return [aff[j + 1] * strength if (j + 1) in HOUSE_AREAS[h] else 0 for j in range(8)]


def sun_rising(s, a):
    if s == a or ELEMENT[s] == ELEMENT[a]:
        rel = 2
    elif {ELEMENT[s], ELEMENT[a]} in ({"fire", "air"}, {"earth", "water"}):
        rel = 1
    elif MODALITY[s] == MODALITY[a]:
        rel = -1
    else:
        rel = 0
    fs, fa = ELEMENT_AFFINITY[ELEMENT[s]], ELEMENT_AFFINITY[ELEMENT[a]]
    out = []
    for j in range(1, 9):
        if rel == 0:
            out.append(1 if fs[j] == 2 and fa[j] == 2 else 0)
        else:
            out.append(rel if fs[j] == 2 or fa[j] == 2 else 0)
    return out


def aspect_tone(p, q, a):
    np_, nq = OBJECTS[p]["nature"], OBJECTS[q]["nature"]
    if a == 1:
        t = np_ + nq
        if t == 0:
            t = -1 if min(np_, nq) < 0 else 1
        return t
    if a == 2:
        return 1
    if a == 4:
        return 2
    return -1 if max(np_, nq) > 0 else -2     # square, opposition


def aspect(p, q, a):
    tone = aspect_tone(p, q, a)
    pp, pq = OBJECTS[p]["profile"], OBJECTS[q]["profile"]
    return [clamp(half_even(tone * (pp[j] + pq[j]) / 2)) for j in range(8)]


def rows():
    """Yields (TYP, SECTION, PLANET1, PLANET2, ASPECT, eight scores)."""
    for section in SECTIONS:
        for p in SCORED:
            for x in range(1, 13):
                yield (1, section, p, x, 0, *in_sign(p, x))
                yield (2, section, p, x, 0, *in_house(p, x))
        for h in range(1, 13):
            for s in range(1, 13):
                yield (4, section, h, s, 0, *cusp_in_sign(h, s))
                yield (5, section, h, s, 0, *sun_rising(h, s))
        for i, p in enumerate(ASPECTING):
            for q in ASPECTING[i + 1:]:
                if p >= 12 and q >= 12:
                    continue
                for a in (1, 2, 3, 4, 5):
                    yield (3, section, p, q, a, *aspect(p, q, a))
