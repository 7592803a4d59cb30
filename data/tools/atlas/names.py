"""The spellings a locality is found by: ASCII and umlaut spellings, the
names of larger places in other languages, and the other names (former
ones, exonyms, spellings in use) of the largest.

The locality search compares names with the database's case- and
accent-insensitive collation. That collation drops accents (é, ü, ñ) but
keeps letters of their own (ł, ø, ı, đ, ß, æ, œ, ð, þ, ħ), so a name holding
one of those needs a row with its ASCII spelling.
"""
import collections
import gettext
import os
import unicodedata

# Letters that are not a base letter with an accent, with their usual ASCII spelling.
_LETTERS = {
    "ł": "l", "Ł": "L", "ø": "o", "Ø": "O", "ı": "i", "đ": "d", "Đ": "D", "ß": "ss", "ẞ": "SS",
    "æ": "ae", "Æ": "AE", "œ": "oe", "Œ": "OE", "ð": "d", "Ð": "D", "þ": "th", "Þ": "Th",
    "ħ": "h", "Ħ": "H", "ŧ": "t", "Ŧ": "T", "ŀ": "l", "Ŀ": "L", "ĸ": "k", "ſ": "s",
    "ʻ": "'", "ʼ": "'", "’": "'", "‘": "'", "ʿ": "'", "ʾ": "'", "–": "-", "—": "-",
}
_LETTER_TABLE = str.maketrans(_LETTERS)
_UMLAUTS = str.maketrans({"ä": "ae", "ö": "oe", "ü": "ue", "Ä": "Ae", "Ö": "Oe", "Ü": "Ue"})

# Places in these countries (and German names anywhere) also get the umlaut
# spelling: "Muenchen" for München.
GERMAN_SPEAKING = {"DE", "AT", "CH", "LI", "LU"}

# The program's own languages besides the country's: English, Dutch, French, German.
PROGRAM_LANGUAGES = ("en", "nl", "fr", "de")


def strip_accents(text):
    if text.isascii():
        return text
    t = unicodedata.normalize("NFKD", text)
    return unicodedata.normalize("NFC", "".join(ch for ch in t if not unicodedata.combining(ch)))


def search_key(text):
    """What the case- and accent-insensitive search compares: accents and
    case dropped, letters of their own kept."""
    return strip_accents(text).lower()


def is_latin(text):
    """True when every letter of the text is a Latin letter."""
    if text.isascii():
        return True
    return all(not ch.isalpha() or unicodedata.name(ch, "").startswith("LATIN") for ch in text)


def ascii_spelling(text):
    """The ASCII spelling of a Latin-script name, or None when the name is
    not in Latin letters (or keeps a letter without a usual spelling)."""
    if not is_latin(text):
        return None
    out = strip_accents(text.translate(_LETTER_TABLE))
    return out if out.isascii() else None


def umlaut_spelling(text):
    """German spelling without umlauts: ä ö ü as ae oe ue, the rest as ASCII."""
    if not any(ch in "äöüÄÖÜ" for ch in text):
        return None
    return ascii_spelling(text.translate(_UMLAUTS))


def territory_languages(path="/usr/share/i18n/SUPPORTED"):
    """{country alpha-2: {language}} from the C library's list of locales."""
    out = {}
    for line in open(path, encoding="utf-8"):
        loc = line.split()[0] if line.strip() else ""
        base = loc.split(".")[0].split("@")[0]
        if "_" in base:
            lang, cc = base.split("_", 1)
            out.setdefault(cc, set()).add(lang)
    return out


def place_names(locale_dir):
    """{geonameid: {language: name}} from the per-language catalogs of place
    names (GeoNames names of larger places, one catalog per language)."""
    out = {}
    for lang in sorted(os.listdir(locale_dir)):
        path = os.path.join(locale_dir, lang, "LC_MESSAGES", "geonames.mo")
        if not os.path.exists(path) or "_" in lang:
            continue
        with open(path, "rb") as f:
            catalog = gettext.GNUTranslations(f)._catalog
        for key, name in catalog.items():
            if isinstance(key, str) and key.isdigit() and name.strip():
                out.setdefault(int(key), {})[lang] = " ".join(name.split())
    return out


def usable_alternate(text):
    """An alternate name people type: Latin letters, no codes (all capitals,
    digits), no notes in brackets, and a capital letter somewhere: names
    written all in lower case are romanisations of other scripts that no
    one types ("hanobeo", "hanofa" for Hannover)."""
    return (len(text) >= 3 and is_latin(text) and not text.isupper() and "(" not in text
            and any(ch.isupper() for ch in text)
            and not any(ch.isdigit() for ch in text) and "/" not in text and "@" not in text)


def shown(other, name, length):
    """A row for another name of a place shows the place's own name too, so
    the user sees what was found: "Leningrad (Saint Petersburg)"; the other
    name alone where both do not fit, or where it names the place already
    ("Bruxelles (Anderlecht)", "Nuuk (Godthåb)"): the own name is shown once."""
    o, n = search_key(other), search_key(name)
    if o.startswith(n + " (") or o.endswith(f"({n})"):
        return other
    both = f"{other} ({name})"
    return both if len(both) <= length else other


def main_languages(places, others, local_languages, share=0.25):
    """{country: languages its places are named in}: of the country's
    languages, those whose catalog gives the place's own name for at least
    share as many places as the language that gives it most (Polish, not
    Kashubian, for Poland; German, French and Italian for Switzerland)."""
    counts = {}
    for c in places:
        names_ = others.get(c["id"], {})
        own = typed_key(c["name"])
        for lang in local_languages.get(c["cc"], ()):
            if lang in names_ and typed_key(names_[lang]) == own:
                counts.setdefault(c["cc"], collections.Counter())[lang] += 1
    return {cc: {lang for lang, n in cnt.items() if n >= share * max(cnt.values())} for cc, cnt in counts.items()}


def spellings(name, ascii_name, country, others, local_languages, alternates=(), length=50, main_languages=()):
    """Every spelling of one place, its own name first, without two that the
    search cannot tell apart; another name shows the own name after it.
    Returns (row name, whether the row is listed as a name of the place's
    own: its name, its spellings, its names in the program's languages).

    others: {language: name} of the place in other languages; names in the
    program's languages and the country's own ones are used when written in
    Latin letters. alternates: further names (GeoNames' alternate names),
    kept unless a kept name begins with theirs (the search lists a place
    from the first letters on: "Zuric" finds "Zürich"). A name that begins
    with a kept one is kept, so that it finds the place when typed in full:
    "Salonica" and "Salonika" beside "Salonic"."""
    out = []
    keys = set()

    def add(text, own=True, first=None):
        # own: shown without the own name after it; first: listed as the
        # place's own (where it differs from own)
        if text:
            text = " ".join(text.split())
            k = typed_key(text)
            if text and k not in keys:
                keys.add(k)
                out.append((text if own else shown(text, name, length), own if first is None else first))

    german_place = country in GERMAN_SPEAKING
    own_key = typed_key(name)
    told = {}
    for lang, other in others.items():
        told.setdefault(typed_key(other), set()).add(lang)

    def not_typed(text):
        # The own name with a word or an ending of the one language the
        # catalogs give it in, neither the program's nor one the country
        # names its places in: "Quebec Hiria" (Basque), "Québec-chhī" (Min
        # Nan), "Asunciono" (Esperanto), "Krakòwò" (Kashubian). "Milano",
        # "Santiago de Chile" and "Quebec City" (given in two languages)
        # stay. Names the catalogs do not hold have no language to tell,
        # and former names do not begin with the own name.
        k = typed_key(text)
        langs = told.get(k, set())
        if not langs or langs & (set(PROGRAM_LANGUAGES) | set(main_languages)) or k == own_key:
            return False
        if k.startswith(own_key):
            return len(langs) == 1
        # the own name spelled another way ("Krakov", "Krakovo"): the first
        # letters alike, where a former name or an exonym differs from them
        # ("Breslau", "Salonica", "Kiev")
        same = len(os.path.commonprefix([k, own_key]))
        return same >= min(5, len(own_key) - 1)

    add(name)
    own_ascii = ascii_spelling(name)
    add(own_ascii if own_ascii is not None else ascii_name)
    if german_place:
        add(umlaut_spelling(name))
    for lang in sorted(set(PROGRAM_LANGUAGES) | set(local_languages)):
        other = others.get(lang)
        if not other or not is_latin(other) or not_typed(other):
            continue
        ours = lang in PROGRAM_LANGUAGES
        add(other, False, ours)
        add(ascii_spelling(other), False, ours)
        if german_place or lang == "de":
            add(umlaut_spelling(other), False, ours)
    # of spellings the search cannot tell apart the plainest is kept ("Kiev", not "Kíev")
    plain_first = sorted({" ".join(a.split()) for a in alternates if usable_alternate(a)},
                         key=lambda a: (typed_key(a), not a.isascii(), len(a), a))
    for other in plain_first:
        k = typed_key(other)
        if not_typed(other):
            continue
        if not any(kept.startswith(k) for kept in keys):
            add(other, False)
            add(ascii_spelling(other), False)
    return out


_SAINTS = (("ste.", "sainte"), ("ste ", "sainte"), ("ste-", "sainte"),
           ("st.", "saint"), ("st ", "saint"), ("st-", "saint"))
_MARKS = str.maketrans("", "", " -'’‘`.")


def typed_key(text):
    """What the locality search compares (TData::CitySearchKey): a leading
    "St"/"Ste" with a point, blank or hyphen read as "Saint"/"Sainte", then
    blanks, hyphens, apostrophes and points dropped, case and accents as
    search_key. "St Johns", "St. John's" and "Saint Johns" are one key, as
    are "Fort Lamy" and "Fort-Lamy"."""
    low = text.lower()
    for abbr, word in _SAINTS:
        if low.startswith(abbr):
            text = word + text[len(abbr):]
            break
    return search_key(text).translate(_MARKS)


def found_name(row_name):
    """The name a row is listed by: the part before the bracket that ends it
    ("Madras" of "Madras (Chennai)", "Frankfurt" of "Frankfurt (Oder)"), so
    places found by the same name are listed together, the largest first."""
    cut = row_name.rfind(" (")
    return row_name[:cut] if cut > 0 and row_name.endswith(")") else row_name
