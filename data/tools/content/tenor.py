"""What two bodies do together in a contact: one sentence for each pair and
kind of aspect, in the pair's conventional tenor.

Each sentence reads right for a contact of limited time (a transit, a
progression, a return); it says what happens while the contact holds, never
what the person always is. Two people's contacts have their own sentences
(contacts.py). The kinds: the conjunction,
the easy aspects and the hard ones; a hard contact is never offered as a
resource, and a conjunction with Saturn, Mars, Uranus, Neptune or Pluto is
read in that planet's tenor.
"""

CONJ, EASY, HARD = 0, 1, 2
EASY_ASPECTS = {2, 4, 6, 8, 11, 12}

# (conjunction, easy, hard) for each pair, smaller number first.
TENOR = {
    (1, 2): ("Will and feeling pull the same way: what you want and what you need agree, and you can begin "
             "something with your whole heart.",
             "Head and heart cooperate, and you feel at ease with yourself and with the people closest to you.",
             "What you want and what you need disagree, and the strain shows at home or with those closest "
             "to you."),
    (1, 3): ("Mind and purpose fuse: you think about your own aims, speak up for them, and news concerns you "
             "personally.",
             "Ideas serve your aims, so talks, letters and plans go well and you say clearly what you mean.",
             "Words run ahead of judgement; opinions turn personal, and a discussion can become a contest."),
    (1, 4): ("Charm and warmth come together: you are liked, you enjoy company, and love or money may smile "
             "on you.",
             "Affection and goodwill flow easily, a pleasant note for love, art and friendship.",
             "Pleasure competes with purpose, and you may overspend, overindulge or give in just to be liked."),
    (1, 5): ("Energy surges: you act boldly and get things done, while temper and haste run high.",
             "Drive and confidence go together, and hard work, sport and taking the initiative come easily.",
             "Will clashes with force; quarrels, impatience and overexertion are the risks, so put the heat "
             "into work."),
    (1, 6): ("Confidence and good fortune grow together: doors open, people are generous, and plans can be "
             "made larger.",
             "Recognition, support and a lucky break come more easily, and optimism is justified.",
             "Confidence outruns judgement, and you promise, spend or take on more than you can deliver."),
    (1, 7): ("Duty weighs on vitality: much effort is asked, recognition comes slowly, and life feels "
             "serious and demanding.",
             "Discipline supports your aims; steady work is rewarded and responsibility sits well on you.",
             "Your will meets resistance: obstacles, fatigue or a person in authority hold you back, and "
             "self-doubt grows if you let it."),
    (1, 8): ("A jolt to your sense of self: sudden changes, a wish to break free and events that show you in a "
             "new light.",
             "Change comes on your own terms: an original idea, a welcome surprise, a chance to do things "
             "differently.",
             "Restlessness and sudden upsets overturn plans, and a rash break with the familiar is tempting."),
    (1, 9): ("Clear purpose softens into longing: inspiration and compassion rise, and so do confusion and "
             "low energy.",
             "Imagination serves you, a gentle, inspired note for art, care for others and spiritual interests.",
             "Aims blur and energy drains away; facts get muddled, and you may be misled or mislead yourself."),
    (1, 10): ("An intense push for change at the core: questions of power and control, and a deep renewal of "
              "how you see yourself.",
              "Determination runs deep: you can take charge of a situation and change it for the better.",
              "A power struggle, with pressure from others or your own urge to control, until something has "
              "to end."),
    (1, 11): ("Your untamed side comes into the light; you refuse to be tamed, and others may feel provoked.",
              "You can own your wilder side without a fight, and frankness and nerve serve you.",
              "Pride and provocation collide, and a rejection or a refusal to conform sets off friction."),
    (1, 12): ("Purpose and path line up, so meetings and choices feel meant to be.",
              "Your aims carry you in the direction you need, and the right people come along.",
              "Pride or self-will pulls you off course, away from what you need to learn."),
    (1, 13): ("You are seen: vitality and presence show, and a fresh personal start suggests itself.",
              "You come across with warmth and confidence, and people respond well.",
              "What you want and how you come across do not match, and others may find you overbearing."),
    (1, 22): ("Career and standing move into the spotlight, with recognition, responsibility and visible "
              "results.",
              "Aims and work support each other, and what you can do is seen.",
              "Personal wishes clash with work or authority, and home and career compete for your time."),
    (2, 3): ("Thoughts follow feelings: you talk about what moves you, and news touches home and family.",
             "Feeling and reason agree, so conversations are easy and you sense what others mean.",
             "Worry and chatter: moods cloud judgement, and words said in haste are felt deeply."),
    (2, 4): ("Tenderness and comfort: affection, pleasant company and small pleasures at home.",
             "A gentle, affectionate mood brings harmony with family, friends or a partner.",
             "Comfort-seeking and touchiness lead you to overindulge or to give in to keep the peace."),
    (2, 5): ("Feelings flare: strong reactions, a quick temper and a drive to protect what is yours.",
             "You act on your feelings with courage, and energy goes willingly into home and family.",
             "Irritability brings outbursts and quarrels at home, and you react hastily when hurt."),
    (2, 6): ("Hope rises and home feels larger; kindness flows both ways and well-being grows.",
             "Contentment and goodwill: family and friends are supportive, and the mood is hopeful.",
             "Feelings run to excess: overeating, overspending, or promising more warmth than you can give."),
    (2, 7): ("A sober, lonely mood: feelings are held back, duty at home weighs heavily, and support seems "
             "scarce.",
             "Emotional steadiness lets you take care of responsibilities at home calmly and reliably.",
             "Feeling low: coldness, isolation or family duties press on you, and comfort seems out of reach."),
    (2, 8): ("Sudden moods and surprises at home bring restlessness and a need for emotional space.",
             "A refreshing change, a new person or an unusual event lifts the mood.",
             "Nerves are on edge: plans at home change abruptly, and close ties feel confining."),
    (2, 9): ("Feelings dissolve boundaries: deep sensitivity, vivid dreams and compassion, and also moods you "
             "cannot place.",
             "Intuition and tenderness favour rest, music, care for others and imagination.",
             "Confusion and vulnerability: you absorb other people's moods, misread your own, or drift away "
             "from the facts."),
    (2, 10): ("Deep feelings surface with intense emotions, a need to hold on or let go, and changes in home or "
              "family.",
              "Emotional depth lets you face a hard feeling and come out renewed.",
              "Emotional pressure stirs jealousy, manipulation or old fears, and a family matter becomes a power "
              "struggle."),
    (2, 11): ("Unruly instincts rise, and feelings you usually keep down ask to be let out.",
              "You accept a wilder mood without guilt, and that frees you.",
              "Feelings of rejection or resentment flare, and you may provoke or be provoked."),
    (2, 12): ("Feelings point the way: meetings with family, women or a group matter for your direction.",
              "Instinct guides you well, and you feel at home where you belong.",
              "Old emotional habits hold you back from where you need to go."),
    (2, 13): ("Moods show openly, and you come across as warm, sensitive and easy to read.",
              "You appear approachable and caring, and people open up to you.",
              "Your mood colours first impressions, and you feel exposed in company."),
    (2, 22): ("Private life meets public life: family or home affairs touch your work, and the public mood "
              "matters to you.",
              "Home and work support each other, and you are well received.",
              "Home and career pull against each other, and a personal mood shows at work."),
    (3, 4): ("Gracious words favour diplomacy, love letters, art and pleasant talks.",
             "Talk is friendly and persuasive, so negotiations, writing and social plans go well.",
             "Words are too sweet or too careless: an unpleasant truth is avoided, or a small misunderstanding "
             "spoils the mood."),
    (3, 5): ("A sharp, quick mind argues well and decides fast, though words can cut.",
             "Energetic thinking gets decisions made and paperwork done.",
             "Sharp words and arguments: haste causes mistakes, and a quarrel starts from nothing."),
    (3, 6): ("Big ideas and good news: plans widen, and study and travel are favoured.",
             "Thinking broadly pays off in contracts, teaching, publishing and good advice.",
             "Too much talk and too little detail lead to overpromising, careless judgement or a plan that is "
             "too large."),
    (3, 7): ("Serious thinking brings concentration and careful plans, and also worry and heavy news.",
             "Clear, disciplined thinking favours paperwork, contracts and study.",
             "Delays and doubts: mistakes in paperwork, gloomy thoughts or a blocked negotiation."),
    (3, 8): ("Flashes of insight and surprising news; the mind races ahead of the schedule.",
             "Inventive thinking brings new ideas, useful technology and lively contacts.",
             "Nervous tension and abrupt words: plans change at short notice and misunderstandings spread fast."),
    (3, 9): ("Imagination takes over from logic, with inspired ideas as well as vagueness and forgetfulness.",
             "Intuitive thinking favours poetry, music and understanding without words.",
             "Muddle and misinformation: check facts and documents twice, and beware of deception."),
    (3, 10): ("Penetrating thought goes after research, secrets and words with weight.",
              "You get to the bottom of things, and investigation and persuasion go well.",
              "Obsessive thoughts or a battle of words: someone tries to force an opinion, or a secret comes "
              "out."),
    (3, 11): ("Blunt words say what others would rather not hear.",
              "Frankness helps: naming what was left unspoken clears the air.",
              "Provoking words and gossip, and a remark that hits a sore point."),
    (3, 12): ("Ideas and conversations point the way: a talk, a book or a contact matters for your path.",
              "Good information and useful contacts move you forward.",
              "You talk yourself out of the direction you really need."),
    (3, 13): ("You come across as bright and talkative, and much happens through messages, visits and short "
              "trips.",
              "You express yourself well and make good contacts.",
              "Nervous haste: you talk before you think, and first impressions go wrong."),
    (3, 22): ("Work turns on communication: talks, negotiations and plans for your career.",
              "Good ideas for your work, and people listen to them.",
              "Misunderstandings with superiors or officials, and muddled plans for your career."),
    (4, 5): ("Desire and attraction: passion, a strong pull towards someone, creative energy.",
             "Warmth and vitality: love and desire agree, and social life is lively.",
             "Love and desire clash, in jealousy, a heated quarrel or an impulsive attraction."),
    (4, 6): ("Love and luck: generosity, pleasure, gifts and good fortune in money and relationships.",
             "Sociable and fortunate, the contact favours love, art and finances.",
             "Too much of a good thing: overspending, overindulgence or complacency in love."),
    (4, 7): ("Love turns serious: affection is tested by duty and time, and only what is solid remains.",
             "Steady affection: commitments are made, savings built, and loyalty counts for more than "
             "excitement.",
             "Love and money turn sober: a bond feels cool or burdened, pleasures are postponed, and "
             "loneliness can creep in."),
    (4, 8): ("Sudden attraction: an unusual person, or an unexpected turn in love or money.",
             "A fresh spark in love, art or friendship brings something new without upheaval.",
             "Restless affection: a relationship is shaken, money comes and goes, and freedom competes with "
             "closeness."),
    (4, 9): ("Romance and illusion: love is idealised and art and music inspire, but the view is rose-tinted.",
             "Tenderness and inspiration favour art, romance and compassion.",
             "Disillusion in love or money: a partner or a deal is not what it seemed, and sacrifice turns into "
             "self-deception."),
    (4, 10): ("Intense attraction: a passion that changes you, and questions of power and possession in love.",
              "Love deepens as a bond becomes more intimate, and money matters can be turned for the better.",
              "Obsession and jealousy turn love into a struggle for control, and a relationship may end or "
              "change for good."),
    (4, 11): ("Forbidden desire: an attraction to what is unconventional or off limits.",
              "You can enjoy your desires without apology, and an unconventional pleasure does no harm.",
              "Jealousy and rejection in love, or a temptation that brings trouble."),
    (4, 12): ("Love and friendship bring the meetings that shape your path.",
              "Pleasant people help you on your way, and a friendship points you in the right direction.",
              "Comfort keeps you in a relationship or a situation you have outgrown."),
    (4, 13): ("You look and feel attractive; charm opens doors, and partnership beckons.",
              "A pleasant, likeable manner makes people respond warmly.",
              "Trying too hard to please, or a vanity that others see through."),
    (4, 22): ("Charm works for your career: recognition, good relations at work, success in art or money.",
              "Work goes pleasantly, and people in authority favour you.",
              "Pleasure and duty compete, and work may be neglected for comfort or love."),
    (5, 6): ("Energy with confidence: bold action succeeds, and enterprise is rewarded.",
             "Effort pays off, and sport, travel and ventures go well.",
             "Overconfidence leads to rash action, taking on too much, or a fight over beliefs."),
    (5, 7): ("Frustration: drive runs into walls, effort meets delay, and anger with nowhere to go wears you "
             "out.",
             "Controlled effort: stamina and discipline let you finish hard work.",
             "Blocked energy: obstacles, setbacks and clashes with authority; push too hard and something "
             "breaks, so work steadily."),
    (5, 8): ("Sudden action: bursts of energy, a break with routine, and a higher risk of accidents through "
             "haste.",
             "Bold, quick action brings innovation and a welcome change of pace.",
             "Nervous tension and rash impulses make accidents, quarrels and abrupt breaks more likely; slow "
             "down."),
    (5, 9): ("Drive dissolves: energy is low or misdirected and motives are unclear, so work for a cause "
             "rather than for yourself.",
             "Energy serves an ideal and flows into art, dance, swimming or helping others.",
             "Weakness and muddle: effort is wasted, others act behind your back, and fatigue or infection "
             "can set in."),
    (5, 10): ("Enormous force: you push hard, meet strong resistance, and a confrontation can change things for "
              "good.",
              "Determined effort makes hard tasks give way, and deep changes can be driven through.",
              "A power struggle: ruthless pressure, anger and danger from excess; do not force the issue."),
    (5, 11): ("Raw anger and desire surface, and you will not be pushed around.",
              "You act on your instincts with nerve and no apology, and boldness pays off.",
              "Provocation and defiance end in a fight over pride or desire."),
    (5, 12): ("Energy goes where your path leads: you act on what matters and find allies.",
              "You pursue your direction with courage, and effort spent on it now moves you forward.",
              "Haste or quarrels push you off course, and anger at the people around you costs you allies."),
    (5, 13): ("You come across as energetic and direct; a strong start, though tempers and minor injuries are "
              "possible.",
              "A confident, active manner gets things moving.",
              "You come across as impatient or aggressive, and others push back."),
    (5, 22): ("Ambition is fired up: you push hard for your goals and compete openly.",
              "Effort at work pays off: you take the lead, and drive and know-how win you a name in your field.",
              "Conflict with bosses or rivals turns work into a battle."),
    (6, 7): ("Growth meets limits: expansion has to be earned, and a sober plan for the long term takes shape.",
             "Vision and patience work together to build something durable.",
             "You hesitate between going ahead and holding back, as opportunity and caution pull apart."),
    (6, 8): ("Sudden opportunity: a lucky break, a leap into something new, a freedom that opens doors.",
             "Unexpected good fortune, and fresh ideas that pay off.",
             "Restless optimism leads to rash ventures and to throwing away what you have gained."),
    (6, 9): ("Faith and imagination swell: inspiration and compassion grow, and so does the risk of believing "
             "too easily.",
             "Idealism and generosity favour spiritual interests, art and charity.",
             "Unrealistic dreams: overoptimism, waste, or trust placed in the wrong hands."),
    (6, 10): ("The power to achieve great things grows, and with it the wish to influence others.",
              "Influence and success: you can mobilise resources and change things on a large scale.",
              "Ambition overreaches, in a clash with powerful people or a zeal to convert others that goes too "
              "far."),
    (6, 11): ("Your independent spirit grows bold and defends its freedom generously.",
              "Generosity towards your own untamed side lets you live it more freely.",
              "Excess and provocation: you overplay your defiance and exaggerate what offends others."),
    (6, 12): ("Teachers, travel and generous people help you along your way.",
              "Opportunities point in the right direction, and a teacher or a journey may open the way.",
              "Overconfidence makes you miss the lesson at hand, and a promising road turns out to be a detour."),
    (6, 13): ("You feel and look expansive, with confidence, optimism and good openings through other people.",
              "A friendly, generous manner wins support.",
              "You come across as too much: overconfident, overfed or overcommitted."),
    (6, 22): ("Openings for your career: promotion, recognition and a wider field for your ambitions.",
              "Work prospers, and people in authority support you.",
              "You aim too high or promise too much at work."),
    (7, 8): ("Old and new collide: structures you relied on are shaken, and a new order has to be built.",
             "Change comes in a practical way: old structures are renewed without being destroyed.",
             "Torn between security and the urge to break free, you feel the tension rise until something "
             "gives."),
    (7, 9): ("Dreams meet reality: illusions fade, and a vague fear or a sober disappointment asks for clear "
             "limits.",
             "Discipline and imagination work together to give an ideal a lasting shape.",
             "Vague fears and disillusion undermine plans, and firm ground seems to dissolve."),
    (7, 10): ("Hard pressure for change: what has outlived itself is cleared away, and endurance is tested.",
              "Endurance and a talent for rebuilding make slow, lasting reforms succeed.",
              "Heavy pressure brings power struggles, losses and the need to let go of what cannot be kept."),
    (7, 11): ("Rules meet defiance: the untamed side is held in check, and resentment can build.",
              "You can give your wilder side a form that lasts, a discipline that channels it.",
              "Repression and rebellion alternate, and what is held down too hard pushes back."),
    (7, 12): ("Patient work in the right direction: a responsibility that shapes your path.",
              "Slow steps bring lasting progress along your path, and a responsibility taken on now pays off later.",
              "Duties or fears delay the development you long for, and the way ahead feels blocked for a while."),
    (7, 13): ("Seriousness and reserve: you look older or more tired, and responsibilities for yourself or a "
              "partner grow.",
              "You come across as reliable and mature, and people trust you.",
              "You feel inhibited or burdened, and relationships demand patience."),
    (7, 22): ("A test of career and standing: responsibility peaks, and you reap what you have built, for better "
              "or worse.",
              "Solid progress at work through patience and reliability.",
              "Obstacles in your career: a superior, a setback or a demand that tests your ambitions."),
    (8, 9): ("Awakening and dissolving at once: ideals change suddenly, and shared hopes shift.",
             "Intuition and originality work together on new spiritual or artistic ideas.",
             "Confusion and sudden disillusion: ideals break apart, and the ground feels uncertain."),
    (8, 10): ("Radical renewal: upheavals that change the framework of your life.",
              "Change with depth: reforms that last, and a renewal from the roots up.",
              "Upheaval and power struggles: forces beyond your control demand that you adapt."),
    (8, 11): ("A rebellious streak breaks out: you refuse to be tamed and may shock others.",
              "Freedom and instinct agree, and you can be unconventional without a fight.",
              "Sudden provocation: defiance and upheaval feed each other."),
    (8, 12): ("Sudden changes turn out to move you forward, and unexpected meetings change your course.",
              "New people and unexpected ideas open your way, often through a sudden turn.",
              "Restlessness breaks off developments before they ripen, and a sudden change of course leaves things unfinished."),
    (8, 13): ("A sudden change in how you appear and live: a new image, a new partner, a new freedom.",
              "You come across as original and open, and new contacts come easily.",
              "Erratic behaviour or sudden upsets in relationships; others find you unpredictable."),
    (8, 22): ("Sudden change in career or standing: a surprise, a break, a new direction.",
              "Fresh openings at work through originality and technology.",
              "Upsets at work: sudden changes, a clash with authority, a wish to walk out."),
    (9, 10): ("Deep inner change: old beliefs dissolve, and something new grows from below.",
              "Imagination and depth work together in a quiet inner renewal.",
              "Fears and longings shared by many stir, and the ground of belief shifts."),
    (9, 11): ("Hidden longings surface in a dreamlike or confusing way.",
              "Imagination gives your wilder side a gentle outlet in art, dreams or play.",
              "Secret desires and self-deception: what is hidden causes trouble."),
    (9, 12): ("Intuition and compassion point the way, though the road is not clearly marked.",
              "Ideals and intuition guide you well, and compassion shows the next step.",
              "Illusions or escapism cloud your sense of direction, and a false hope leads you astray."),
    (9, 13): ("Your outline blurs: you appear softer, more sensitive, at times elusive, and others project onto "
              "you.",
              "A gentle, sympathetic manner inspires others.",
              "Confusion about yourself or a partner: you are misunderstood or misled."),
    (9, 22): ("Career aims dissolve or are idealised: inspiration at work, along with uncertain prospects.",
              "Work in art, care or the helping professions is favoured.",
              "Confusion or deceit at work, and your standing is undermined by rumours or unclear goals."),
    (10, 11): ("Raw instinct meets deep power, and intense, compulsive desires come up.",
               "Facing what is taboo gives you strength, and what was buried loses its grip.",
               "Compulsion and rejection: power games around what is suppressed."),
    (10, 12): ("A turning point: a crisis that puts you on your true course.",
               "Deep change moves you in the right direction: what you let go of clears the way ahead.",
               "Struggles for control pull you into conflicts that seem fated, and a power game blocks your path."),
    (10, 13): ("A deep change in how you present yourself: intensity, power, and a new start after an ending.",
               "You come across with quiet authority and a magnetic, steady presence, and can change how others "
               "see you.",
               "Power struggles in relationships; you feel watched, pressured or controlled."),
    (10, 22): ("A transformation of career and standing: power, responsibility, and the end of one role as "
               "another begins.",
               "Influence at work grows, and you can reshape your career.",
               "A power struggle over position or authority, or a career crisis that forces change."),
    (11, 12): ("Your untamed side has a part to play on your path.",
               "Accepting your wilder side moves you forward, and a refusal to conform opens a new road.",
               "Defiance pulls you off course, and rebellion for its own sake wastes the chance in front of you."),
    (11, 13): ("A raw, magnetic manner attracts and provokes, and people react strongly to you.",
               "You show your untamed side and are accepted for it; your frankness attracts.",
               "You come across as provocative and meet rejection, or a raw reaction puts people off."),
    (11, 22): ("A refusal to conform shows in your career or public image.",
               "Independence helps your standing: doing things your own way earns respect at work.",
               "Defiance towards authority costs you at work, and a refusal to conform harms your reputation."),
    (12, 13): ("Path and manner line up: you meet the right people through the way you present yourself.",
               "Meeting people moves you forward: a new acquaintance or a first impression opens a door on your path.",
               "The way you come across works against your path, and first impressions close doors you need open."),
    (12, 22): ("Career and path of growth meet, and your work becomes part of your direction.",
               "Your ambitions serve your growth, and the work you choose carries you in the direction you need.",
               "Ambition and your path of growth part ways: success in the world pulls you away from what you need to learn."),
    (13, 22): ("How you come across and your public role merge: people see the person and the position as one.",
               "Your manner helps your standing, and the impression you make furthers your career.",
               "Personal style and public role do not fit together, and the impression you make works against your aims."),
}


def kind(a):
    """The kind of aspect a: the conjunction, an easy aspect or a hard one."""
    return CONJ if a == 1 else EASY if a in EASY_ASPECTS else HARD


def tenor(p, q, kind):
    """The sentence of the pair p, q (either order) for the kind of aspect."""
    return TENOR[(min(p, q), max(p, q))][kind]
