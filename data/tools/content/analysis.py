"""Composes the interpretation texts (ANALYSIS rows) from the building blocks."""

from objects import AREAS, ASPECTING, MOVING, OBJECTS, PLACED, the
from pairs import GENERATIONAL, pair
from signs import CUSP_NAME, ELEMENT, HOUSES, MODALITY, ORDINAL, RULER, SIGNS

LANGUAGE = 1
NATAL, MOMENT, SYNASTRY = 0, 1, 2   # default sections of the analysis modules
ASPECT_NUMBERS = (1, 2, 3, 4, 5)


def cap(s):
    return s[0].upper() + s[1:]


def para(*sentences):
    return "<p>" + " ".join(s for s in sentences if s) + "</p>"


def dignity(p, s):
    o = OBJECTS[p]
    t = cap(the(p))
    name = SIGNS[s]["name"]
    if s in o.get("domicile", ()):
        return f"{t} is at home in {name}, so it works here with strength and ease."
    if s in o.get("exalt", ()):
        return f"{t} is exalted in {name}: its best qualities come to the fore."
    if s in o.get("detriment", ()):
        return f"{t} is in its detriment in {name}, so its energy has to find less obvious ways."
    if s in o.get("fall", ()):
        return f"{t} is in its fall in {name}; its qualities need more conscious care here."
    return ""


def object_in_sign(p, s):
    o, sign = OBJECTS[p], SIGNS[s]
    extra = dignity(p, s)
    if p == 12:
        extra = f"The south node, opposite, lies in {SIGNS[(s + 5) % 12 + 1]['name']}."
    return para(o["s1"].format(**sign), o["s2"].format(**sign), o["s3"].format(**sign), extra)


def object_in_house(p, h):
    o, house = OBJECTS[p], HOUSES[h]
    fields = dict(ord=ORDINAL[h], **house)
    if o["nature"] > 0:
        tone = f"It tends to bring {house['ease']}."
    elif o["nature"] < 0:
        tone = f"It can also bring {house['strain']}, which asks for patience and honest effort."
    else:
        tone = house["hint"]
    return para(o["h1"].format(**fields), tone, o["h3"].format(**fields))


def cusp_in_sign(h, s):
    sign, house = SIGNS[s], HOUSES[h]
    if h == 1:
        first = f"With the Ascendant in {sign['name']} you come across {sign['manner']}."
    elif h == 10:
        first = f"With the Midheaven in {sign['name']} you pursue your career and public goals {sign['manner']}."
    elif h == 4:
        first = f"With the Imum Coeli in {sign['name']} your home and roots are shaped {sign['manner']}."
    elif h == 7:
        first = f"With the Descendant in {sign['name']} you meet partners {sign['manner']}."
    else:
        first = (f"With {sign['name']} on the cusp of the {ORDINAL[h]} house you approach its matters "
                 f"{sign['manner']}: {house['field']}.")
    second = f"In this area you value {sign['value']} and can show {sign['gift']}."
    ruler = RULER[s]
    third = (f"{cap(the(ruler))} rules this cusp, so its house and sign tell you more; "
             f"the exact cusp, at [$HS{h}], is sensitive to transits.")
    return para(first, second, third)


def sign_relation(s, a):
    if s == a:
        return "same"
    if ELEMENT[s] == ELEMENT[a]:
        return "element"
    if {ELEMENT[s], ELEMENT[a]} in ({"fire", "air"}, {"earth", "water"}):
        return "friendly"
    if MODALITY[s] == MODALITY[a]:
        return "tense"
    return "different"


def sun_rising(s, a):
    sun, asc = SIGNS[s], SIGNS[a]
    first = (f"With the Sun in {sun['name']} and {asc['name']} rising, your inner nature is "
             f"{sun['adj']}, while the manner you show the world is {asc['adj']}.")
    rel = sign_relation(s, a)
    if rel == "same":
        second = (f"Sun and Ascendant share the sign, so what people see is what you are: "
                  f"{sun['gift']} shows from the first meeting, and so does {sun['shadow']}.")
    elif rel == "element":
        second = (f"Both signs are of {ELEMENT[s]}, so your outer manner and your inner aims "
                  "support each other and you come across as all of a piece.")
    elif rel == "friendly":
        second = (f"The {ELEMENT[a]} of the Ascendant feeds the {ELEMENT[s]} of the Sun; "
                  "your manner helps you reach what you are aiming at.")
    elif rel == "tense":
        second = ("The two signs rub against each other, so people may first meet a different "
                  "person from the one you feel yourself to be; that tension can also be a source of drive.")
    else:
        second = (f"People may take time to discover the {sun['adj']} person behind the "
                  f"{asc['adj']} first impression.")
    if s == a:
        third = f"You feel most yourself when you have {sun['need']}."
    else:
        third = f"You feel most yourself when you have {asc['need']} as well as {sun['need']}."
    return para(first, second, third)


def top_areas(*objs):
    total = [sum(OBJECTS[o]["profile"][j] for o in objs) for j in range(8)]
    order = sorted(range(8), key=lambda j: (-total[j], j))
    return AREAS[order[0]], AREAS[order[1]]


def natal_aspect(p, q, a):
    theme, good, hard = pair(p, q)
    A, B = the(p), the(q)
    malefic = OBJECTS[p]["nature"] < 0 or OBJECTS[q]["nature"] < 0
    if a == 1:
        first = f"{cap(A)} and {B} work closely together here: {theme} act as one force."
        second = f"At best {good}; at worst {hard}." if malefic else f"{cap(good)}."
    elif a == 2:
        first = f"The sextile of {A} and {B} links {theme} in a friendly way."
        second = f"With a little effort {good}."
    elif a == 3:
        first = f"The square of {A} and {B} sets {theme} at odds."
        second = f"Under pressure {hard}; the same friction also pushes you to achieve."
    elif a == 4:
        first = f"The trine of {A} and {B} lets {theme} flow together naturally."
        second = f"{cap(good)}, often without your having to try."
    else:
        first = f"{cap(A)} and {B} pull against each other here: {theme} seem to ask for opposite things."
        second = f"At times {hard}; seeing both sides turns this into balance."
    if (min(p, q), max(p, q)) in GENERATIONAL:
        third = ("Both planets move slowly, so everyone born within a few years of you shares "
                 "this aspect; it matters most where it touches your personal planets.")
    else:
        x, y = top_areas(p, q)
        third = f"You feel its effect most in {x} and {y}."
    return para(first, second, third)


MOMENT_VERB = {1: "joins", 2: "forms a sextile to", 3: "squares", 4: "trines", 5: "opposes"}


def moment_aspect(p, q, a):
    P, Q = OBJECTS[p], OBJECTS[q]
    target = "its own natal place" if p == q else f"your natal {Q['name']}"
    first = f"{cap(the(p))} now {MOMENT_VERB[a]} {target}."
    theme, good, hard = pair(p, q)
    personal = p != q and (min(p, q), max(p, q)) not in GENERATIONAL
    if a in (2, 4):
        second = f"{cap(P['brings'])} reach {Q['principle']} as support you can use."
        third = f"For a while {good}." if personal else ""
        fourth = f"The influence lasts {P['pace']}; use it to take a step forward."
    elif a in (3, 5):
        second = f"{cap(P['brings'])} touch {Q['principle']} as a challenge you cannot ignore."
        third = f"For a while you may find that {hard}." if personal else ""
        fourth = f"The influence lasts {P['pace']}; stay calm and deal with what it brings to the surface."
    else:
        second = f"{cap(P['brings'])} touch {Q['principle']} strongly and directly."
        third = f"This brings {theme} together in a new way." if p != q else ""
        fourth = f"The influence lasts {P['pace']} and marks a new beginning in this area."
    return para(first, second, third, fourth)


def moment_in_sign(p, s):
    P, sign = OBJECTS[p], SIGNS[s]
    return para(f"While {the(p)} moves through {sign['name']}, {P['brings']} come {sign['manner']}.",
                f"It is a time to draw on {sign['gift']}.",
                f"Guard against {sign['shadow']}.")


def moment_in_house(p, h):
    P, house = OBJECTS[p], HOUSES[h]
    return para(f"While {the(p)} moves through your {ORDINAL[h]} house, it brings {P['brings']} "
                f"to {house['field']}.", house["hint"])


SYNASTRY_TONE = {
    1: "The two meet head-on, so the contact is strong and hard to ignore.",
    2: "The sextile lets the two of you build on this with a little goodwill.",
    3: "The square brings friction: it can spur you both on, but it needs patience.",
    4: "The trine makes this an easy, natural exchange that supports the relationship.",
    5: "The opposition attracts and challenges at once; you complete each other when you accept your differences.",
}
SYNASTRY_VERB = {1: "meets", 2: "forms a sextile to", 3: "squares", 4: "trines", 5: "opposes"}


def synastry_aspect(p, q, a):
    P, Q = OBJECTS[p], OBJECTS[q]
    if p == q:
        first = f"The {P['name']} of one partner {SYNASTRY_VERB[a]} the {P['name']} of the other."
        second = f"Each {P['offers']}, and you recognise something of yourself in the other."
    else:
        first = f"One partner's {P['name']} {SYNASTRY_VERB[a]} the other's {Q['name']}."
        second = f"The {P['name']} person {P['offers']}; the {Q['name']} person {Q['offers']}."
    theme = pair(p, q)[0]
    third = "" if p == q or (p, q) in GENERATIONAL else f"Between you, the contact concerns {theme}."
    return para(first, second, third, SYNASTRY_TONE[a])


def cusp_description(h):
    name = CUSP_NAME.get(h)
    lead = (f"{cap(name)} is the cusp of the {ORDINAL[h]} house." if name
            else f"The cusp of the {ORDINAL[h]} house opens the area of life it rules.")
    return para(lead, f"It concerns {HOUSES[h]['field']}.",
                f"In this chart it lies at [$HS{h}]; planets close to it colour these matters strongly.")


def ruler_description(h):
    n = h + 36
    return para(f"The ruler of the {ORDINAL[h]} house is the planet that rules the sign on its cusp.",
                f"Where it stands shows where the matters of the {ORDINAL[h]} house, "
                f"{HOUSES[h]['field']}, are played out.",
                f"In this chart it is at [$PS{n}].")


TITLES = {
    NATAL: {0: ("<h1>Interpretation of the birth chart</h1>"
                "<p>This interpretation describes the chart of [$F] [$N], born on [$D] at [$T] in [$B]. "
                "Read it as a set of tendencies, not as a fixed fate: [he|she] decides what to make of them.</p>"),
            1: "<h2>The planets in the signs</h2>",
            2: "<h2>The planets in the houses</h2>",
            3: "<h2>The aspects</h2>",
            4: "<h2>The house cusps in the signs</h2>",
            5: "<h2>Sun sign and Ascendant</h2>"},
    MOMENT: {0: "<h1>The influences of the moment</h1>",
             1: "<h2>The moving planets in the signs</h2>",
             2: "<h2>The moving planets in the houses</h2>",
             3: "<h2>Aspects to the natal chart</h2>"},
    SYNASTRY: {0: "<h1>Comparison of two charts</h1>",
               3: "<h2>Aspects between the two charts</h2>"},
}


def rows():
    """Yields (LANGUAGE, SECTION, TYP, PLANET1, PLANET2, ASPECT, TEXT)."""
    for section, heads in TITLES.items():
        for typ, text in heads.items():
            yield (LANGUAGE, section, typ, 0, 0, 0, text)
    # Natal section.
    for p in PLACED:
        for s in range(1, 13):
            yield (LANGUAGE, NATAL, 1, p, s, 0, object_in_sign(p, s))
        for h in range(1, 13):
            yield (LANGUAGE, NATAL, 2, p, h, 0, object_in_house(p, h))
        yield (LANGUAGE, NATAL, 6, p, 0, 0, para(OBJECTS[p]["text"]))
    for h in range(1, 13):
        yield (LANGUAGE, NATAL, 6, h + 12, 0, 0, cusp_description(h))
        yield (LANGUAGE, NATAL, 6, h + 36, 0, 0, ruler_description(h))
        for s in range(1, 13):
            yield (LANGUAGE, NATAL, 4, h, s, 0, cusp_in_sign(h, s))
            yield (LANGUAGE, NATAL, 5, h, s, 0, sun_rising(h, s))
    for i, p in enumerate(ASPECTING):
        for q in ASPECTING[i + 1:]:
            if p >= 12 and q >= 12:
                continue  # node and cusps do not aspect each other
            for a in ASPECT_NUMBERS:
                yield (LANGUAGE, NATAL, 3, p, q, a, natal_aspect(p, q, a))
    # Transits, day comparisons, progressions and returns: the moving object first.
    for p in ASPECTING:
        if p in MOVING or p in (11, 12):
            for s in range(1, 13):
                yield (LANGUAGE, MOMENT, 1, p, s, 0, moment_in_sign(p, s))
            for h in range(1, 13):
                yield (LANGUAGE, MOMENT, 2, p, h, 0, moment_in_house(p, h))
        for q in ASPECTING:
            for a in ASPECT_NUMBERS:
                yield (LANGUAGE, MOMENT, 3, p, q, a, moment_aspect(p, q, a))
    # Synastry: the smaller number first.
    for i, p in enumerate(ASPECTING):
        for q in ASPECTING[i:]:
            for a in ASPECT_NUMBERS:
                yield (LANGUAGE, SYNASTRY, 3, p, q, a, synastry_aspect(p, q, a))
