"""The chart objects: hand-written building blocks for each planet and point.

Sign templates take the fields of a sign (signs.SIGNS); house templates take
ord (ordinal), field and arena of a house (signs.HOUSES).
"""

# Areas of life, in the order of the value columns.
AREAS = ("intellect", "action", "sensibility", "love", "health", "social life", "work", "money")

OBJECTS = {
    1: dict(
        the="the Sun", name="Sun", principle="your will and sense of purpose", nature=1,
        profile=(1, 2, 0, 1, 3, 1, 2, 1),
        domicile=(5,), exalt=(1,), detriment=(11,), fall=(7,),
        s1="With the Sun in {name} you build your identity around {value}, and you meet life {manner}.",
        s2="Your central strength is {gift}; when you live it fully you feel vital and sure of yourself.",
        s3="The shadow side is {shadow}, so a conscious effort at balance pays off.",
        h1="With the Sun in the {ord} house, much of your vitality and drive flows into {field}.",
        h3="You shine most {arena}, and this is where you look for recognition.",
        brings="a spotlight and a surge of energy",
        offers="brings warmth, confidence and a sense of direction",
        text=("The Sun stands for the core of the personality: will, vitality, self-respect and the "
              "wish to be recognised for who you are. In this chart the Sun is at [$PS1]. "
              "[In a man's chart it also describes how he asserts himself and the father he "
              "wants to be.|In a woman's chart it also describes her father and the kind of man "
              "she admires.]")),
    2: dict(
        the="the Moon", name="Moon", principle="your feelings and needs", nature=1,
        profile=(0, 0, 3, 2, 2, 1, 0, 1),
        domicile=(4,), exalt=(2,), detriment=(10,), fall=(8,),
        s1="With the Moon in {name} you respond {manner}, and you are soothed by {value}.",
        s2="Emotionally you have {gift}, and people feel that they can rely on it.",
        s3="Under stress you fall back on {shadow}; knowing this habit makes it easier to step out of it.",
        h1="With the Moon in the {ord} house, your moods and emotional needs are bound up with {field}.",
        h3="Your feelings rise and fall most visibly {arena}, and changes here come in cycles.",
        brings="stirred feelings and changing moods",
        offers="gives care, comfort and emotional understanding",
        text=("The Moon describes feelings, habits, instinctive reactions and what you need to feel "
              "safe. In this chart the Moon is at [$PS2]. [In a man's chart it also shows the "
              "kind of care he seeks in a partner and his image of his mother.|In a woman's chart "
              "it also shows how she nurtures others and how she experienced her mother.]")),
    3: dict(
        the="Mercury", name="Mercury", principle="your mind and your words", nature=0,
        profile=(3, 1, 0, 0, 0, 2, 2, 1),
        domicile=(3, 6), exalt=(6,), detriment=(9, 12), fall=(12,),
        s1="Mercury in {name} makes you think and speak {manner}, with a mind drawn to {value}.",
        s2="Your intellectual gift is {gift}, which shows in how you learn and explain.",
        s3="In the way you handle information and arguments, watch for {shadow}.",
        h1="Mercury in the {ord} house turns your curiosity and talent for communication towards {field}.",
        h3="You learn fastest and talk most easily {arena}, and much of your planning happens there.",
        brings="news, messages, errands and busy thinking",
        offers="offers ideas, conversation and mental stimulation",
        text=("Mercury rules the mind: thinking, speech, writing, learning, trade and the way you "
              "connect facts and people. In this chart Mercury is at [$PS3]. Its sign shows how "
              "you think, its house what you like to think and talk about.")),
    4: dict(
        the="Venus", name="Venus", principle="your affections and sense of beauty", nature=1,
        profile=(0, 0, 2, 3, 1, 2, 0, 2),
        domicile=(2, 7), exalt=(12,), detriment=(1, 8), fall=(6,),
        s1="Venus in {name} makes you love {manner}, and you are attracted by {value}.",
        s2="In love and friendship you offer {gift}, and your taste reflects it.",
        s3="The pitfall in relationships is {shadow}; once you recognise it, affection can grow more honestly.",
        h1="Venus in the {ord} house brings charm, pleasure and a wish for harmony into {field}.",
        h3="You find beauty and good company {arena}, and what gives you pleasure there can also bring you money.",
        brings="pleasant meetings, affection and a wish to enjoy life",
        offers="brings affection, charm and pleasure in each other's company",
        text=("Venus stands for love, attraction, pleasure, art and the sense of value, including "
              "money. In this chart Venus is at [$PS4]. [In a man's chart it also describes the "
              "qualities he is drawn to in a woman.|In a woman's chart it describes her own charm "
              "and the way she wants to be loved.]")),
    5: dict(
        the="Mars", name="Mars", principle="your drive and desire", nature=-1,
        profile=(0, 3, 0, 1, 2, 0, 2, 0),
        domicile=(1, 8), exalt=(10,), detriment=(7, 2), fall=(4,),
        s1="Mars in {name} makes you act and fight {manner}, driven by a desire for {value}.",
        s2="Your energy shows itself as {gift}, and it carries you through difficult tasks.",
        s3="When frustrated you are prone to {shadow}, so give your energy a clear outlet.",
        h1="Mars in the {ord} house puts your energy, ambition and fighting spirit into {field}.",
        h3="You take the initiative {arena}, but this is also where quarrels flare up most easily.",
        brings="energy, haste and a readiness for conflict",
        offers="brings energy, desire and a push to act",
        text=("Mars is the planet of energy, courage, desire and conflict: how you assert yourself "
              "and go after what you want. In this chart Mars is at [$PS5]. [In a man's chart it "
              "shows his way of taking the lead and competing.|In a woman's chart it shows her own "
              "drive and the kind of men who excite her.]")),
    6: dict(
        the="Jupiter", name="Jupiter", principle="your faith and capacity for growth", nature=1,
        profile=(2, 1, 0, 1, 1, 2, 1, 3),
        domicile=(9, 12), exalt=(4,), detriment=(3, 6), fall=(10,),
        s1="Jupiter in {name} lets you grow {manner}, with confidence placed in {value}.",
        s2="Good fortune tends to come through {gift}, and sharing it multiplies it.",
        s3="The risk is too much of a good thing: {shadow}.",
        h1="Jupiter in the {ord} house brings growth, optimism and protection to {field}.",
        h3="Opportunities reach you most often {arena}; say yes to them, but do not overreach.",
        brings="opportunities, optimism and growth",
        offers="brings generosity, encouragement and shared hope",
        text=("Jupiter is the planet of growth, generosity, wisdom and good fortune: where life "
              "opens doors and where you tend to trust. In this chart Jupiter is at [$PS6]. It "
              "stays about a year in each sign, so its house says more about you personally than "
              "its sign.")),
    7: dict(
        the="Saturn", name="Saturn", principle="your sense of duty and your limits", nature=-1,
        profile=(1, 0, 1, 0, 1, 0, 3, 2),
        domicile=(10, 11), exalt=(7,), detriment=(4, 5), fall=(1,),
        s1="Saturn in {name} makes {value} a lifelong lesson; you take on responsibility {manner}.",
        s2="With patience this placement gives {gift}, earned rather than given.",
        s3="Fear and self-doubt can turn into {shadow}; time and experience soften this.",
        h1="Saturn in the {ord} house brings responsibility, delays and lasting lessons to {field}.",
        h3="You have to work harder {arena} than others seem to, but what you build there lasts.",
        brings="tests, responsibility and the need for structure",
        offers="brings stability, commitment and a sense of duty, sometimes felt as weight",
        text=("Saturn stands for structure, responsibility, time, limits and the lessons of "
              "experience. In this chart Saturn is at [$PS7]. Where Saturn stands you may feel "
              "insecure at first, but patient work there gives the most solid results of your "
              "life.")),
    8: dict(
        the="Uranus", name="Uranus", principle="your wish for freedom and change", nature=-1,
        profile=(2, 2, 0, 0, 0, 2, 1, 0),
        domicile=(11,), exalt=(8,), detriment=(5,), fall=(2,),
        s1="Uranus in {name} marks a generation that seeks change through {value}, and it acts {manner}.",
        s2="Personally you express {gift} in surprising ways, often at unexpected moments.",
        s3="Resist change too long and sudden breaks follow, bringing out {shadow}.",
        h1="Uranus in the {ord} house brings surprises, independence and sudden changes to {field}.",
        h3="You need freedom {arena} and do things there in your own, unconventional way.",
        brings="surprises, upheavals and a sudden wish for freedom",
        offers="brings excitement, surprise and a sense of freedom, but little routine",
        text=("Uranus is the planet of freedom, originality, invention and sudden change. In this "
              "chart Uranus is at [$PS8]. It stays about seven years in a sign, so its house "
              "and its aspects to your personal planets matter more than its sign.")),
    9: dict(
        the="Neptune", name="Neptune", principle="your dreams and longings", nature=-1,
        profile=(1, 0, 3, 1, 1, 1, 0, 0),
        domicile=(12,), exalt=(4,), detriment=(6,), fall=(10,),
        s1="Neptune in {name} colours the dreams of your generation with {value}, felt {manner}.",
        s2="At its best it gives you {gift}, along with a fine sense for atmosphere.",
        s3="At its worst it leads to illusion, and to {shadow}.",
        h1="Neptune in the {ord} house brings idealism, sensitivity and some confusion to {field}.",
        h3="You are inspired {arena}, but you should check the facts there twice.",
        brings="inspiration, uncertainty and a softening of boundaries",
        offers="brings romance, compassion and inspiration, along with the risk of illusion",
        text=("Neptune stands for imagination, compassion, mysticism and the dissolving of "
              "boundaries, and also for illusion and escape. In this chart Neptune is at [$PS9]. "
              "It stays about fourteen years in a sign; its house shows where you dream and where "
              "you need to keep your eyes open.")),
    10: dict(
        the="Pluto", name="Pluto", principle="your power to transform", nature=-1,
        profile=(1, 2, 2, 1, 0, 0, 1, 2),
        domicile=(8,), exalt=(5,), detriment=(2,), fall=(11,),
        s1="Pluto in {name} marks a generation transformed through {value}, working {manner}.",
        s2="In you it can show as {gift}, a strength that grows in a crisis.",
        s3="Its danger is compulsion, which can show as {shadow}.",
        h1="Pluto in the {ord} house brings intensity, upheaval and deep transformation to {field}.",
        h3="You seek control {arena}, and life teaches you there to let go and begin again.",
        brings="pressure, upheaval and deep change",
        offers="brings intensity, fascination and power, which can transform or dominate",
        text=("Pluto is the planet of power, crisis and regeneration: what must die so that "
              "something new can grow. In this chart Pluto is at [$PS10]. Its house shows where "
              "you meet life's deepest transformations.")),
    11: dict(
        the="Lilith", name="Lilith", principle="your untamed side", nature=-1,
        profile=(0, 1, 2, 2, 0, 0, 0, 0),
        domicile=(), exalt=(), detriment=(), fall=(),
        s1="Lilith, the mean lunar apogee, in {name} shows where you refuse to be tamed in matters of {value}.",
        s2="Accepted, it gives {gift}, together with an honest wildness.",
        s3="Denied, it shows as {shadow}, or as a feeling of being rejected.",
        h1="Lilith in the {ord} house points to a raw, uncompromising side in {field}.",
        h3="You do not let others dictate to you {arena}, even when it costs you.",
        brings="buried feelings and provocations",
        offers="brings a raw and sometimes unsettling attraction",
        text=("Lilith, the mean apogee of the Moon's orbit, marks the untamed, instinctive side of "
              "the personality: what is rejected or suppressed and wants to be acknowledged. In "
              "this chart Lilith is at [$PS11].")),
    12: dict(
        the="the lunar node", name="lunar node", principle="your path of growth", nature=0,
        profile=(1, 0, 0, 0, 0, 2, 1, 0),
        domicile=(), exalt=(), detriment=(), fall=(),
        s1="The north node of the Moon in {name} shows a path of growth through {value}, taken {manner}.",
        s2="You feel you are moving in the right direction as you develop {gift}.",
        s3="The comfortable old habit to leave behind lies in the opposite sign; beware of {shadow}.",
        h1="The lunar node in the {ord} house shows that you grow through {field}.",
        h3="Turning points that feel fated tend to come {arena}.",
        brings="meetings and turning points",
        offers="brings a sense of meeting for a reason",
        text=("The lunar node is the point where the Moon's path crosses the ecliptic. The north "
              "node shows the direction of growth in this life, the south node opposite it the "
              "talents and habits you already have. In this chart the node is at [$PS12].")),
    13: dict(
        the="the Ascendant", name="Ascendant", principle="your outward manner", nature=0,
        profile=(0, 1, 0, 0, 2, 1, 0, 0),
        brings="new impulses in how you present yourself",
        offers="brings a first impression that either fits or jars"),
    22: dict(
        the="the Midheaven", name="Midheaven", principle="your goals and public role", nature=0,
        profile=(0, 0, 0, 0, 0, 1, 3, 1),
        brings="events in your career and public life",
        offers="brings influence on ambitions and public standing"),
    25: dict(
        the="Chiron", name="Chiron", principle="your wound and your gift for healing", nature=0,
        profile=(1, 0, 2, 0, 2, 0, 0, 0),
        domicile=(), exalt=(), detriment=(), fall=(),
        s1="Chiron in {name} points to a sensitive spot in matters of {value}, felt {manner}.",
        s2="Working through it gives {gift}, and with it the ability to help others with the same pain.",
        s3="Old hurt can show as {shadow} until it is understood.",
        h1="Chiron in the {ord} house shows an old wound, and a later gift for healing, in {field}.",
        h3="You become a wise guide to others {arena} once you accept your own vulnerability.",
        brings="old hurts and the chance to heal them",
        offers="brings healing, and sometimes touches old wounds",
        text=("Chiron, a small body between Saturn and Uranus, is named after the wounded healer of "
              "myth. It shows where you were hurt and where, through that, you learn to heal. In "
              "this chart Chiron is at [$PS25].")),
    26: dict(
        the="Ceres", name="Ceres", principle="your way of nurturing", nature=1,
        profile=(0, 0, 1, 1, 2, 0, 0, 1),
        domicile=(), exalt=(), detriment=(), fall=(),
        s1="Ceres in {name} shows that you nurture and wish to be nurtured through {value}.",
        s2="You care for others with {gift}.",
        s3="Care can turn into {shadow} when you fear losing the ones you look after.",
        h1="Ceres in the {ord} house shows that nurturing and food matter in {field}.",
        h3="You take care of others, and of yourself, {arena}.",
        brings="concern for food, care and growth",
        offers="brings care and a sense of being fed and looked after",
        text=("Ceres, the largest body of the asteroid belt, is named after the goddess of the "
              "harvest. It describes nurturing, food, growth and the bond between parent and "
              "child. In this chart Ceres is at [$PS26].")),
    27: dict(
        the="Pallas", name="Pallas", principle="your practical wisdom", nature=1,
        profile=(3, 0, 0, 0, 0, 0, 1, 0),
        domicile=(), exalt=(), detriment=(), fall=(),
        s1="Pallas in {name} gives you a strategic mind applied to {value}.",
        s2="Your wisdom shows as {gift}, especially in seeing patterns.",
        s3="The trap is {shadow} when you trust cleverness more than feeling.",
        h1="Pallas in the {ord} house brings clear strategy and pattern-finding to {field}.",
        h3="You solve problems best {arena}.",
        brings="clear insight and strategic ideas",
        offers="brings shared insight and clever cooperation",
        text=("Pallas is the asteroid of wisdom, strategy and creative intelligence, named after "
              "the goddess of wisdom and crafts. In this chart Pallas is at [$PS27].")),
    28: dict(
        the="Juno", name="Juno", principle="your idea of commitment", nature=1,
        profile=(0, 0, 1, 3, 0, 1, 0, 0),
        domicile=(), exalt=(), detriment=(), fall=(),
        s1="Juno in {name} shows that you look for a committed partnership founded on {value}.",
        s2="You bring {gift} to a lasting bond.",
        s3="In marriage, beware of {shadow}.",
        h1="Juno in the {ord} house links commitment and loyalty to {field}.",
        h3="Loyalty matters most to you {arena}.",
        brings="questions of loyalty and commitment",
        offers="brings a wish for loyalty and a lasting bond",
        text=("Juno, named after the wife of Jupiter, is the asteroid of marriage and committed "
              "partnership: what you need from a lasting bond and what you give to it. In this "
              "chart Juno is at [$PS28].")),
    29: dict(
        the="Vesta", name="Vesta", principle="your devotion", nature=1,
        profile=(0, 0, 1, 0, 1, 0, 2, 0),
        domicile=(), exalt=(), detriment=(), fall=(),
        s1="Vesta in {name} shows that you devote yourself wholeheartedly to {value}.",
        s2="Your focus gives {gift}.",
        s3="Dedication can turn into {shadow} when nothing else is allowed in.",
        h1="Vesta in the {ord} house shows where you focus and devote yourself: {field}.",
        h3="You keep a sacred flame burning {arena}.",
        brings="focus, dedication and a wish to simplify",
        offers="brings shared dedication and seriousness",
        text=("Vesta, named after the keeper of the hearth, is the asteroid of focus, devotion and "
              "the inner flame that you serve. In this chart Vesta is at [$PS29].")),
    49: dict(
        the="the Part of Fortune", name="Part of Fortune", principle="your good fortune", nature=1,
        profile=(0, 0, 1, 1, 1, 0, 1, 3),
        domicile=(), exalt=(), detriment=(), fall=(),
        s1="The Part of Fortune in {name} suggests that happiness and prosperity come through {value}.",
        s2="Luck comes your way as you cultivate {gift}.",
        s3="Fortune slips away when you give in to {shadow}.",
        h1="The Part of Fortune in the {ord} house shows that luck and well-being come through {field}.",
        h3="Things tend to work out for you {arena}.",
        brings="a lucky moment",
        offers="brings good luck to the shared life",
        text=("The Part of Fortune is a sensitive point computed from the Ascendant, the Sun and "
              "the Moon. It shows where well-being and material luck come most easily. In this "
              "chart it is at [$PS49].")),
}

# Bodies used in the texts of objects in signs and houses.
PLACED = (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 25, 26, 27, 28, 29, 49)
# Objects that take part in aspects by default (Ascendant 13 and Midheaven 22 included).
ASPECTING = (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 22)
# Moving bodies of the transit search.
MOVING = tuple(range(1, 11))
# Jupiter to Pluto: they stay a year or more in a sign.
SLOW = (6, 7, 8, 9, 10)
# Uranus, Neptune and Pluto: the planets found in modern times.
OUTER = (8, 9, 10)


def the(p, capital=False):
    t = OBJECTS[p]["the"]
    return t[0].upper() + t[1:] if capital else t
