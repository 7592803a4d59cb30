"""Texts of the period section: a progressed chart or a solar or lunar return
read as a picture of the time it covers, never as a birth chart.

The keys are those of the natal reading (objects in signs and houses, cusps,
the Sun with the Ascendant, aspects); the wording speaks of "this period",
"now", "for the time this chart covers", and never of a lifetime or a
generation. Each body has sentences of its own, so that two bodies in one
sign never print the same sentence.
"""

from objects import OBJECTS, the
from pairs import GENERATIONAL, pair
from signs import ELEMENT, ORDINAL, house_wording, wording

# Per body: two sentences on its sign, two on its house.
BODY = {
    1: ("In the time ahead, the Sun in {name} puts {value} at the centre of your aims, "
        "and you pursue them {manner}.",
        "Your strength now is {gift}; the risk of the period is {shadow}.",
        "With the Sun in the {ord} house, this period's vitality and drive go into {field}.",
        "You are most visible {arena} at this time, and the effort you make there is noticed."),
    2: ("During this period the Moon in {name} makes your feelings move {manner}, and you look for {value} "
        "to feel settled.",
        "Emotionally you can count on {gift} now; under strain you may fall back on {shadow}.",
        "The Moon in the {ord} house shows that your moods and needs in this period are bound up with {field}.",
        "Expect your feelings to rise and fall {arena}; changes there come in waves."),
    3: ("In this period Mercury in {name} makes you think and speak {manner}, and your mind turns to {value}.",
        "Your studies and talks now gain from {gift}; keep an eye out for {shadow}.",
        "Mercury in the {ord} house puts much of this period's talk, planning and paperwork into {field}.",
        "News and useful ideas tend to reach you {arena} at this time."),
    4: ("These days Venus in {name} makes you love {manner}, and you are drawn to {value}.",
        "What you offer others now is {gift}; in love, be wary of {shadow}.",
        "Venus in the {ord} house brings charm, pleasure and a wish for harmony to {field} in this period.",
        "You find good company and small joys {arena} at this time."),
    5: ("In this period Mars in {name} makes you act {manner}, driven by a wish for {value}.",
        "Your energy now shows as {gift}; when it is blocked it can turn into {shadow}, so give it a clear outlet.",
        "Mars in the {ord} house sends this period's energy, ambition and fighting spirit into {field}.",
        "You take the initiative {arena} now, and that is also where tempers can flare."),
    6: ("Jupiter in {name} lets you grow in this period {manner}, with trust placed in {value}.",
        "Opportunities come through {gift}; the danger is too much of a good thing, such as {shadow}.",
        "Jupiter in the {ord} house promises growth and protection for {field} during this period.",
        "Say yes to the openings that appear {arena} now, but do not overreach."),
    7: ("In this chapter of your life Saturn in {name} asks you to make room for {value}, and you carry "
        "your duties {manner}.",
        "Patient effort now builds {gift}; doubt and fear can show as {shadow}.",
        "Saturn in the {ord} house brings duties, delays and lessons to {field} in this period.",
        "Things move more slowly {arena} than you would like now, but what you build there lasts."),
    8: ("In this period Uranus in {name} stirs up a wish for change in matters of {value}, and the changes "
        "come {manner}.",
        "Use the moment to express {gift} in a new way; resisting every change can bring out {shadow}.",
        "Uranus in the {ord} house brings surprises and a wish for independence to {field} during this period.",
        "Leave room for the unexpected {arena}; plans there may change at short notice."),
    9: ("Neptune in {name} colours this period's hopes with {value}, felt {manner}.",
        "It can give you {gift}; it can also blur the view and lead to {shadow}.",
        "Neptune in the {ord} house brings inspiration, and some confusion, to {field} in this period.",
        "Follow your intuition {arena} now, and check the facts twice."),
    10: ("Pluto in {name} works in the depths during this period: matters of {value} ask to be transformed.",
         "Its gift now is {gift}; its danger is compulsion, showing as {shadow}.",
         "Pluto in the {ord} house brings intensity and deep change to {field} at this time.",
         "Something {arena} may have to end so that something better can begin."),
    11: ("In this period Lilith in {name} shows where you will not be tamed in matters of {value}.",
         "Accepting this side gives {gift}; denying it can show as {shadow}.",
         "Lilith in the {ord} house points to a raw, uncompromising streak in {field} during this period.",
         "You do not let others dictate to you {arena} now, even when it costs you."),
    12: ("The north node in {name} points this period's growth towards {value}, taken {manner}.",
         "You move forward as you develop {gift}.",
         "The lunar node in the {ord} house shows that in this period you grow through {field}.",
         "Meetings that feel meant to be tend to happen {arena} now."),
    25: ("In this period Chiron in {name} touches a sore spot in matters of {value}, felt {manner}.",
         "Facing it brings {gift}; until then old hurt can show as {shadow}.",
         "Chiron in the {ord} house brings an old wound, and the chance to heal it, into {field} at this time.",
         "What you learn {arena} now can later help others."),
    26: ("Ceres in {name} shows that in this period you nurture, and want to be nurtured, through {value}.",
         "You care for others now with {gift}; fear of loss can turn care into {shadow}.",
         "Ceres in the {ord} house makes care, food and growth matter in {field} during this period.",
         "Look after yourself as well as others {arena} now."),
    27: ("Pallas in {name} turns your strategic mind in this period towards {value}.",
         "Your good sense now shows as {gift}; beware of {shadow} when cleverness crowds out feeling.",
         "Pallas in the {ord} house brings clear thinking and good strategy to {field} at this time.",
         "Problems {arena} yield to patient planning now."),
    28: ("Juno in {name} shows what commitment asks of you in this period: {value}.",
         "You bring {gift} to your bonds now; within them, watch for {shadow}.",
         "Juno in the {ord} house links questions of loyalty and commitment to {field} during this period.",
         "Promises made {arena} now carry weight."),
    29: ("Vesta in {name} shows what you devote yourself to in this period: {value}.",
         "Focus gives you {gift} now; dedication can narrow into {shadow}.",
         "Vesta in the {ord} house shows where this period's focus goes: {field}.",
         "Make time for what you care about {arena}; it is time well spent now."),
    49: ("The Part of Fortune in {name} suggests that in this period luck comes through {value}.",
         "Things go your way as you cultivate {gift}, and slip away when you give in to {shadow}.",
         "The Part of Fortune in the {ord} house shows that well-being comes through {field} at this time.",
         "Things tend to work out {arena} now."),
}

# The sign and house wordings each body takes (as in the natal section).
VOICE = {1: 0, 2: 0, 3: 1, 4: 2, 5: 1, 6: 2, 7: 0, 8: 1, 9: 2, 10: 0, 11: 1, 12: 2,
         25: 0, 26: 1, 27: 2, 28: 0, 29: 1, 49: 2}


def para(*sentences):
    return "<p>" + " ".join(s for s in sentences if s) + "</p>"


def cap(s):
    return s[0].upper() + s[1:]


def an(word):
    return ("an " if word[0] in "aeiou" else "a ") + word


def in_sign(p, s, dignity):
    sign = wording(s, VOICE[p])
    first, second = BODY[p][0].format(**sign), BODY[p][1].format(**sign)
    if p == 12:
        south = wording((s + 5) % 12 + 1, VOICE[p])
        return para(first, second, f"The old habit to let go of now belongs to the south node in "
                                   f"{south['name']}: {south['shadow']}.")
    return para(first, second, dignity)


def in_house(p, h):
    house = house_wording(h, VOICE[p])
    fields = dict(ord=ORDINAL[h], **house)
    return para(BODY[p][2].format(**fields), BODY[p][3].format(**fields))


CUSP_FRAME = {
    1: "With this chart's Ascendant in {name}, you come across {manner} in this period.",
    4: "With the Imum Coeli in {name}, matters of home and family are handled {manner} at this time.",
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
    1: ("In this period {A} and {B} act as one: {theme} merge.",
        "{A} and {B} combine their strength for now, so {theme} come into play together.",
        "For now {A} and {B} speak with one voice, and {theme} are hard to tell apart.",
        "{A} and {B} are closely linked in this period: {theme} reinforce each other."),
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
GOOD = ("Now {good}.", "For a while {good}.", "At this time {good}.", "While this chart holds, {good}.",
        "Make use of it: {good}.", "While it lasts, {good}.", "This is a time when {good}.", "Given the chance, {good}.",
        "As things stand, {good}.")
HARD = ("From time to time {hard}.", "For a while {hard}.", "Under pressure {hard}.",
        "At tense moments {hard}; naming it takes away much of its force.", "If you ignore it, {hard}.",
        "On a bad day {hard}.", "When you are tired or rushed, {hard}.", "If you let it run, {hard}.",
        "At the low points {hard}.")
# A conjunction with a hard planet can go either way.
EITHER = ("For now, at best {good}; at worst {hard}.", "At its best {good}; at its worst {hard}.",
          "This can go either way: {good}, or {hard}.")
BACKGROUND = ("{A} and {B} both move slowly, so this aspect belongs to the background of these years rather "
              "than to this period alone; it counts only where it touches one of your own planets.")


def aspect(p, q, a, pick, fill, easy, malefic, area):
    theme, good, hard = pair(p, q)
    first = cap(fill(pick(OPENING[a], "period", p, q), A=the(p), B=the(q), theme=theme))
    if (min(p, q), max(p, q)) in GENERATIONAL:
        return para(first, BACKGROUND.format(A=cap(the(min(p, q))), B=the(max(p, q))))
    if a == 1 and malefic:
        second = fill(pick(EITHER, "either", p, q), good=good, hard=hard)
    elif a in easy:
        second = fill(pick(GOOD, "period", q, p, a), good=good)
    else:
        second = fill(pick(HARD, "period", q, p, a), hard=hard)
    return para(first, second, area)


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
