"""The twelve signs and the twelve houses: hand-written building blocks."""

# Elements and modalities by sign number 1..12.
ELEMENT = {s: ("fire", "earth", "air", "water")[(s - 1) % 4] for s in range(1, 13)}
MODALITY = {s: ("cardinal", "fixed", "mutable")[(s - 1) % 3] for s in range(1, 13)}

# name, adjective, manner (adverbial), value (what the sign prizes), gift, shadow, need
SIGNS = {
    1: dict(name="Aries", adj="ardent", manner="directly and with a quick start",
            value="courage and new beginnings",
            gift="a frank, fearless readiness to go first",
            shadow="impatience and a habit of dropping what has become routine",
            need="room to act on your own initiative"),
    2: dict(name="Taurus", adj="steady", manner="calmly, patiently and with both feet on the ground",
            value="security, comfort and things that last",
            gift="endurance and a sure sense of what is worth keeping",
            shadow="stubbornness and a reluctance to change course even when it is time",
            need="a secure base and time to do things at your own pace"),
    3: dict(name="Gemini", adj="curious", manner="lightly, curiously and with many questions",
            value="ideas, contacts and variety",
            gift="a lively mind that links people and information",
            shadow="restlessness and a tendency to scatter your attention",
            need="conversation, news and a change of scene"),
    4: dict(name="Cancer", adj="caring", manner="protectively and through your feelings",
            value="home, family and emotional safety",
            gift="a fine memory and a talent for looking after others",
            shadow="moodiness and a tendency to withdraw into your shell when hurt",
            need="a place where you belong and people you can trust"),
    5: dict(name="Leo", adj="generous", manner="warmly, proudly and in full view",
            value="creativity, play and recognition",
            gift="warmth, loyalty and a natural sense of presence",
            shadow="pride and a need for applause that can crowd out others",
            need="a stage where your efforts are seen and valued"),
    6: dict(name="Virgo", adj="careful", manner="carefully, modestly and with an eye for detail",
            value="usefulness, skill and good order",
            gift="precision, practical sense and a wish to improve things",
            shadow="worry and a critical streak aimed at yourself as much as at others",
            need="meaningful work and a sense that things are in order"),
    7: dict(name="Libra", adj="gracious", manner="diplomatically and in partnership with others",
            value="harmony, fairness and beauty",
            gift="tact, taste and a sense of balance",
            shadow="indecision and a wish to please that can cost you your own view",
            need="a partner or a fair exchange in which both sides count"),
    8: dict(name="Scorpio", adj="intense", manner="intensely, privately and with great depth",
            value="truth, loyalty and inner transformation",
            gift="perseverance and the power to see beneath the surface",
            shadow="jealousy and a tendency to hold on to old wounds",
            need="deep trust and situations that do not stay on the surface"),
    9: dict(name="Sagittarius", adj="adventurous", manner="openly, optimistically and with an eye on the horizon",
            value="freedom, meaning and wide horizons",
            gift="enthusiasm, candour and faith in the future",
            shadow="overconfidence and a dislike of detail and limits",
            need="space to explore, to travel and to learn"),
    10: dict(name="Capricorn", adj="ambitious", manner="seriously, patiently and with a long-term plan",
             value="achievement, responsibility and solid results",
             gift="discipline, realism and staying power",
             shadow="rigidity and a tendency to put duty before joy",
             need="a clear goal and recognition for work well done"),
    11: dict(name="Aquarius", adj="independent", manner="independently, inventively and with some detachment",
             value="freedom, friendship and progress",
             gift="originality and a sense of fairness towards everyone",
             shadow="aloofness and a stubborn wish to be different at any price",
             need="friends who share your ideals and freedom to be yourself"),
    12: dict(name="Pisces", adj="compassionate", manner="sensitively, intuitively and with deep sympathy",
             value="compassion, imagination and the unseen",
             gift="empathy, imagination and a readiness to help",
             shadow="escapism and difficulty in drawing clear lines",
             need="quiet, beauty and room to dream"),
}

# Traditional and modern rulers (chart-object numbers) of each sign.
RULER = {1: 5, 2: 4, 3: 3, 4: 2, 5: 1, 6: 3, 7: 4, 8: 10, 9: 6, 10: 7, 11: 8, 12: 9}

ORDINAL = {1: "first", 2: "second", 3: "third", 4: "fourth", 5: "fifth", 6: "sixth", 7: "seventh",
           8: "eighth", 9: "ninth", 10: "tenth", 11: "eleventh", 12: "twelfth"}

# field (what the house covers), arena (where it shows), ease (what a benign body brings),
# strain (what a hard body brings), hint (practical advice)
HOUSES = {
    1: dict(field="your appearance, your temperament and the way you start things",
            arena="in the first impression you make",
            ease="a likeable, confident manner and good vitality",
            strain="a guarded or forceful manner that others may misread",
            hint="Pay attention to how you come across; your bearing opens or closes doors."),
    2: dict(field="money, possessions and what you value",
            arena="in how you earn, spend and keep",
            ease="a good hand with money and the means to enjoy life",
            strain="worries about income or a hard lesson about what really has value",
            hint="A simple budget and a clear idea of your own worth serve you well."),
    3: dict(field="learning, speaking, writing, short journeys and brothers and sisters",
            arena="in your daily conversations and studies",
            ease="a quick mind and good relations with the people around you",
            strain="misunderstandings, nervous haste or friction with siblings and neighbours",
            hint="Take time to listen as well as to speak, and write down what matters."),
    4: dict(field="home, family, roots and your private life",
            arena="within your family and at home",
            ease="a warm home and good support from your family",
            strain="tension at home or old family patterns that still weigh on you",
            hint="Make your home a place that really restores you."),
    5: dict(field="love affairs, children, creativity, play and pleasure",
            arena="in romance, play and creative work",
            ease="joy in creating, good luck in love and delight in children",
            strain="drama in love or a need to prove yourself through what you create",
            hint="Give yourself regular time for something you do purely for pleasure."),
    6: dict(field="daily work, service, routines and health",
            arena="in your daily routine and your work",
            ease="pleasant working conditions and a sound constitution",
            strain="overwork, friction with colleagues or health that needs care",
            hint="Good habits of sleep, food and movement are worth more to you than most."),
    7: dict(field="partnership, marriage, contracts and open rivals",
            arena="in your closest partnerships",
            ease="harmonious partnerships and fair agreements",
            strain="conflict with partners or attracting people who challenge you",
            hint="What you admire or resent in a partner often tells you something about yourself."),
    8: dict(field="shared resources, inheritance, intimacy, crises and renewal",
            arena="in intimacy and in money shared with others",
            ease="support from other people's resources and the strength to renew yourself",
            strain="power struggles over money or feelings and crises that force change",
            hint="Be clear about agreements on shared money and honest about deep feelings."),
    9: dict(field="higher learning, travel, beliefs and the search for meaning",
            arena="in study, travel and your outlook on life",
            ease="good teachers, fruitful travel and a hopeful philosophy",
            strain="doubts, dogmatic views or difficulties abroad",
            hint="Keep learning; a wider view of the world answers many of your questions."),
    10: dict(field="career, reputation, ambition and your place in society",
             arena="in your career and public standing",
             ease="recognition, promotion and a respected position",
             strain="pressure from superiors or a slow and demanding climb",
             hint="Set clear professional goals and keep your reputation in good repair."),
    11: dict(field="friends, groups, hopes and plans for the future",
             arena="among friends and in the groups you join",
             ease="helpful friends and wishes that come true",
             strain="disappointment with friends or plans that need more realism",
             hint="Choose your companions with care; they shape where you are going."),
    12: dict(field="solitude, the hidden side of life, retreat and service to others",
             arena="behind the scenes and in moments of solitude",
             ease="inner peace, intuition and quiet help when you need it",
             strain="hidden worries, self-undoing or a feeling of being held back",
             hint="Regular quiet time and some form of service to others keep you in balance."),
}

# House cusps as chart objects 13..24, with their usual names.
CUSP_NAME = {1: "the Ascendant", 4: "the Imum Coeli", 7: "the Descendant", 10: "the Midheaven"}

# The areas of life (1 intellect ... 8 money) that each house is about.
HOUSE_AREAS = {1: (2, 5), 2: (8,), 3: (1, 6), 4: (3,), 5: (4, 2), 6: (5, 7), 7: (4, 6), 8: (8, 3),
               9: (1,), 10: (7,), 11: (6,), 12: (3,)}

# How well each element suits each area of life (index 1..8): 2 favoured, 1 neutral, -1 hindered.
ELEMENT_AFFINITY = {
    "fire": {1: 1, 2: 2, 3: -1, 4: 2, 5: 2, 6: 1, 7: 1, 8: -1},
    "earth": {1: 1, 2: 1, 3: 1, 4: 1, 5: 2, 6: -1, 7: 2, 8: 2},
    "air": {1: 2, 2: 1, 3: -1, 4: 1, 5: 1, 6: 2, 7: 1, 8: 1},
    "water": {1: -1, 2: -1, 3: 2, 4: 2, 5: 1, 6: 1, 7: 1, 8: 1},
}


def sign_name(s):
    return SIGNS[s]["name"]
