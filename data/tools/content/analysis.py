"""Composes the interpretation texts (ANALYSIS rows) from the building blocks."""

import contacts
import period
from objects import AREAS, ASPECTING, OBJECTS, OUTER, PLACED, SLOW, the
from pairs import GENERATIONAL, KEYS, pair
from prose import VOICE, cap, fill, para, pick
from signs import CUSP_NAME, ELEMENT, HOUSES, MODALITY, ORDINAL, SIGNS, house_wording, wording

LANGUAGE = 1
# Default sections of the analysis modules: the natal chart; transits and the
# day's sky; synastry; a progressed or return chart read as a period; and a
# progression, a solar and a lunar return each compared with the birth chart.
NATAL, MOMENT, SYNASTRY, PERIOD, PROGRESSED, SOLAR, LUNAR = 0, 1, 2, 3, 4, 5, 6
ASPECT_NUMBERS = tuple(range(1, 13))   # the aspects the search tries


# How a reading says a dignity: the natal reading in the first wording, a
# period reading in the wording of its body, so that bodies that share a
# dignity in one reading do not repeat one sentence.
DIGNITY = {
    "domicile": ("{T} is at home in {name}, so it works here with strength and ease.",
                 "{T} rules {name}, so it acts here with full strength.",
                 "In {name}, a sign it rules, {the} works freely."),
    "exalt": ("{T} is exalted in {name}: its best qualities come to the fore.",
              "{name} exalts {the}, and its finest side shows.",
              "In {name} {the} is exalted, so it shows at its best."),
    "exalt_modern": ("In modern practice {the} is counted as exalted in {name}, where its best qualities come to "
                     "the fore.",
                     "Astrologers of the modern school count {the} as exalted in {name}, where its finest side shows.",
                     "In modern practice {name} is the sign of {the}'s exaltation, so it shows at its best."),
    "detriment": ("{T} is in its detriment in {name}, so its energy has to find less obvious ways.",
                  "In {name}, opposite a sign it rules, {the} is in its detriment and has to work indirectly.",
                  "{name} is a difficult sign for {the}, its detriment: it gets its way by less direct means."),
    "fall": ("{T} is in its fall in {name}; its qualities need more conscious care here.",
             "{name} is the sign of {the}'s fall, where its qualities ask for conscious care.",
             "In {name} {the} is in its fall, so its strengths need tending."),
    "fall_modern": ("In modern practice {the} is counted as in its fall in {name}; its qualities need more conscious "
                    "care here.",
                    "Astrologers of the modern school count {the} as in its fall in {name}, where its qualities ask "
                    "for conscious care.",
                    "In modern practice {name} is the sign of {the}'s fall, so its strengths need tending."),
}


def dignity(p, s, wording=0):
    o = OBJECTS[p]
    kw = dict(T=cap(the(p)), the=the(p), name=SIGNS[s]["name"])
    modern = "_modern" if p in OUTER else ""   # their dignities are modern additions to the traditional scheme
    for kind, signs in (("domicile", "domicile"), ("exalt", "exalt"), ("detriment", "detriment"), ("fall", "fall")):
        if s in o.get(signs, ()):
            name = kind + (modern if kind in ("exalt", "fall") else "")
            return DIGNITY[name][wording].format(**kw)
    return ""


# How each body's nature shows in its house: benign bodies bring the house's
# ease, hard ones its strain, neutral ones get its practical hint.
HOUSE_TONE = {
    1: "Here the Sun favours {ease}.",
    2: "At its best this gives you {ease}.",
    4: "Venus here favours {ease}.",
    5: "It can also stir up {strain}; channel the energy rather than fight it.",
    6: "Jupiter's presence promises {ease}.",
    7: "At times expect {strain}; it asks for patience and honest effort.",
    8: "Sudden turns may bring {strain}.",
    9: "Unclear situations can lead to {strain}, so keep your eyes open.",
    10: "In hard phases you meet {strain}, and you come out of them changed.",
    11: "It can provoke {strain}, above all where you feel pushed into a mould.",
    26: "Tended with care, this area yields {ease}.",
    27: "A clear plan here brings {ease}.",
    28: "Loyal partners help you find {ease}.",
    29: "Patient attention here earns {ease}.",
    49: "This is a lucky placement for {ease}.",
}


def object_in_sign(p, s):
    o = OBJECTS[p]
    sign = wording(s, VOICE[p])
    if p == 12:
        # The node warns against the south node's sign, the opposite one.
        south = wording((s + 5) % 12 + 1, VOICE[p])
        return para(o["s1"].format(**sign), o["s2"].format(**sign),
                    f"The old habit to leave behind belongs to the south node in {south['name']}: "
                    f"{south['shadow']}.")
    return para(o["s1"].format(**sign), o["s2"].format(**sign), o["s3"].format(**sign), dignity(p, s))


def object_in_house(p, h):
    o = OBJECTS[p]
    house = house_wording(h, VOICE[p])
    fields = dict(ord=ORDINAL[h], **house)
    tone = HOUSE_TONE.get(p, "{hint}").format(**house)
    return para(o["h1"].format(**fields), tone, o["h3"].format(**fields))


# One sentence per cusp; the houses without a name of their own take four
# frames in turn, so no frame comes more than twice in a chart.
CUSP_FRAME = {
    1: "With the Ascendant in {name} you come across {manner}.",
    4: "With the Imum coeli in {name}, your home and roots are shaped {manner}.",
    7: "With the Descendant in {name} you meet partners {manner}.",
    10: "With the Midheaven in {name} you pursue your career {manner}.",
}
CUSP_FRAMES = (
    "With {name} on the cusp of the {ord} house, you handle {field} {manner}.",
    "The {ord} house begins in {name}, so you bring {gift} to {field}.",
    "{name} on the {ord} cusp means that in {field} you look for {value}.",
    "As the {ord} house opens in {name}, {field} ask for {need}.",
)


def cusp_in_sign(h, s):
    sign = wording(s, h)
    house = house_wording(h, h + 1)
    frame = CUSP_FRAME.get(h) or CUSP_FRAMES[h % 4]
    return para(frame.format(ord=ORDINAL[h], field=house["field"], **sign))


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
    sun, asc = wording(s, 0), wording(a, 1)
    rel = sign_relation(s, a)
    if rel == "same":
        return para(f"With the Sun in {sun['name']} and {sun['name']} rising, you are {sun['adj']} through and through.",
                    f"What people see is what you are: from the first meeting they notice {sun['gift']}, "
                    f"and {sun['shadow']} as well.",
                    f"You feel most yourself when you have {sun['need']}.")
    first = (f"With the Sun in {sun['name']} and {asc['name']} rising, your inner nature is "
             f"{sun['adj']}, and the face you show the world is {asc['adj']}.")
    if rel == "element":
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
    third = f"Two things help you feel most yourself: {asc['need']}, and {sun['need']}."
    return para(first, second, third)


# The life areas in the words a reader uses.
PLAIN_AREAS = dict(zip(AREAS, ("thinking", "drive", "feelings", "love", "health", "friendships", "work", "money")))


def top_areas(*objs):
    total = [sum(OBJECTS[o]["profile"][j] for o in objs) for j in range(8)]
    order = sorted(range(8), key=lambda j: (-total[j], j))
    return PLAIN_AREAS[AREAS[order[0]]], PLAIN_AREAS[AREAS[order[1]]]


# Aspects whose nature is easy; the others are tense. Rows 1 and 5 are also the
# fallback of any aspect without rows of its own, so they name no aspect.
EASY = {1, 2, 4, 6, 8, 11, 12}

NATAL_OPENING = {
    1: ("{A} and {B} are bound together here: {theme} act as one.",
        "Here {A} and {B} work as a pair, and {theme} are hard to tell apart.",
        "{A} and {B} are closely linked here, so {theme} always come into play together.",
        "In your chart {A} and {B} speak with one voice: {theme} merge.",
        "{A} and {B} share their strength here, and {theme} grow into one another.",
        "{A} and {B} reinforce each other in this chart; {theme} travel together."),
    2: ("The sextile of {A} and {B} links {theme} in a friendly way.",
        "A sextile between {A} and {B} gives {theme} an easy line of contact.",
        "{A} and {B} stand in sextile, which lets {theme} cooperate once you make the first move.",
        "With {A} sextile {B}, {theme} help each other when asked.",
        "{A} in sextile to {B} offers {theme} a chance to work together.",
        "A friendly sextile connects {A} and {B}: {theme} open doors for one another."),
    3: ("The square of {A} and {B} sets {theme} at odds.",
        "{A} and {B} form a square, so {theme} rub against each other.",
        "With {A} square {B}, {theme} keep getting in each other's way.",
        "{A} square {B} is a source of inner tension: {theme} do not agree easily.",
        "A square from {A} to {B} makes {theme} compete.",
        "{A} and {B} clash in a square, and {theme} demand to be reconciled."),
    4: ("The trine of {A} and {B} lets {theme} flow together.",
        "A trine between {A} and {B} puts {theme} in harmony.",
        "{A} and {B} stand in trine, and {theme} reinforce each other without strain.",
        "With {A} trine {B}, {theme} are natural allies.",
        "{A} in trine to {B} is one of your easy gifts: {theme} agree.",
        "A smooth trine ties {A} to {B}, so {theme} support each other."),
    5: ("{A} and {B} pull against each other here: {theme} seem to want different things.",
        "This contact sets {A} against {B}, and {theme} compete for your attention.",
        "Between {A} and {B} there is a tug of war: {theme} each ask for their due.",
        "{A} and {B} strain against each other in your chart, and {theme} keep their distance.",
        "Here {A} stands against {B}, so you swing between {theme}.",
        "{A} and {B} pull apart here: {theme} need a meeting point."),
    6: ("The semisextile of {A} and {B} is a quiet link between {theme}, easy to overlook.",
        "A semisextile connects {A} and {B}: {theme} slowly find a way to cooperate.",
        "{A} semisextile {B} gives {theme} a faint but useful bond."),
    7: ("The semisquare of {A} and {B} brings a small but persistent friction between {theme}.",
        "A semisquare from {A} to {B} keeps {theme} slightly on edge.",
        "{A} semisquare {B} means {theme} chafe now and then."),
    8: ("The quintile of {A} and {B} turns {theme} into a creative talent.",
        "A quintile from {A} to {B} gives {theme} an inventive turn.",
        "{A} quintile {B} makes a craft of {theme}."),
    9: ("The sesquiquadrate of {A} and {B} lets tension between {theme} build up until it has to be released.",
        "A sesquiquadrate from {A} to {B} stirs {theme} into restless activity.",
        "{A} sesquiquadrate {B} unsettles {theme} from time to time."),
    10: ("The quincunx of {A} and {B} links {theme} awkwardly: they never quite fit and keep asking for adjustment.",
         "A quincunx from {A} to {B} leaves {theme} out of step.",
         "{A} quincunx {B} asks you to keep adjusting {theme}."),
    11: ("The biquintile of {A} and {B} gives {theme} an inventive, playful touch.",
         "A biquintile from {A} to {B} lends {theme} a gift for invention.",
         "{A} biquintile {B} makes {theme} playful and resourceful."),
    12: ("The septile of {A} and {B} ties {theme} to a sense of calling that is hard to put into words.",
         "A septile from {A} to {B} gives {theme} a fated, private quality.",
         "{A} septile {B} lends {theme} an inspired, unusual note."),
}
NATAL_GOOD = ("{Good}.", "At its best {good}.", "When you rely on it, {good}.", "{Good}, often without your having to try.",
              "Used well, {good}.", "{Good}; this is a gift to build on.", "In practice {good}.", "Given a chance, {good}.",
              "In good times {good}.", "As a rule {good}.")
NATAL_HARD = ("Under pressure {hard}.", "When it goes wrong, {hard}.", "On a bad day {hard}; the same friction also pushes you to achieve.",
              "Once in a while {hard}, until you learn to give each side its due.", "{Hard}; naming it takes away much of its force.",
              "If you ignore it, {hard}.", "{Hard}.", "Under stress {hard}.", "In tense moments {hard}.",
              "Left to itself, {hard}; awareness is the remedy.")
NATAL_AREA = ("You feel its effect most in {x} and {y}.", "It counts for most where {x} and {y} are concerned.",
              "Watch {x} and {y} for its effects.")
# Generational pairs speak of "your generation": only frames that fit it.
GENERATION_GOOD = ("{Good}.", "As a rule {good}.", "In good times {good}.")
GENERATION_HARD = ("{Hard}.", "Under stress {hard}.", "In tense moments {hard}.")
# Where a reading says which life areas an aspect marks: conjunctions of a
# luminary with a personal planet or an angle, so a stellium says it a few
# times, not for every pair.
AREA_PAIRS = {(a, b) for a in (1, 2) for b in (1, 2, 3, 4, 5, 13, 22) if a < b}


def area_sentence(p, q, a):
    if a != 1 or (min(p, q), max(p, q)) not in AREA_PAIRS:
        return ""
    x, y = top_areas(p, q)
    return fill(pick(NATAL_AREA, p, q, a), x=x, y=y)


def natal_aspect(p, q, a):
    theme, good, hard = pair(p, q)
    A, B = the(p), the(q)
    malefic = OBJECTS[p]["nature"] < 0 or OBJECTS[q]["nature"] < 0
    first = fill(pick(NATAL_OPENING[a], p, q), A=A, B=B, theme=theme)
    first = cap(first)
    generational = (min(p, q), max(p, q)) in GENERATIONAL
    if a == 1 and malefic:
        second = f"At best {good}; at worst {hard}."
    elif a in EASY:
        second = fill(pick(GENERATION_GOOD if generational else NATAL_GOOD, q, p, a), good=good)
    else:
        second = fill(pick(GENERATION_HARD if generational else NATAL_HARD, q, p, a), hard=hard)
    if generational:
        third = (f"{cap(the(min(p, q)))} and {the(max(p, q))} both move slowly, so everyone born within a few "
                 "years of you shares this aspect; it matters most where it touches your personal planets.")
    else:
        third = area_sentence(p, q, a)
    return para(first, second, third)


# A transit prints its body's sign and house once, after the first of its
# transits there; the frames differ by body and sign.
MOMENT_SIGN = (
    ("While {the} moves through {name}, {brings} come {manner}.", "It is a time to draw on {gift}.",
     "Guard against {shadow}."),
    ("With {the} in {name}, you bring {key} to bear {manner}.", "Lean on {gift} now,",
     "and watch for {shadow}."),
    ("During the passage of {the} through {name}, you express {key} {manner}.", "Draw on {gift},",
     "and be wary of {shadow}."),
    ("{The} crosses {name} and colours {key}: this comes out {manner}.",
     "This favours {gift};", "it does not favour {shadow}."),
)
# The house frames name one of the body's principles (by house), the sign
# frames what it brings or another principle: a year of Mars's transits
# meets both several times.
MOMENT_HOUSE = (
    "While {the} moves through your {ord} house, the focus of {principle} shifts to {field}.",
    "{The} in your {ord} house brings {principle} to bear on {field}.",
    "As {the} crosses your {ord} house, {field} call on {principle}.",
    "With {the} passing through your {ord} house, {field} come under the sway of {principle}.",
)


def moment_in_sign(p, s):
    sign = wording(s, VOICE[p])
    parts = pick(MOMENT_SIGN, "sign", p, s)
    kw = dict(the=the(p), The=cap(the(p)), brings=OBJECTS[p]["brings"], key=KEYS[p][s % len(KEYS[p])], **sign)
    return para(parts[0].format(**kw), parts[1].format(**kw) + " " + parts[2].format(**kw))


def moment_in_house(p, h):
    house = house_wording(h, VOICE[p])
    frame = pick(MOMENT_HOUSE, "house", p, h)
    # Advice only where the stay is long enough to act on it: the fast bodies
    # cross a house in days, and several of them in one house would share it.
    principle = KEYS[p][h % len(KEYS[p])]
    return para(frame.format(the=the(p), The=cap(the(p)), ord=ORDINAL[h], principle=principle, **house),
                house["hint"] if p in SLOW else "")


def cusp_description(h):
    name = CUSP_NAME.get(h)
    lead = (f"{cap(name)} is the cusp of the {ORDINAL[h]} house." if name
            else f"The cusp of the {ORDINAL[h]} house opens the area of life it rules.")
    return para(lead, f"It concerns {HOUSES[h]['field'][0]}.",
                f"In this chart it lies at [$HS{h}]; planets close to it colour these matters strongly.")


def ruler_description(h):
    n = h + 36
    return para(f"The ruler of the {ORDINAL[h]} house is the planet that rules the sign on its cusp.",
                f"Where it stands shows where the matters of the {ORDINAL[h]} house, "
                f"{HOUSES[h]['field'][0]}, are played out.",
                f"In this chart it is at [$PS{n}].")


TITLES = {
    NATAL: {0: ("<h1>Interpretation of the chart</h1>"
                "<p>This interpretation describes the chart cast for [$D] at [$T]. "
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
    PERIOD: period.TITLES,
    PROGRESSED: {0: "<h1>Progression and birth chart</h1>",
                 3: "<h2>Progressed planets to the birth chart</h2>"},
    SOLAR: {0: "<h1>Solar return and birth chart</h1>",
            3: "<h2>The solar return's planets to the birth chart</h2>"},
    LUNAR: {0: "<h1>Lunar return and birth chart</h1>",
            3: "<h2>The lunar return's planets to the birth chart</h2>"},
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
    # Transits and the day's sky: the moving body first; the angles do not move.
    for p in ASPECTING:
        if p in (13, 22):
            continue
        for s in range(1, 13):
            yield (LANGUAGE, MOMENT, 1, p, s, 0, moment_in_sign(p, s))
        for h in range(1, 13):
            yield (LANGUAGE, MOMENT, 2, p, h, 0, moment_in_house(p, h))
        for q in ASPECTING:
            for a in ASPECT_NUMBERS:
                yield (LANGUAGE, MOMENT, 3, p, q, a, contacts.moment_aspect(p, q, a))
    # Progressions and returns compared with the birth chart: the derived body first.
    for section, which in ((PROGRESSED, "progression"), (SOLAR, "solar"), (LUNAR, "lunar")):
        for p in ASPECTING:
            for q in ASPECTING:
                for a in ASPECT_NUMBERS:
                    yield (LANGUAGE, section, 3, p, q, a, contacts.derived_aspect(which, p, q, a))
    # Progressed and return charts read as a period: the keys of the natal section.
    for p in PLACED:
        for s in range(1, 13):
            yield (LANGUAGE, PERIOD, 1, p, s, 0, period.in_sign(p, s, dignity(p, s, p % 3)))
        for h in range(1, 13):
            yield (LANGUAGE, PERIOD, 2, p, h, 0, period.in_house(p, h))
    for h in range(1, 13):
        for s in range(1, 13):
            yield (LANGUAGE, PERIOD, 4, h, s, 0, period.cusp_in_sign(h, s, house_wording(h, h + 1)["field"]))
            yield (LANGUAGE, PERIOD, 5, h, s, 0, period.sun_rising(h, s, sign_relation(h, s)))
    for i, p in enumerate(ASPECTING):
        for q in ASPECTING[i + 1:]:
            if p >= 12 and q >= 12:
                continue
            for a in ASPECT_NUMBERS:
                yield (LANGUAGE, PERIOD, 3, p, q, a, period.aspect(p, q, a, area_sentence(p, q, a)))
    # Synastry: the smaller number first.
    for i, p in enumerate(ASPECTING):
        for q in ASPECTING[i:]:
            for a in ASPECT_NUMBERS:
                yield (LANGUAGE, SYNASTRY, 3, p, q, a, contacts.synastry_aspect(p, q, a))
