"""The small helpers every text module shares, and how the program reads the
texts they make.

How the program splits a text into sentences (src/interpretation/AnalysisTools.cpp,
plainSentences; keep the two in step):

- Only a text that is one paragraph, "<p>" at its start and "</p>" at its end
  with no other markup between, is read sentence by sentence. Any other text
  (headings, two paragraphs, a tag inside) is printed whole, every time.
- A sentence ends at ".", "!" or "?" followed by white space, and the last one
  at the closing "</p>". So no sentence may hold ". " of its own (no "e.g. ",
  no "St. "), and a sentence ending in a quotation mark or a bracket runs on
  into the next one.
- Sentences are compared as written, before placeholders are filled: two texts
  share a sentence only when they spell it the same, down to the character.

Where the reading goes sentence by sentence: in the signs and houses of a
period reading and of the transits, and in synastry, a sentence it has printed
is left out when it comes again (so what a sign or a house stands for, shared
by every body there, is said once). A contact's sentence met again for the
same two bodies (a transit, the sky of a day, a progression or return against
the birth chart: the pair the other way round) gives way to a pointer to the
first contact, while one that another pair's text shares is printed again, so
contact texts of different pairs should not share sentences. The last
sentence of a text, when it has more than one, has a part of its own: a
transit's stay (the reading puts the stay the search found in its place), a
progressed contact's stay (the reading adds when it is exact), and a synastry
text's sentence on each person's part ("the Saturn person restrains the
other", which the reading says with the people's names and says again for the
pair met the other way round). para() below writes the paragraph this rule
reads.
"""

import hashlib


# Which wording of the sign and house phrases each body takes. Bodies that
# often stand together (Sun, Mercury and Venus; the three outer planets) take
# different ones.
VOICE = {1: 0, 2: 0, 3: 1, 4: 2, 5: 1, 6: 2, 7: 0, 8: 1, 9: 2, 10: 0, 11: 1, 12: 2,
         25: 0, 26: 1, 27: 2, 28: 0, 29: 1, 49: 2}


def cap(s):
    return s[0].upper() + s[1:]


def para(*sentences):
    """One paragraph of the sentences given, the empty ones left out."""
    return "<p>" + " ".join(s for s in sentences if s) + "</p>"


def an(word):
    return ("an " if word[0] in "aeiou" else "a ") + word


def pick(options, *key):
    """One of several wordings, chosen by the key so that neighbours in a reading differ."""
    digest = hashlib.sha256(repr(key).encode()).digest()
    return options[int.from_bytes(digest[:4], "big") % len(options)]


def fill(frame, **kw):
    """frame with each {k} replaced by kw[k], and {K} by the same capitalised."""
    out = frame
    for k, v in kw.items():
        out = out.replace("{" + k + "}", v).replace("{" + k[0].upper() + k[1:] + "}", cap(v))
    return out
