"""Contact texts: a moving body's aspect to a birth point (transits and the
sky of a day, progressions and returns compared with the birth chart) and the
aspects between two people's charts.

A contact text is keyed moving body first. It says what the two bodies do
together in that kind of aspect (tenor.py), in a lead that names the aspect,
and how long the contact lasts, which follows the moving body: hours for the
Moon, days for the Sun to Mars, weeks for Jupiter and Saturn, months with their
passes for Uranus to Pluto; years for a progressed body; the year or the month
of a return. Between two people a contact has sentences of its own
(SYNASTRY_TENOR, SYNASTRY_ANGLE): what the two do to each other, never the
transit's events.
"""

from objects import OBJECTS, OUTER, SLOW, the
from pairs import GENERATIONAL
from prose import cap, para, pick
from tenor import kind, tenor


def name(p):
    return OBJECTS[p]["name"]


# The lead: the aspect named (rows 1 and 5 serve any other aspect as well, so
# they name none), with what that kind of contact asks.
LEAD = {
    1: ("{M} stands on {N}.", "{M} reaches {N}.", "{M} comes to {N}.", "{M} meets {N}."),
    2: ("{M} sextiles {N}, an opening that rewards a first step.", "{M} forms a sextile to {N}: a chance to take up."),
    3: ("{M} squares {N}, and something has to give.", "{M} squares {N}: a contact that asks for action.",
        "{M} cuts across {N} in a square."),
    4: ("{M} trines {N}, and things flow.", "{M} forms a trine to {N}, an easy current."),
    5: ("{M} stands across the sky from {N}, so the theme comes to you through other people.",
        "{M} faces {N} from the other side, and a balance has to be found.",
        "{M} confronts {N} from across the zodiac: others mirror what is at stake."),
    6: ("{M} forms a semisextile to {N}, a slight but useful link.",),
    7: ("{M} forms a semisquare to {N}, a minor friction.",),
    8: ("{M} forms a quintile to {N}, a creative spark.",),
    9: ("{M} forms a sesquiquadrate to {N}, a restless strain.",),
    10: ("{M} forms a quincunx to {N}, and things need adjusting.",),
    11: ("{M} forms a biquintile to {N}, an inventive touch.",),
    12: ("{M} forms a septile to {N}, a quiet note of fate.",),
}


# A body opposite its own birth place: half its round, no other person meant.
SAME_OPPOSITION = ("{M} stands opposite its own birth place, halfway round its cycle.",
                   "{M} faces its own birth place from across the zodiac, at the turning point of its round.")


def lead(a, mover, natal, *key):
    return cap(pick(LEAD[a], "lead", *key).format(M=mover, N=natal))


def same_lead(a, mover, *key):
    """The lead of a body at an angle to its own birth place."""
    if a == 5:
        return cap(pick(SAME_OPPOSITION, "same lead", *key).format(M=mover))
    return lead(a, mover, "its own birth place", *key)


# How long a contact lasts, by the moving body ({M} the mover, {N} the point).
TRANSIT_STAY = {
    1: ("The Sun stays with {N} for a day or two around the exact date.",
        "Its effect on {N} lasts a couple of days around the exact date."),
    2: ("The Moon stays with {N} only a few hours.", "This lasts a matter of hours; by the next day the Moon has left {N}.",
        "For a few hours the Moon colours {N}, then moves on."),
    3: ("Mercury stays with {N} for a day or two, for weeks when it turns retrograde nearby.",
        "Expect it on {N} for a day or two, longer when Mercury slows down to turn."),
    4: ("Venus stays with {N} for two or three days, longer near her retrograde turns.",
        "Its effect on {N} lasts two or three days."),
    5: ("Mars stays with {N} for about a week around the exact date.",
        "Mars keeps to {N} for about a week; near its retrograde turn, for weeks."),
    6: ("Jupiter holds {N} for some three weeks, and a retrograde turn can bring it back for a second and third "
        "pass.",
        "It builds over about three weeks around the exact date, and Jupiter may pass {N} more than once."),
    7: ("Saturn keeps to {N} for several weeks, and its retrograde loop can bring it back two or three times in "
        "the year.",
        "Saturn works on {N} for several weeks around each exact date, and may pass it up to three times."),
    8: ("Uranus holds {N} for months, in up to three passes as it turns retrograde and direct, each with an exact "
        "date of its own.",
        "A long transit: Uranus stays with {N} for months, with up to three exact passes."),
    9: ("Neptune holds {N} for months, in up to three passes as it turns retrograde and direct; the weeks around "
        "each exact date count most.",
        "A long, slow transit: Neptune works on {N} for many months, with up to three exact passes."),
    10: ("Pluto holds {N} for months, even a year or more, in up to three passes, each with an exact date of its "
         "own.",
         "A long transit: Pluto presses on {N} for many months, with up to three exact passes."),
    11: ("Lilith stays with {N} for a week or two.",),
    12: ("The lunar node stays with {N} for a few weeks.",),
}
PROGRESSED_STAY = {
    2: ("The progressed Moon keeps this contact with {N} for two or three months.",
        "For two or three months, the time the progressed Moon takes to pass {N}, this is a mood of the period."),
    "fast": ("The effect of {m} on {N} holds for about two years, a degree of progression for each year of life, "
             "and is strongest in the year it is exact.",
             "As {m} progresses, this becomes a theme of two years or so for {N}, peaking when it is exact."),
    5: ("Progressed Mars moves slowly, so this contact with {N} holds for several years.",),
    "slow": ("{M} hardly moves by progression, so this contact with {N} is a slow undercurrent of many years.",),
}
SOLAR_STAY = {
    "fast": ("The tone {m} sets for {N} holds for the year of this return, until your next birthday.",
             "For the year until your next birthday, {m} colours {N}."),
    "slow": ("{M} moves slowly, so this contact with {N} runs through much of the year as one of its main themes.",),
}
LUNAR_STAY = {
    "fast": ("The tone {m} sets for {N} holds for the month of this return, until the Moon comes back to its "
             "place.",
             "For the coming month, {m} colours {N}."),
    "slow": ("{M} moves slowly, so this contact with {N} belongs to the background of the months around this "
             "return, not to this month alone.",),
}


def stay(table, p, a, *key):
    """The stay of mover p in aspect a. One mover on one point in two aspects
    (a conjunction and an opposition in the same year) reads two wordings."""
    options = table.get(p) or table["slow" if p in SLOW or p in (11, 12) else "fast"]
    chosen = options.index(pick(options, "stay", *key))
    return options[(chosen + (a != 1)) % len(options)]


# A body meeting its own birth place, by kind: the transits.
TRANSIT_SAME = {
    1: ("The Sun comes back to its birth place: your birthday, the start of a new personal year.",
        "A favourable point in your personal year: energy and confidence are good.",
        "A test point in the personal year: effort and self-assertion are asked of you."),
    2: ("The Moon comes back to its birth place: feelings settle, and home and needs come into focus.",
        "Emotional ease: you feel at home in yourself.",
        "Emotional friction: what you need and what your circumstances ask for do not agree."),
    3: ("Mercury comes back to its birth place, as about once a year: a new round of ideas, letters, plans and "
        "short journeys begins.",
        "Clear, easy thinking and good communication.",
        "Mental strain: plans need rethinking."),
    4: ("Venus comes back to its birth place: love, pleasure and your sense of what you value renew themselves.",
        "A pleasant note in love and money.",
        "A small test of love or money: what you enjoy and what you can afford disagree."),
    5: ("Mars comes back to its birth place: a new two-year round of effort and initiative begins.",
        "Energy flows well and efforts succeed.",
        "A test of your drive: frustration or conflict asks you to change the way you push."),
    6: ("Jupiter comes back to its birth place, as every twelve years: a new round of growth, learning and "
        "opportunity.",
        "A favourable step in your twelve-year round of growth.",
        "A turning point in your round of growth: ambitions need adjusting."),
    7: ("Saturn comes back to its birth place, around the ages of 29, 58 and 87: a milestone of maturity, when "
        "life asks what you have really built.",
        "A steady step in Saturn's round: effort bears fruit.",
        "A test point in Saturn's round, about every seven years: commitments are examined and pruned."),
    8: ("Uranus comes back to its birth place at about 84: a late renewal of freedom.",
        "A freeing step in the long round of change.",
        "A turning point in Uranus's long round, at about 21, in mid-life or at about 63: a strong urge to break "
        "free and change course."),
    9: ("Neptune comes back to its birth place only after 165 years.",
        "A quiet phase of inspiration and inner growth.",
        "A turning point in Neptune's long round, often around 41: ideals are questioned and certainties "
        "dissolve."),
    10: ("Pluto comes back to its birth place only after 248 years.",
         "A phase of quiet empowerment.",
         "A turning point in Pluto's slow round, often in mid-life: a deep change of power and priorities."),
    11: ("Lilith comes back to its birth place: your untamed side asks to be seen again.",
         "Your untamed side finds an easy outlet.",
         "Your untamed side chafes against the life you lead."),
    12: ("The lunar node comes back to its birth place, about every 19 years: a turning point on your path, often "
         "with important meetings.",
         "A favourable step along your path of growth.",
         "The nodes stand reversed, at about 9, 28, 46 and 65: old habits and new aims pull in different "
         "directions."),
}

# A progressed body at an angle to its own birth place: the Moon's round of
# about 27 years, the others' slow growth from what they were at birth.
PROGRESSED_SAME = {
    1: ("In the first months of life the progressed Sun still stands on its birth place.",
        "Who you have become agrees with who you were at birth: you grow into yourself.",
        "The life you lead is measured against who you were at birth, and something in it no longer fits."),
    2: ("The progressed Moon comes back to its birth place, as about every 27 years: an emotional new "
        "beginning, when old needs return in a new form.",
        "Needs and circumstances agree: you feel at home in your life.",
        "A crisis point of the progressed Moon's 27-year round: needs that have changed ask to be met "
        "differently."),
    3: ("The way of thinking you were born with comes back, now with what you have learnt.",
        "Your thinking has matured along its own lines, and learning and talking come easily.",
        "Your way of thinking has outgrown its old habits, and ideas and plans need reworking."),
    4: ("What you loved at the start comes back into view: old tastes and affections return.",
        "Your tastes and affections have grown in harmony with what you loved at the start.",
        "What you love now and what you loved at first part ways: relationships and values need adjusting."),
    5: ("Your drive returns to its first form: old ambitions stir again.",
        "Your drive has found its mature form and works with little friction.",
        "Your drive has outgrown its old outlets and needs a new aim."),
    13: ("The way you meet the world returns to its first form.",
         "The way you meet the world has grown naturally out of what it was.",
         "The image you have of yourself needs updating: how you come across no longer fits."),
    22: ("Your aims return to where they started.",
         "Your aims have developed in step with your first ambitions.",
         "A turning point in career and direction: first ambitions and present aims part ways."),
}

# How long a derived body's contact with its own birth place lasts.
# Each names its mover: a reading may hold several bodies on their own places,
# and a sentence two pairs share would be read twice.
SAME_STAY = {"progression": ("For {m} this lasts about two years, peaking when it is exact.",
                             "{M} keeps this for two years or so, strongest in the year it is exact."),
             "solar": ("The return's {p} keeps this tone for the year, until your next birthday.",),
             "lunar": ("The return's {p} keeps this tone for the month of this return.",)}

# A return's fast body on or at an angle to its own birth place: where the
# sky put it at the moment of the return, not a round of its own (the slow
# ones' angles are their rounds, read as the transits read them).
RETURN_SAME = (
    "{M} stands where it stood at your birth: {principle} work this {period} much as they did from the start.",
    "{Principle} find an easy echo of where they began.",
    "{Principle} meet their first form at an angle, and something in them asks to be adjusted this {period}.",
)

# A progressed or return body at an angle to its own birth place.
DERIVED_SAME = (
    "a new round begins for {principle}",
    "{principle} have grown and work smoothly",
    "{principle} have outgrown their old form and ask to be adjusted",
)
PRINCIPLE = {1: "your will and sense of purpose", 2: "your feelings and needs", 3: "your thinking and your words",
             4: "your affections and pleasures", 5: "your drive and desires", 6: "your hopes and opportunities",
             7: "your duties and limits", 8: "your freedom and independence", 9: "your dreams and ideals",
             10: "your power and depth", 11: "your untamed instincts", 12: "your direction and meetings",
             13: "your manner and your relationships", 22: "your aims and standing"}


def moment_aspect(p, q, a):
    """A transit or the day's sky: p moves, q is the birth point."""
    if p == q:
        meaning = TRANSIT_SAME[p][kind(a)]
        if a == 1:
            if p in (9, 10):
                return para(meaning)  # a return no life reaches
            return para(meaning, stay(TRANSIT_STAY, p, a, p, q).format(N="its birth place"))
        return para(same_lead(a, the(p), "same", p), meaning,
                    stay(TRANSIT_STAY, p, a, p, q).format(N="its birth place"))
    mover = the(p)
    natal = "your " + name(q)
    return para(lead(a, mover, natal, "moment", p, q), tenor(p, q, kind(a)),
                cap(stay(TRANSIT_STAY, p, a, p, q).format(M=mover, N=natal)))


DERIVED = {
    "progression": ("your progressed " + "{p}", PROGRESSED_STAY),
    "solar": ("the return's {p}", SOLAR_STAY),
    "lunar": ("the return's {p}", LUNAR_STAY),
}


def derived_aspect(which, p, q, a):
    """A progressed or returned body p against the birth point q."""
    mover_form, table = DERIVED[which]
    mover = mover_form.format(p=name(p))
    if p == q:
        # A return's planets stand where the sky put them: their angle to
        # their birth places is a transit's; a progressed one's is its growth.
        if which == "progression":
            meaning = PROGRESSED_SAME.get(p, ())[kind(a)] if p in PROGRESSED_SAME else ""
            meaning = meaning or cap(DERIVED_SAME[kind(a)].format(principle=PRINCIPLE[p])) + "."
        elif p in SLOW + (11, 12):
            meaning = TRANSIT_SAME[p][kind(a)]  # the slow round the transits read
        else:
            period = "year" if which == "solar" else "month"
            meaning = cap(RETURN_SAME[kind(a)].replace("{M}", cap(the(p))).replace("{Principle}", cap(PRINCIPLE[p]))
                          .format(principle=PRINCIPLE[p], period=period))
        # A conjunction's meaning says where the body stands; the label names it.
        first = "" if a == 1 else same_lead(a, mover, which, p)
        stays = SAME_STAY[which] if which != "progression" or p != 2 else (
            "It lasts two or three months, the time the progressed Moon takes to cross it.",)
        stays = tuple(cap(x.replace("{M}", cap(the(p))).format(m=the(p), p=name(p))) for x in stays)
        return para(first, meaning, pick(stays if p not in SLOW + (11, 12) else
                                         (cap(stay(table, p, a, which, p, q).format(M=cap(the(p)), N="its birth place")),),
                                         "same", which, p, a))
    natal = "your natal " + name(q)
    return para(lead(a, mover, natal, which, p, q), tenor(p, q, kind(a)),
                cap(stay(table, p, a, which, p, q).format(M=cap(the(p)), m=the(p), N=natal)))


# Two people: who does what to whom. What each body's person does to the
# other ({o}) in a conjunction, then in an easy and in a hard contact.
ROLE = {
    1: ("lights up {o}", "encourages {o}", "tries to outshine {o}"),
    2: ("holds {o} close", "looks after {o}", "is easily hurt by {o}"),
    3: ("draws {o} into conversation", "keeps {o} informed", "contradicts {o}"),
    4: ("finds {o} attractive", "shows {o} affection", "wants {o} to be warmer"),
    5: ("stirs up {o}", "spurs {o} on", "provokes {o}"),
    6: ("cheers {o} on", "supports {o}", "promises {o} too much"),
    7: ("steadies and tests {o}", "steadies {o}", "restrains {o}"),
    8: ("surprises {o}", "frees {o}", "unsettles {o}"),
    9: ("idealises {o}", "inspires {o}", "confuses {o}"),
    10: ("fascinates {o}", "deepens {o}", "tries to control {o}"),
    11: ("challenges {o}", "emboldens {o}", "defies {o}"),
    12: ("points {o} the way", "helps {o} along", "pulls {o} off course"),
    13: ("mirrors {o}", "puts {o} at ease", "rubs {o} up the wrong way"),
    22: ("furthers the ambitions of {o}", "backs the aims of {o}", "sees {o} as a rival"),
}
# Each person in a clause of their own, and no run of four fixed words: a
# synastry prints such a sentence for almost every contact.
ROLES = ("Here the {P} person {rp}; the {Q} person {rq}.",
         "The {P} person {rp}; the {Q} person, in turn, {rq}.",
         "Between you, the {P} person {rp}; the {Q} person {rq}.",
         "Usually the {P} person {rp}; the {Q} person {rq}.",
         "In practice the {P} person {rp}; the {Q} person {rq}.")


def role(p, k):
    return ROLE[p][k].format(o="the other")


SYNASTRY_VERB = {1: ("meets", "stands on"), 2: ("forms a sextile to", "is in sextile with"),
                 3: ("squares", "stands square to"), 4: ("trines", "is in trine with"),
                 5: ("faces", "stands across from"), 6: ("forms a semisextile to",), 7: ("forms a semisquare to",),
                 8: ("forms a quintile to",), 9: ("forms a sesquiquadrate to",), 10: ("forms a quincunx to",),
                 11: ("forms a biquintile to",), 12: ("forms a septile to",)}
SYNASTRY_LEAD = ("One partner's {P} {verb} the other's {Q}.", "{tP} of one partner {verb} the other's {Q}.",
                 "{tP} in one chart {verb} {tQ} in the other.")
SYNASTRY_SAME = {
    1: ("Your Suns stand together: you share a basic outlook and understand each other's aims, though you may "
        "compete for the same light.",
        "Your aims agree, and you encourage each other.",
        "Your wills differ: each wants to lead, and respect has to be earned."),
    2: ("Your Moons agree: you feel alike and are at home with each other.",
        "Your emotional rhythms fit, and comfort comes easily.",
        "Your emotional needs differ: what soothes one unsettles the other."),
    3: ("You think alike and talk easily.", "Conversation flows between you.",
        "You think differently and misunderstand each other easily."),
    4: ("You like the same things in love, art and pleasure.", "Shared pleasures and easy affection.",
        "Your tastes and ways of loving differ, with small frictions over money or pleasure."),
    5: ("You act alike: shared energy, and rivalry too.", "You work and play well together.",
        "Rivalry and clashes of will: both push at once."),
    6: ("You share beliefs and optimism.", "You encourage each other's growth.",
        "Your beliefs and your ideas of what is worth striving for differ."),
    7: ("You share a sense of duty and of what lasts.", "You steady each other.",
        "Your ideas of duty and security differ, and one may feel the other as a weight."),
    11: ("Your untamed sides recognise each other.", "You accept each other's wilder side.",
         "Your untamed sides provoke each other."),
    12: ("Your paths of growth point the same way.", "Your paths of growth support each other.",
         "Your paths of growth cross."),
    13: ("You come across alike and feel at ease from the start: you meet the world in the same way, first "
         "impressions included.",
         "Your manners fit, and you are comfortable in each other's company from the start.",
         "Your ways of meeting the world differ, and first impressions of each other can mislead."),
    22: ("Your aims in life point the same way, and you can pursue a public goal together.",
         "Your ambitions support each other, and one's career can further the other's.",
         "Your goals compete, and ambition can come between you."),
}
# A body on the other's Ascendant acts on how that person meets the world and
# is met; on the Midheaven, on that person's aims, career and standing. The
# transit tenor speaks of a planet crossing your own chart, so these pairs
# have their own, naming each person's part (the last sentence of the entry
# is what the reading repeats when the contact comes the other way round).
SYNASTRY_ANGLE = {
    (1, 13): ("The Sun person sees the other clearly from the first meeting; the Ascendant person feels "
              "recognised and more alive in that company.",
              "The Sun person warms to the other's manner; the Ascendant person grows more confident for it.",
              "The Sun person's will overrides the other's way of doing things; the Ascendant person can feel "
              "overshadowed or judged."),
    (2, 13): ("The Moon person feels at home with the other at once; the Ascendant person senses that care "
              "without being told.",
              "The Moon person takes to the other's ways and makes them comfortable; the Ascendant person "
              "relaxes, and an easy familiarity grows.",
              "The Moon person's moods catch the other off guard; the Ascendant person's manner can seem cold or "
              "careless in return."),
    (3, 13): ("The Mercury person reads the other quickly and talks with them easily; the Ascendant person "
              "feels understood.",
              "The Mercury person finds the right words for the other; the Ascendant person listens, and "
              "conversation starts at the first meeting.",
              "The Mercury person comments on the other's manner; the Ascendant person takes remarks meant "
              "lightly as criticism."),
    (4, 13): ("The Venus person finds the other attractive from the start; the Ascendant person feels admired "
              "and at ease.",
              "The Venus person likes the looks and ways of the other; the Ascendant person returns the "
              "affection without effort.",
              "The Venus person's taste and the other's style do not match; the Ascendant person meets the "
              "attraction with small disappointments."),
    (5, 13): ("The Mars person stirs the other into action; the Ascendant person feels a physical attraction, "
              "and quarrels flare just as fast.",
              "The Mars person gives the other energy and nerve; the Ascendant person gets going with them.",
              "The Mars person pushes at the other; the Ascendant person feels crowded or attacked, and tempers "
              "rise at the first disagreement."),
    (6, 13): ("The Jupiter person welcomes the other generously; the Ascendant person gains confidence, and "
              "the meeting feels lucky.",
              "The Jupiter person is good-humoured with the other and opens doors; the Ascendant person "
              "welcomes the encouragement.",
              "The Jupiter person over-praises or lectures the other; the Ascendant person gets goodwill with "
              "too much advice."),
    (7, 13): ("The Saturn person is serious and watchful with the other; the Ascendant person finds loyalty "
              "there, but may feel judged or held in check.",
              "The Saturn person gives the other a sense of steadiness; the Ascendant person comes to trust "
              "them slowly and lastingly.",
              "The Saturn person finds fault with the other's manner; the Ascendant person feels criticised or "
              "restricted."),
    (8, 13): ("The Uranus person startles the other into new ways of being; the Ascendant person feels an "
              "attraction that is sudden, exciting and unsettled.",
              "The Uranus person frees the other to try something new; the Ascendant person finds time "
              "together lively and open.",
              "The Uranus person is unpredictable towards the other; the Ascendant person cannot rely on them, "
              "and plans change without warning."),
    (9, 13): ("The Neptune person sees the other through a haze of ideals; the Ascendant person is enchanted, "
              "and neither may see the other as they are.",
              "The Neptune person senses the other's moods and meets them with gentleness; the Ascendant "
              "person feels understood without words.",
              "The Neptune person is hard for the other to pin down; the Ascendant person meets illusions or "
              "evasions that blur what each expects."),
    (10, 13): ("The Pluto person has a strong, compelling effect on the other; the Ascendant person may feel "
               "changed, or watched too closely.",
               "The Pluto person helps the other become more self-assured; the Ascendant person feels the bond "
               "run deep.",
               "The Pluto person tries to remake the other; the Ascendant person resists being managed."),
    (11, 13): ("The Lilith person brings out the other's untamed side; the Ascendant person feels an attraction "
               "that is raw and hard to ignore.",
               "The Lilith person lets the other drop their guard; the Ascendant person welcomes that "
               "frankness.",
               "The Lilith person provokes the other; the Ascendant person feels exposed or rejected by such "
               "frankness."),
    (12, 13): ("The lunar node person feels the meeting with the other was meant to be; the Ascendant person "
               "helps them along their path.",
               "The Ascendant person's manner helps the other along; the lunar node person moves in the "
               "direction they need.",
               "The Ascendant person's way of meeting the world pulls the other off course; the lunar node "
               "person is drawn away from what they need to learn."),
    (1, 22): ("The Sun person stands behind the other's aims and makes them visible; the Midheaven person's "
              "standing rises with that support.",
              "The Sun person encourages the other's ambitions; the Midheaven person feels respected in what they "
              "want to achieve.",
              "The Sun person's own plans compete with the other's career; the Midheaven person may feel "
              "eclipsed or steered."),
    (2, 22): ("The Moon person cares about the other's work and standing; the Midheaven person feels supported "
              "in public and in private.",
              "The Moon person gives the other a safe base; the Midheaven person pursues their aims from there.",
              "The Moon person's need for closeness pulls against the other's ambitions; the Midheaven person "
              "feels work and home life come between you."),
    (3, 22): ("The Mercury person talks over the other's plans and brings useful ideas and contacts; the "
              "Midheaven person's work gains from them.",
              "The Mercury person gives sound advice on the other's career; the Midheaven person plans well "
              "with them.",
              "The Mercury person questions the other's aims; the Midheaven person hears advice about work as "
              "an argument."),
    (4, 22): ("The Venus person admires the other's achievements; the Midheaven person gains grace in public "
              "life.",
              "The Venus person eases the other's way at work with goodwill, tact and at times money; the "
              "Midheaven person is glad of it.",
              "The Venus person values comfort; the Midheaven person wants success, and affection and ambition "
              "pull apart."),
    (5, 22): ("The Mars person fires the other's ambitions and pushes hard alongside them; the Midheaven person "
              "may find it at times too hard.",
              "The Mars person backs the other's goals with energy; the Midheaven person gets things done with "
              "that help.",
              "The Mars person challenges the other's authority; the Midheaven person meets rivalry over aims "
              "and standing, and it breaks into open conflict."),
    (6, 22): ("The Jupiter person furthers the other's career with encouragement and contacts; the Midheaven "
              "person feels someone believes in their prospects.",
              "The Jupiter person brings the other good advice and opportunities; the Midheaven person's "
              "standing grows.",
              "The Jupiter person urges the other to aim too high; the Midheaven person finds that promises "
              "about work are not all kept."),
    (7, 22): ("The Saturn person takes the other's ambitions seriously, as mentor or as judge; the Midheaven "
              "person is expected to deliver results.",
              "The Saturn person gives the other structure and patient support; the Midheaven person builds a "
              "standing that lasts.",
              "The Saturn person doubts or blocks the other's aims; the Midheaven person feels held back in the "
              "world."),
    (8, 22): ("The Uranus person shakes up the other's plans; the Midheaven person's direction in life can "
              "change suddenly.",
              "The Uranus person encourages the other to take an unusual path; the Midheaven person's work "
              "gains from fresh ideas.",
              "The Uranus person unsettles the other's position; the Midheaven person sees plans for work or "
              "standing overturned."),
    (9, 22): ("The Neptune person idealises the other's calling; the Midheaven person feels inspired, though "
              "shared aims can grow vague.",
              "The Neptune person inspires the other's vocation; the Midheaven person brings more imagination "
              "to their work.",
              "The Neptune person blurs the other's goals; the Midheaven person's reputation can suffer from "
              "confusion or deceit."),
    (10, 22): ("The Pluto person has a powerful hand in the other's career; the Midheaven person's direction "
               "changes, for good or ill.",
               "The Pluto person strengthens the other's resolve; the Midheaven person gains influence.",
               "The Pluto person contends with the other for control of their aims; the Midheaven person is "
               "drawn into a struggle over status."),
    (11, 22): ("The Lilith person pushes the other to pursue their aims against convention; the Midheaven "
               "person finds a way of their own.",
               "The Lilith person backs the other's independence; the Midheaven person can choose "
               "unconventional work and be welcomed for it.",
               "The Lilith person scorns the other's ambitions or position; the Midheaven person may lose "
               "standing through that rebellion."),
    (12, 22): ("The lunar node person finds in the other's aims a direction of their own; the Midheaven person gives them a sense of "
               "where to go.",
               "The Midheaven person's ambitions help the other along; the lunar node person moves on their "
               "path.",
               "The Midheaven person's ambitions lead the other astray; the lunar node person is drawn away "
               "from what they need to learn."),
    (13, 22): ("The Ascendant person's manner fits the other's public role; the Midheaven person gains someone who "
               "presents well beside them.",
               "The Ascendant person's way with people helps the other's career; the Midheaven person's "
               "reputation gains from it.",
               "The Ascendant person's style clashes with the other's public role; the Midheaven person finds "
               "that being seen together works against their aims."),
}
# Jupiter and Saturn come back to the same place every twelve and 29 years.
SYNASTRY_CYCLE = {6: "People born in the same year or twelve years apart share this.",
                  7: "People born within a year or two of each other, or about 29 years apart, share this."}
GENERATION_SAME = ("{A} moves slowly, so everyone born within a few years of either of you has it in much the same "
                   "place: this describes your generation rather than the two of you, and it counts only where it "
                   "touches your personal planets.")
GENERATION_GAP = ("{A} moves slowly, so this contact comes from the years between your births: it describes your "
                  "two generations rather than the two of you, and it counts only where it touches your personal "
                  "planets.")
GENERATION = ("{A} and {B} move slowly, so everyone born within a few years of either of you shares this contact: "
              "it describes your generations rather than the two of you, and it counts only where it touches "
              "your personal planets.")


# What two people's bodies do between them, by pair and kind (conjunction,
# easy, hard): never an event of the time, never one person alone.
SYNASTRY_TENOR = {
    (1, 2): ("What one of you wants, the partner feels as a need: a bond of will and feeling that makes a shared home seem natural.",
             "Purpose and care fit together, and each of you feels understood without long explanations.",
             "One of you leads where the partner needs to rest, and small daily choices become tests of who gives way."),
    (1, 3): ("You think about the same aims, and talking them over sharpens what each of you wants.",
             "You explain yourselves well to each other, and plans made together get said clearly.",
             "Opinions turn into contests of pride, and a disagreement about ideas feels like a challenge to the person."),
    (1, 4): ("Warmth and liking meet: you enjoy each other's company and bring out each other's charm.",
             "Affection comes easily between you, with shared pleasure in beauty, company and small kindnesses.",
             "Pride and wishes to please pull apart, and one of you gives in too easily to keep the partner content."),
    (1, 5): ("Your energies feed each other: together you act boldly, and you also fire up each other's tempers.",
             "You spur each other on, and shared work, sport or ventures go with a good pace.",
             "Wills collide: each of you pushes, neither likes to yield, and quarrels flare over who leads."),
    (1, 6): ("You make each other feel larger and more hopeful, and together you dare bigger plans.",
             "Generosity flows between you, and each of you believes in what the partner sets out to do.",
             "You encourage each other past good sense, and promises made in a warm mood grow larger than either can keep."),
    (1, 7): ("One of you brings purpose, the partner a sense of duty: the bond is serious, loyal and at times heavy.",
             "You steady each other's aims, and a patient, reliable partnership can last for years.",
             "One of you feels judged or held back, the partner burdened, and warmth cools into duty."),
    (1, 8): ("You wake each other up: the bond is exciting, unconventional and never quite settled.",
             "Each of you gives the partner room to be original, and the bond stays fresh.",
             "Independence and pride clash, and sudden moves by either of you make the bond feel unreliable."),
    (1, 9): ("You see each other through a soft light of ideals, with much tenderness and some illusion.",
             "Imagination and sympathy flow between you, and you inspire each other's gentler side.",
             "You blur each other's aims: promises stay vague, and disappointment follows when the ideal fades."),
    (1, 10): ("The pull between you runs deep and changes both, with questions of power never far away.",
              "Each of you strengthens the partner's resolve, and together you can face hard changes.",
              "Power struggles mark the bond: one of you wants control, the partner resists being remade."),
    (1, 11): ("Your untamed sides find each other: the bond is frank, provocative and hard to tame.",
              "You accept each other's wilder side, and frankness between you feels like freedom.",
              "Pride meets defiance, and each of you provokes the partner where it hurts most."),
    (1, 12): ("Your meeting feels meant to be, as if each of you helps the partner along a path.",
              "Your aims and directions support each other, and the bond moves you both forward.",
              "Self-will pulls the bond off course, and one of you steers away from what both need."),
    (2, 3): ("Feelings and words meet: you talk about what moves you and listen to each other's moods.",
             "You understand each other's feelings and put them into words easily.",
             "Moods and remarks collide: a word said lightly is felt deeply, and worry grows in conversation."),
    (2, 4): ("Tenderness comes naturally between you, with affection, comfort and pleasure in a shared home.",
             "You make each other comfortable, and gentle affection keeps the peace.",
             "Each of you wants comfort from the partner at once, and touchiness spoils easy moments."),
    (2, 5): ("Feelings and desire stir each other: the bond is warm, protective and quick to flare.",
             "One's feelings find courage in the partner's energy, and you defend each other readily.",
             "Irritation builds quickly between you, and a hurt feeling meets a hasty reaction."),
    (2, 6): ("You feel at home with each other, with kindness, good humour and a sense that all will be well.",
             "Care and generosity flow both ways, and family life feels warm and hopeful.",
             "You indulge each other's moods, and care turns into excess, waste or promises of warmth not kept."),
    (2, 7): ("Care meets duty: the bond is loyal and dependable, and feelings are held back for its sake.",
             "You give each other emotional steadiness, and shared responsibilities sit calmly with you both.",
             "Coolness and need collide: one of you wants comfort, the partner offers rules, and loneliness grows."),
    (2, 8): ("Feelings and freedom meet: the bond is lively and surprising, and it needs room to breathe.",
             "You keep each other from growing stale, and changes at home are welcome between you.",
             "Need for closeness meets need for space, and moods switch without warning."),
    (2, 9): ("You sense each other's moods without words, with deep sympathy and some confusion about who feels what.",
             "Tenderness and intuition bring you close, and you care for each other gently.",
             "Feelings blur between you: one of you absorbs the partner's moods, and neither sees quite clearly."),
    (2, 10): ("Feelings between you run deep and strong, with a wish to hold on and a fear of letting go.",
              "You help each other face hard feelings, and the bond grows deeper for it.",
              "Emotional pressure, jealousy or old fears turn closeness into a struggle for control."),
    (2, 11): ("Instincts stir between you, and feelings usually kept down come out in each other's company.",
              "You accept each other's moods without judging, and that sets you both free.",
              "Resentment and rejection flare, and each of you touches the partner's rawest spot."),
    (2, 12): ("You feel you belong together, as if caring for each other were part of your way.",
              "Your instincts about each other are sound, and home together feels right.",
              "Old emotional habits tie you to each other in ways that hold you both back."),
    (3, 4): ("Words and affection meet: you talk kindly, flirt easily and enjoy each other's wit.",
             "Conversation between you is friendly and graceful, and disagreements get settled with tact.",
             "Sweet words hide real differences, and an unspoken truth spoils the mood between you."),
    (3, 5): ("Ideas and energy spark between you: lively debates, quick decisions and sharp words.",
             "You think and act well as a pair, and practical matters get decided without fuss.",
             "Arguments start from nothing, and words between you are sharper than either means."),
    (3, 6): ("You widen each other's horizons: talks about plans, study, travel and beliefs come easily.",
             "You learn from each other, and good advice passes both ways.",
             "You talk each other into plans too large, and details get lost in enthusiasm."),
    (3, 7): ("Ideas meet caution: your conversations are serious, careful and at times heavy.",
             "Clear thinking and patience make you good partners for planning and paperwork.",
             "One of you feels criticised or slowed down, and talks end in doubt or silence."),
    (3, 8): ("Your minds quicken each other: ideas fly, and conversations take surprising turns.",
             "You share original ideas, and talking together keeps both minds fresh.",
             "Nervous talk and abrupt words lead to misunderstandings that spread fast between you."),
    (3, 9): ("You understand each other without many words, and much is felt rather than said.",
             "Imagination and intuition make your talks gentle and inspiring.",
             "What one says and what the partner hears drift apart, and vagueness breeds mistrust."),
    (3, 10): ("Talks between you go deep and get to the root of things, with little left unsaid.",
              "You help each other see beneath the surface, and honest talk changes you both.",
              "One of you pushes an opinion hard, the partner feels probed, and words become weapons."),
    (3, 11): ("You say things to each other that nobody else dares to say.",
              "Blunt honesty between you clears the air rather than hurting.",
              "Provoking remarks hit sore points, and a joke between you turns into a wound."),
    (3, 12): ("Your conversations point the way, and what you talk about together shapes your direction.",
              "You give each other useful ideas and contacts, and talking moves you both forward.",
              "You talk each other out of what you really need, and plans made together lead astray."),
    (4, 5): ("Strong attraction: affection and desire meet, and the bond has passion and creative energy.",
             "Love and desire agree between you, and affection finds warm, lively expression.",
             "Attraction and friction go together: desire runs high, and so do jealousy and quarrels."),
    (4, 6): ("You enjoy life together: generosity, pleasure and a sense of plenty mark the bond.",
             "Affection and goodwill grow between you, and shared pleasures come with good humour.",
             "You spoil each other, and love slips into indulgence, overspending or complacency."),
    (4, 7): ("Affection meets commitment: the bond is serious and loyal, and it grows slowly.",
             "You build something solid together, with steady affection and shared care for money and home.",
             "One of you wants warmth, the partner offers caution, and affection feels rationed."),
    (4, 8): ("Attraction comes suddenly and stays unusual, with excitement and little routine.",
             "You bring something fresh into each other's pleasures and friendships.",
             "Closeness and freedom pull against each other, and affection blows hot and cold."),
    (4, 9): ("Romance and idealism: you see each other at your most beautiful, with a touch of illusion.",
             "Tenderness and inspiration flow between you, with shared love of art and music.",
             "One of you idealises the partner, and disappointment or self-sacrifice follows."),
    (4, 10): ("The attraction is intense and transforming, with questions of possession never far away.",
              "Love deepens with time, and the bond changes both of you for the better.",
              "Jealousy and a wish to possess turn love into a struggle for control."),
    (4, 11): ("An attraction to what is unconventional or forbidden draws you together.",
              "You enjoy each other's desires without apology or blame.",
              "Jealousy, rejection or temptation unsettle affection between you."),
    (4, 12): ("Affection between you feels fated, as if the bond were part of each one's path.",
              "Your friendship and love help each of you along the way.",
              "Comfort keeps you together in a bond that neither lets grow."),
    (5, 6): ("You spur each other to bold ventures, and your enthusiasm is catching.",
             "Energy and confidence combine, and shared projects, travel or sport go well.",
             "You egg each other on into rash moves, and disputes over beliefs turn heated."),
    (5, 7): ("Drive meets restraint: one of you pushes, the partner holds back, and patience is tested.",
             "Energy and discipline combine, and together you finish hard work.",
             "Frustration builds: one of you feels blocked, the partner provoked, and anger simmers."),
    (5, 8): ("Your energies spark: the bond is exciting, impulsive and quick to change direction.",
             "You rouse each other to try new things, and bold moves made together succeed.",
             "Impatience and rash impulses set off sudden quarrels and abrupt breaks between you."),
    (5, 9): ("Desire blurs into dreams: one of you inspires, the partner drifts, and motives stay unclear.",
             "Energy serves a shared ideal, in art, care for others or a cause you both believe in.",
             "Effort between you is wasted in muddle, and one of you feels deceived or drained."),
    (5, 10): ("Enormous force between you: the bond is passionate and intense, and confrontations run deep.",
              "Together you find the determination to change what needs changing.",
              "A struggle of wills: pressure and anger between you can become ruthless."),
    (5, 11): ("Raw desire and defiance meet: neither of you lets the partner push you around.",
              "You act on your instincts together with nerve, and boldness unites you.",
              "Provocation and pride end in fights that neither of you wants to lose."),
    (5, 12): ("You act together in the direction you both need, and effort made as a pair counts.",
              "Courage shared moves you both along your paths.",
              "Haste and quarrels pull the bond off course."),
    (6, 7): ("Hope meets caution: together you plan for the long term, and growth has to be earned.",
             "Vision and patience combine, and what you build together lasts.",
             "One of you wants to go ahead, the partner to hold back, and opportunities pass while you argue."),
    (6, 8): ("You open new doors for each other, and the bond thrives on freedom and surprise.",
             "Optimism and originality meet, and fresh ideas made together pay off.",
             "Restless enthusiasm leads you both into rash schemes."),
    (6, 9): ("Shared ideals and faith draw you together, with generosity and a risk of believing too easily.",
             "Idealism and kindness flow between you, with shared spiritual or artistic interests.",
             "You feed each other's illusions, and trust goes where it should not."),
    (6, 10): ("Together you feel able to achieve great things, and ambition grows between you.",
              "You strengthen each other's influence, and joint efforts have real weight.",
              "Ambition overreaches between you, and a wish to convert or control the partner goes too far."),
    (6, 11): ("Each of you encourages the partner's independent spirit generously.",
              "You give each other room to live your wilder sides.",
              "You egg on each other's defiance until it goes too far."),
    (6, 12): ("You help each other along your paths, as teacher and pupil in turn.",
              "Each of you opens doors in the direction the partner needs.",
              "Enthusiasm between you leads both of you on a detour."),
    (7, 8): ("Stability meets freedom: one of you builds, the partner breaks moulds, and the bond needs both.",
             "Tradition and renewal work together, and the bond changes without breaking.",
             "Security and freedom collide, and one of you feels restricted while the partner is unsettled."),
    (7, 9): ("Realism meets dreams: one of you gives shape to the partner's ideals, and some illusions fade.",
             "Discipline and imagination combine, and a shared ideal takes a lasting form.",
             "Doubt and disillusion creep in, and one of you feels the partner's dreams as a weight or a threat."),
    (7, 10): ("Endurance and intensity meet: the bond is serious, demanding and slow to change.",
              "Together you can rebuild patiently what needs rebuilding.",
              "Control and resistance harden, and the bond becomes a test of endurance."),
    (7, 11): ("Rules meet defiance: one of you sets limits, the partner resists them, and respect has to be earned.",
              "You give each other's wilder side a form that lasts.",
              "Repression and rebellion alternate between you."),
    (7, 12): ("You take on responsibilities together that shape both your paths.",
              "Patient steps taken together move you both forward.",
              "Duties or fears between you delay what each of you needs to develop."),
    (8, 9): ("Your generations share a mood of sudden ideals and shifting hopes.",
             "Originality and intuition meet in the ideals your generations share.",
             "The ideals of your generations clash, and sudden disillusion unsettles shared hopes."),
    (8, 10): ("Your generations share a drive for radical renewal.",
              "Change with depth belongs to the times you both grew up in.",
              "The upheavals that shaped your generations pull in different directions."),
    (8, 11): ("Your rebellious streaks find each other, and the bond shocks people around you.",
              "Freedom and instinct agree between you, and you can be unconventional together.",
              "Defiance and sudden provocation feed each other between you."),
    (8, 12): ("Unexpected turns between you move both of you forward.",
              "You open new ways for each other, often through a sudden change.",
              "Restlessness breaks off what you begin together before it ripens."),
    (9, 10): ("Your generations share a slow inner change of beliefs.",
              "Imagination and depth meet in the background your generations share.",
              "Fears and longings of your generations stir beneath the bond."),
    (9, 11): ("Hidden longings surface between you in a dreamlike way.",
              "Imagination gives your wilder sides a gentle outlet together.",
              "Secrets and self-deception between you cause trouble."),
    (9, 12): ("Compassion and intuition guide you both, though the road is not clearly marked.",
              "Shared ideals show each of you the next step.",
              "Illusions about each other cloud your sense of direction."),
    (10, 11): ("Raw instinct and deep power meet, and compulsive desires come up between you.",
               "Facing what is taboo together gives you both strength.",
               "Power games around what is suppressed poison the bond."),
    (10, 12): ("The bond feels fated, with crises that put both of you on your true course.",
               "Deep changes made together move you both in the right direction.",
               "Struggles for control between you block the way forward."),
    (11, 12): ("Your untamed sides have a part to play on your shared path.",
               "Accepting each other's wilder sides opens a new road for you both.",
               "Rebellion for its own sake pulls the bond off course."),
}


def synastry_aspect(p, q, a):
    verb = pick(SYNASTRY_VERB[a], "verb", q, p)
    if p == q:
        if p in OUTER:
            return para(f"{cap(the(p))} stands in the same part of the sky in both your charts." if a == 1
                        else f"{cap(the(p))} of one partner {verb} {the(p)} of the other.",
                        (GENERATION_SAME if a == 1 else GENERATION_GAP).format(A=cap(the(p))))
        first = "" if a == 1 else f"{cap(the(p))} of one partner {verb} {the(p)} of the other."
        return para(first, SYNASTRY_SAME[p][kind(a)], SYNASTRY_CYCLE.get(p, "") if a == 1 else "")
    first = cap(pick(SYNASTRY_LEAD, "lead", p, q, a).format(P=name(p), Q=name(q), tP=the(p), tQ=the(q), verb=verb))
    if (p, q) in GENERATIONAL:
        return para(first, SYNASTRY_TENOR[(p, q)][kind(a)], GENERATION.format(A=cap(the(p)), B=the(q)))
    k = kind(a)
    if (p, q) in SYNASTRY_ANGLE:
        return para(first, SYNASTRY_ANGLE[(p, q)][k])
    roles = pick(ROLES, "roles", p, q, a).format(P=name(p), Q=name(q), rp=role(p, k), rq=role(q, k))
    return para(first, SYNASTRY_TENOR[(p, q)][k], roles)
