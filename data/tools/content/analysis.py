"""Composes the interpretation texts (ANALYSIS rows) from the building blocks."""

from objects import AREAS, ASPECTING, MOVING, OBJECTS, PLACED, the
from pairs import GENERATIONAL, KEY, pair
from signs import CUSP_NAME, ELEMENT, HOUSES, MODALITY, ORDINAL, RULER, SIGNS

LANGUAGE = 1
NATAL, MOMENT, SYNASTRY = 0, 1, 2   # default sections of the analysis modules
ASPECT_NUMBERS = tuple(range(1, 13))   # the aspects the search tries


def cap(s):
    return s[0].upper() + s[1:]


def para(*sentences):
    return "<p>" + " ".join(s for s in sentences if s) + "</p>"


OUTER = (8, 9, 10)   # their dignities are modern additions to the traditional scheme


def dignity(p, s):
    o = OBJECTS[p]
    t = cap(the(p))
    name = SIGNS[s]["name"]
    modern = "In modern practice " + the(p) if p in OUTER else ""
    if s in o.get("domicile", ()):
        return f"{t} is at home in {name}, so it works here with strength and ease."
    if s in o.get("exalt", ()):
        if modern:
            return f"{modern} is counted as exalted in {name}, where its best qualities come to the fore."
        return f"{t} is exalted in {name}: its best qualities come to the fore."
    if s in o.get("detriment", ()):
        return f"{t} is in its detriment in {name}, so its energy has to find less obvious ways."
    if s in o.get("fall", ()):
        if modern:
            return f"{modern} is counted as in its fall in {name}; its qualities need more conscious care here."
        return f"{t} is in its fall in {name}; its qualities need more conscious care here."
    return ""


def object_in_sign(p, s):
    o, sign = OBJECTS[p], SIGNS[s]
    if p == 12:
        # The node warns against the south node's sign, the opposite one.
        south = SIGNS[(s + 5) % 12 + 1]
        return para(o["s1"].format(**sign), o["s2"].format(**sign),
                    f"The old habit to leave behind belongs to the south node in {south['name']}: "
                    f"{south['shadow']}.")
    return para(o["s1"].format(**sign), o["s2"].format(**sign), o["s3"].format(**sign), dignity(p, s))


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


def pick(options, *key):
    """One of several wordings, chosen by the key so that neighbours in a reading differ."""
    h = 0
    for k in key:
        h = (h * 31 + k) % 1009
    return options[h % len(options)]


ASPECT_NAME = {2: "sextile", 3: "square", 4: "trine", 6: "semisextile", 7: "semisquare", 8: "quintile",
               9: "sesquiquadrate", 10: "quincunx", 11: "biquintile", 12: "septile"}
# Aspects whose nature is easy; the others are tense. Rows 1 and 5 are also the
# fallback of any aspect without rows of its own, so they name no aspect.
EASY = {1, 2, 4, 6, 8, 11, 12}
MINOR = {6, 7, 8, 9, 10, 11, 12}

NATAL_OPENING = {
    1: ("{A} and {B} are bound together here: {theme} act as one.",
        "Here {A} and {B} work as a pair, and {theme} are hard to tell apart.",
        "{A} and {B} fuse in this chart, so {theme} always come into play together."),
    2: ("The sextile of {A} and {B} links {theme} in a friendly way.",
        "A sextile between {A} and {B} gives {theme} an easy line of contact.",
        "{A} and {B} stand in sextile, which lets {theme} cooperate once you make the first move."),
    3: ("The square of {A} and {B} sets {theme} at odds.",
        "{A} and {B} form a square, so {theme} rub against each other.",
        "With {A} square {B}, {theme} keep getting in each other's way."),
    4: ("The trine of {A} and {B} lets {theme} flow together.",
        "A trine between {A} and {B} puts {theme} in harmony.",
        "{A} and {B} stand in trine, and {theme} reinforce each other without strain."),
    5: ("{A} and {B} pull against each other here: {theme} seem to want different things.",
        "This contact sets {A} against {B}, and {theme} compete for your attention.",
        "Between {A} and {B} there is a tug of war: {theme} each ask for their due."),
    6: ("The semisextile of {A} and {B} is a quiet link between {theme}, easy to overlook.",),
    7: ("The semisquare of {A} and {B} brings a small but persistent friction between {theme}.",),
    8: ("The quintile of {A} and {B} turns {theme} into a creative talent.",),
    9: ("The sesquiquadrate of {A} and {B} lets tension between {theme} build up until it has to be released.",),
    10: ("The quincunx of {A} and {B} links {theme} awkwardly: they never quite fit and keep asking for adjustment.",),
    11: ("The biquintile of {A} and {B} gives {theme} an inventive, playful touch.",),
    12: ("The septile of {A} and {B} ties {theme} to a sense of calling that is hard to put into words.",),
}
NATAL_GOOD = ("{Good}.", "At its best {good}.", "When you rely on it, {good}.", "{Good}, often without your having to try.")
NATAL_HARD = ("Under pressure {hard}.", "When it goes wrong, {hard}.", "On a bad day {hard}; the same friction also pushes you to achieve.",
              "At times {hard}, until you learn to give each side its due.")
NATAL_AREA = ("You feel its effect most in {x} and {y}.", "Its mark is clearest in matters of {x} and {y}.",
              "Look for it first in {x}, then in {y}.", "It counts for most where {x} and {y} are concerned.")


def fill(frame, **kw):
    out = frame
    for k, v in kw.items():
        out = out.replace("{" + k + "}", v).replace("{" + k[0].upper() + k[1:] + "}", cap(v))
    return out


def natal_aspect(p, q, a):
    theme, good, hard = pair(p, q)
    A, B = the(p), the(q)
    malefic = OBJECTS[p]["nature"] < 0 or OBJECTS[q]["nature"] < 0
    first = fill(pick(NATAL_OPENING[a], p, q), A=A, B=B, theme=theme)
    first = cap(first)
    if a == 1 and malefic:
        second = f"At best {good}; at worst {hard}."
    elif a in EASY:
        second = fill(pick(NATAL_GOOD, q, p, a), good=good)
    else:
        second = fill(pick(NATAL_HARD, q, p, a), hard=hard)
    if (min(p, q), max(p, q)) in GENERATIONAL:
        third = ("Both planets move slowly, so everyone born within a few years of you shares "
                 "this aspect; it matters most where it touches your personal planets.")
    elif a in MINOR:
        third = ""
    else:
        x, y = top_areas(p, q)
        third = fill(pick(NATAL_AREA, p, q, a), x=x, y=y)
    return para(first, second, third)


MOMENT_OPENING = {
    1: ("This contact brings {A} and {B} together.", "{A} and {B} meet in this contact."),
    5: ("This contact sets {A} and {B} against each other.", "{A} and {B} pull in different directions here."),
}


def moment_aspect(p, q, a):
    """The moment section serves transits and day comparisons (moving object
    first) and comparisons with progressions and returns (smaller number
    first): no text may say which of the two is the natal one."""
    P = OBJECTS[p]
    theme, good, hard = pair(p, q)
    if p == q:
        key = KEY[p]
        if a in MOMENT_OPENING:
            first = (f"{cap(the(p))} meets its own place in this contact." if a == 1
                     else f"{cap(the(p))} faces its own place in this contact.")
        else:
            first = f"{cap(the(p))} forms a {ASPECT_NAME[a]} to its own place."
        second = (f"It brings {key} back into focus and asks what has grown since." if a in EASY
                  else f"It puts {key} to the test and shows what needs to change.")
        third = ""
    else:
        if a in MOMENT_OPENING:
            first = fill(pick(MOMENT_OPENING[a], p, q), A=the(p), B=the(q))
        else:
            first = fill(pick(("A {asp} links {A} and {B}.", "{A} and {B} form a {asp}."), p, q, a),
                         A=the(p), B=the(q), asp=ASPECT_NAME[a])
        first = cap(first)
        personal = (min(p, q), max(p, q)) not in GENERATIONAL
        if a in EASY:
            second = fill(pick(("For a while {good}.", "While it is in orb, {good}.", "It is a good time for {theme}: {good}."), p, q, a),
                          good=good, theme=theme) if personal else f"It touches {theme} in a helpful way."
        else:
            second = fill(pick(("For a while {hard}.", "While it is in orb, {hard}.", "It tests {theme}: at times {hard}."), p, q, a),
                          hard=hard, theme=theme) if personal else f"It stirs {theme} and asks for patience."
        third = ""
    if p in MOVING:
        third = f"As a transit of {the(p)}, it lasts {P['pace']}."
    return para(first, second, third)


def moment_in_sign(p, s):
    P, sign = OBJECTS[p], SIGNS[s]
    return para(f"While {the(p)} moves through {sign['name']}, {P['brings']} come {sign['manner']}.",
                f"It is a time to draw on {sign['gift']}.",
                f"Guard against {sign['shadow']}.")


def moment_in_house(p, h):
    P, house = OBJECTS[p], HOUSES[h]
    return para(f"While {the(p)} moves through your {ORDINAL[h]} house, it brings {P['brings']} "
                f"to {house['field']}.", house["hint"])


SYNASTRY_VERB = {1: "meets", 2: "forms a sextile to", 3: "squares", 4: "trines", 5: "faces",
                 6: "forms a semisextile to", 7: "forms a semisquare to", 8: "forms a quintile to",
                 9: "forms a sesquiquadrate to", 10: "forms a quincunx to", 11: "forms a biquintile to",
                 12: "forms a septile to"}
SYNASTRY_TONE = {
    1: ("The contact is strong and hard to ignore.", "Neither of you can pass this by; it colours every meeting.",
        "Here you touch each other directly, for better or worse."),
    2: ("With a little goodwill the two of you can build on this.", "It offers an opening that is easy to take.",
        "A friendly link, it grows when you both make use of it."),
    3: ("It brings friction that can spur you both on, but it needs patience.",
        "Expect sparks here: the rub keeps the relationship awake, if you let it teach you.",
        "This is where you provoke each other; handled well, it makes you both stronger."),
    4: ("It makes for an easy, natural exchange that supports the relationship.",
        "Things flow between you here without much effort.",
        "You understand each other here almost without words."),
    5: ("It attracts and challenges at once; you complete each other when you accept your differences.",
        "You see in the other what you lack, which fascinates and irritates by turns.",
        "Each of you pulls the other towards a side of life you would not choose alone."),
    6: ("A mild link that you notice only in time.",),
    7: ("A small irritation that is best named before it grows.",),
    8: ("It can inspire something you create together.",),
    9: ("Tension builds here slowly and is best released in the open.",),
    10: ("The two of you keep having to adjust to each other here.",),
    11: ("It adds a playful, inventive note to your time together.",),
    12: ("It gives a sense that you met for a reason.",),
}


def synastry_aspect(p, q, a):
    P, Q = OBJECTS[p], OBJECTS[q]
    theme = pair(p, q)[0].replace("your ", "")
    if p == q:
        first = f"The {P['name']} of one partner {SYNASTRY_VERB[a]} the {P['name']} of the other, a meeting of {theme}."
    else:
        first = f"One partner's {P['name']} {SYNASTRY_VERB[a]} the other's {Q['name']}, a contact of {theme}."
    return para(first, pick(SYNASTRY_TONE[a], p, q))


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
    NATAL: {0: ("<h1>Interpretation of the chart</h1>"
                "<p>This interpretation describes the chart of [$F] [$N] for [$D] at [$T]. "
                "Read it as a set of tendencies, not as a fixed fate: what you make of them is up to you.</p>"),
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
