"""Texts of the period section: a progressed chart or a solar or lunar return
read as a picture of the time it covers, never as a birth chart.

The keys are those of the natal reading (objects in signs and houses, cusps,
the Sun with the Ascendant, aspects); the wording speaks of "this period",
"now", "for the time this chart covers", and never of a lifetime or a
generation. What a sign or a house stands for is a sentence every body there
shares, printed once in a reading.
"""

from objects import the
from pairs import GENERATIONAL, pair
from prose import VOICE, an, cap, fill, para, pick
from signs import ELEMENT, ORDINAL, house_wording, wording
from tenor import kind, tenor

# Per body: a sentence on its sign and one on its house, each about what the
# body does there in this period. What the sign or the house itself stands for
# is said in a sentence of its own that every body there shares (SIGN,
# HOUSE), so that a reading prints it once however many bodies gather there.
# Saturn to Pluto stay for years in a sign: their signs are the background of
# the time, not the theme of one month.
BODY = {
    1: ("In the time ahead the Sun in {name} makes you {adj} in what you set out to do.",
        "With the Sun in the {ord} house, this period's vitality and drive go into its matters, and there you "
        "grow in confidence."),
    2: ("During this period the Moon in {name} makes your feelings {adj}.",
        "The Moon in the {ord} house binds your moods and needs in this period to its matters, and change "
        "there comes in waves."),
    3: ("In this period Mercury in {name} makes your thinking {adj}.",
        "Mercury in the {ord} house puts much of this period's talk, planning and paperwork into its matters."),
    4: ("These days Venus in {name} makes your way of loving {adj}.",
        "Venus in the {ord} house brings charm, pleasure and a wish for harmony to its matters in this period."),
    5: ("In this period Mars in {name} makes your drive {adj}.",
        "Mars in the {ord} house sends this period's energy and fighting spirit into its matters, where "
        "tempers can also flare."),
    6: ("Jupiter in {name} lets you grow in {an_adj} way in this period.",
        "Jupiter in the {ord} house promises growth and protection for its matters during this period; say "
        "yes to the openings there, but do not overreach."),
    7: ("Saturn in {name} sets the background of these years, asking you to carry your duties in {an_adj} way.",
        "Saturn in the {ord} house brings duties, delays and lessons to its matters in this period, and what "
        "you build there lasts."),
    8: ("Behind this period Uranus in {name} brings change in {an_adj} spirit.",
        "Uranus in the {ord} house brings surprises and a wish for independence to its matters during this "
        "period; plans there may change at short notice."),
    9: ("In the background of these years Neptune in {name} gives your hopes {an_adj} tinge.",
        "Neptune in the {ord} house brings inspiration, and some confusion, to its matters in this period; "
        "check the facts there twice."),
    10: ("Beneath the surface of these years Pluto in {name} works in the depths, in {an_adj} spirit.",
         "Pluto in the {ord} house brings intensity and deep change to its matters at this time: something "
         "may end there so that something better can begin."),
    11: ("In this period Lilith in {name} makes your untamed side {adj}.",
         "Lilith in the {ord} house points to a raw, uncompromising streak in its matters during this period."),
    12: ("The north node in {name} points this period's growth in {an_adj} direction.",
         "The lunar node in the {ord} house shows that in this period you grow through its matters, and "
         "meetings there feel meant to be."),
    25: ("In this period Chiron in {name} touches a sore spot that calls for {an_adj} answer.",
         "Chiron in the {ord} house brings an old wound, and the chance to heal it, into its matters at this "
         "time."),
    26: ("Ceres in {name} makes your care for others {adj} in this period.",
         "Ceres in the {ord} house makes care, food and growth count in its matters during this period."),
    27: ("Pallas in {name} makes your strategy {adj} in this period.",
         "Pallas in the {ord} house brings clear thinking and good strategy to its matters at this time."),
    28: ("Juno in {name} makes your commitments {adj} in this period.",
         "Juno in the {ord} house links questions of loyalty and commitment to its matters during this period."),
    29: ("Vesta in {name} makes your devotion {adj} in this period.",
         "Vesta in the {ord} house shows where this period's focus goes: into its matters."),
    49: ("The Part of Fortune in {name} suggests that luck comes in {an_adj} way in this period.",
         "The Part of Fortune in the {ord} house shows that well-being comes through its matters at this "
         "time."),
}
SIGN = "{name} favours going about things {manner}, for the sake of {value}; it brings {gift}, at the risk of {shadow}."
HOUSE = "The {ord} house stands for {field}."


def in_sign(p, s, dignity):
    sign = wording(s, VOICE[p])
    first = BODY[p][0].format(an_adj=an(sign["adj"]), **sign)
    if p == 12:
        south = wording((s + 5) % 12 + 1, VOICE[p])
        return para(first, SIGN.format(**sign), f"The old habit to let go of now belongs to the south node in "
                                                f"{south['name']}: {south['shadow']}.")
    return para(first, SIGN.format(**sign), dignity)


def in_house(p, h):
    house = house_wording(h, VOICE[p])
    fields = dict(ord=ORDINAL[h], **house)
    return para(BODY[p][1].format(**fields), HOUSE.format(**fields))


CUSP_FRAME = {
    1: "With this chart's Ascendant in {name}, you come across {manner} in this period.",
    4: "With the Imum coeli in {name}, matters of home and family are handled {manner} at this time.",
    7: "With the Descendant in {name}, you meet partners and rivals {manner} during this period.",
    10: "With the Midheaven in {name}, you pursue this period's goals {manner}.",
}
CUSP_FRAMES = (
    "With {name} on the {ord} cusp, you handle {field} {manner} in this period.",
    "The {ord} house begins in {name} here, so you bring {gift} to {field} at this time.",
    "{name} on the {ord} cusp means that {field} call for {value} during this period.",
    "As the {ord} house opens in {name}, {field} ask for {need} now.",
)


def cusp_in_sign(h, s, house_field):
    sign = wording(s, h)
    frame = CUSP_FRAME.get(h) or CUSP_FRAMES[h % 4]
    return para(frame.format(ord=ORDINAL[h], field=house_field, **sign))


# How the Sun's sign and the Ascendant's sign get on, by their relation.
RELATION = {
    "element": "Both signs are of {sun_element}, so what you want and how you go about it agree at present.",
    "friendly": "The {asc_element} of the Ascendant feeds the {sun_element} of the Sun; your manner helps your aims "
                "in this period.",
    "tense": "The two signs rub against each other, so for a while people may meet someone other than the person "
             "you feel you are; the friction can also drive you on.",
    "different": "People may need time to see the {sun} person behind this period's {asc} manner.",
}


def sun_rising(s, a, relation):
    sun, asc = wording(s, 0), wording(a, 1)
    if relation == "same":
        return para(f"With the Sun in {sun['name']} and {sun['name']} rising in this chart, the period brings your "
                    f"{sun['adj']} side to the fore.",
                    f"People notice {sun['gift']} now, and {sun['shadow']} as well.",
                    f"What helps most at this time is {sun['need']}.")
    first = (f"With the Sun in {sun['name']} and {asc['name']} rising, this period asks your {sun['adj']} nature "
             f"to show itself in {an(asc['adj'])} way.")
    second = RELATION[relation].format(sun_element=ELEMENT[s], asc_element=ELEMENT[a], sun=sun["adj"],
                                       asc=asc["adj"])
    third = f"Two things help you feel yourself now: {asc['need']}, and {sun['need']}."
    return para(first, second, third)


OPENING = {
    1: ("In this period {A} meets {B}, and {theme} come into play together.",
        "For now {A} and {B} stand together, so {theme} colour each other.",
        "{A} and {B} are linked in this chart: {theme} draw on each other at this time.",
        "At present {A} and {B} stand close, and {theme} touch."),
    2: ("A sextile of {A} and {B} offers {theme} an easy opening in this period.",
        "With {A} sextile {B}, {theme} help each other now once you make the first move.",
        "{A} in sextile to {B} gives {theme} a chance to work together at this time.",
        "For the present, a friendly sextile links {A} and {B}: {theme} open doors for each other."),
    3: ("A square of {A} and {B} sets {theme} at odds in this period.",
        "With {A} square {B}, {theme} get in each other's way for a while.",
        "{A} and {B} form a square in this chart, so {theme} compete for your attention now.",
        "At present {A} square {B} makes {theme} hard to reconcile."),
    4: ("A trine of {A} and {B} lets {theme} flow together in this period.",
        "With {A} trine {B}, {theme} support each other now without strain.",
        "{A} in trine to {B} is one of this period's easy gifts: {theme} agree.",
        "In the time ahead {A} and {B} stand in trine, and {theme} work hand in hand."),
    5: ("In this period {A} and {B} pull against each other: {theme} seem to want different things.",
        "For now {A} stands against {B}, and you swing between {theme}.",
        "{A} and {B} strain against each other in this chart; {theme} need a meeting point now.",
        "Between {A} and {B} there is a tug of war at this time: {theme} each ask for their due."),
    6: ("A semisextile of {A} and {B} is a quiet link between {theme} in this period.",
        "{A} semisextile {B} lets {theme} slowly find a way to cooperate now."),
    7: ("A semisquare of {A} and {B} brings small but persistent friction between {theme} in this period.",
        "{A} semisquare {B} keeps {theme} slightly on edge for now."),
    8: ("A quintile of {A} and {B} gives {theme} a creative turn in this period.",
        "{A} quintile {B} makes {theme} inventive for now."),
    9: ("A sesquiquadrate of {A} and {B} lets tension between {theme} build up in this period until it has "
        "to be released.",
        "{A} sesquiquadrate {B} stirs {theme} into restless activity for now."),
    10: ("A quincunx of {A} and {B} leaves {theme} out of step in this period and asks for small adjustments.",
         "{A} quincunx {B} asks you to keep adjusting {theme} for now."),
    11: ("A biquintile of {A} and {B} lends {theme} a playful, inventive touch in this period.",
         "{A} biquintile {B} makes {theme} resourceful for now."),
    12: ("A septile of {A} and {B} gives {theme} a sense of purpose in this period that is hard to put into words.",
         "{A} septile {B} lends {theme} an inspired, unusual note for now."),
}
# Saturn's contacts with the outer planets last about a year with their passes,
# so in a period reading they are background as much as the outer pairs are.
SLOW_PAIRS = GENERATIONAL | {(7, 8), (7, 9), (7, 10)}
BACKGROUND = ("{A} and {B} both move slowly, so this aspect belongs to the background of these years rather "
              "than to this period alone; it counts only where it touches one of your own planets.")


def aspect(p, q, a, area):
    """What the aspect brings in this period: the pair's tenor for its kind of aspect."""
    theme = pair(p, q)[0]
    first = cap(fill(pick(OPENING[a], "period", p, q), A=the(p), B=the(q), theme=theme))
    if (min(p, q), max(p, q)) in SLOW_PAIRS:
        return para(first, BACKGROUND.format(A=cap(the(min(p, q))), B=the(max(p, q))))
    return para(first, tenor(p, q, kind(a)), area)


TITLES = {
    0: ("<h1>Interpretation of the period</h1>"
        "<p>These texts read the chart as a picture of the time it covers, named below. Read them as the "
        "themes of that time, not as fixed events.</p>"),
    1: "<h2>The planets in the signs</h2>",
    2: "<h2>The planets in the houses</h2>",
    3: "<h2>The aspects</h2>",
    4: "<h2>The house cusps in the signs</h2>",
    5: "<h2>Sun sign and Ascendant</h2>",
}
