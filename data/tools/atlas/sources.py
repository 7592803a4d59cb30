"""Readers of the source files: iso-codes, GeoNames cities and admin1 names."""
import gettext
import json
import os
import unicodedata

ISO_JSON = "/usr/share/iso-codes/json/iso_3166-1.json"
LOCALE_DIR = "/usr/share/locale"
LANGUAGES = {31: "nl", 33: "fr", 49: "de"}

# Not in ISO 3166-1 but in the city list; a code from the user-assigned range.
EXTRA_COUNTRIES = {"XK": (900, "Kosovo", {31: "Kosovo", 33: "Kosovo", 49: "Kosovo"})}

NAME_LEN = 50
STATE_LEN = 30


def clip(text, n):
    text = " ".join(text.split())
    return text if len(text) <= n else text[:n].rstrip()


def countries():
    """{alpha2: (numeric code, {language: name})}."""
    data = json.load(open(ISO_JSON, encoding="utf-8"))["3166-1"]
    tr = {lang: gettext.translation("iso_3166-1", LOCALE_DIR, languages=[loc], fallback=True)
          for lang, loc in LANGUAGES.items()}
    out = {}
    for c in data:
        english = c.get("common_name", c["name"])
        names = {1: english}
        for lang, t in tr.items():
            # an untranslated common name ("Bolivia") reads better than the
            # translated formal one ("Bolivia, Multinationale Staat")
            names[lang] = t.gettext(english)
        out[c["alpha_2"]] = (int(c["numeric"]), {k: clip(v, NAME_LEN) for k, v in names.items()})
    for a2, (code, english, other) in EXTRA_COUNTRIES.items():
        out.setdefault(a2, (code, {1: english, **other}))
    return out


def state_code(admin1):
    """A stable integer for a GeoNames admin1 code: numeric codes keep their
    value, others (and "00") are read as base-36 above 1,000,000,000."""
    if admin1.isdigit() and int(admin1) > 0:  # 0 means "no state"
        value = int(admin1)
        assert value < 1_000_000_000
        return value
    value = int(admin1, 36)
    assert value < 1_147_483_647, admin1
    return 1_000_000_000 + value


def clip_words(text, n):
    """Shorten to n characters at a word end where one is near."""
    text = " ".join(text.split())
    if len(text) <= n:
        return text
    cut = text[:n + 1].rfind(" ")
    return text[:cut] if cut > n // 2 else text[:n].rstrip()


STATE_PREFIXES = ("Urban Municipality of ", "Municipality of ")


def admin1_names(path):
    """{(alpha2, admin1): name}."""
    out = {}
    for x in json.load(open(path, encoding="utf-8")):
        cc, code = x["code"].split(".", 1)
        name = x["name"]
        for prefix in STATE_PREFIXES:
            if name.startswith(prefix):
                name = name[len(prefix):]
        out[(cc, code)] = clip_words(name, STATE_LEN)
    return out


def cities(path, min_population):
    """GeoNames cities file rows with at least min_population inhabitants."""
    with open(path, encoding="utf-8") as f:
        for line in f:
            c = line.rstrip("\n").split("\t")
            if len(c) < 19 or int(c[14] or 0) < min_population:
                continue
            yield {
                "id": int(c[0]), "name": c[1], "ascii": c[2],
                "lat": float(c[4]), "lng": float(c[5]), "cc": c[8],
                "admin1": c[10], "population": int(c[14]), "tz": c[17],
                "alternates": [a for a in c[3].split(",") if a],
            }


_FOLD = str.maketrans({"ß": "ss", "æ": "ae", "œ": "oe", "ø": "o", "ł": "l", "đ": "d",
                       "ħ": "h", "ı": "i", "þ": "th", "ð": "d", "ŧ": "t"})


def fold(text):
    """Roughly what a case- and accent-blind comparison sees."""
    t = unicodedata.normalize("NFKD", text.lower().translate(_FOLD))
    return "".join(ch for ch in t if not unicodedata.combining(ch))


def degrees_minutes(x):
    """Decimal degrees -> degrees.minutes text, whole minutes."""
    total = round(abs(x) * 60)
    d, m = divmod(total, 60)
    sign = "-" if x < 0 and total else ""
    return f"{sign}{d}.{m:02d}"


def file_exists(path):
    if not os.path.exists(path):
        raise SystemExit(f"missing source: {path} (run fetch_sources.sh first)")
    return path


TZDATA_ZI = "/usr/share/zoneinfo/tzdata.zi"


def zone_links():
    """{link name: zone} of the IANA database ("Europe/Kiev" -> "Europe/Kyiv")."""
    out = {}
    for line in open(TZDATA_ZI, encoding="utf-8"):
        if line.startswith("L "):
            _l, target, link = line.split()
            out[link] = target
    return out


def dm_to_decimal(text):
    """degrees.minutes text (as the atlas stores it) -> decimal degrees."""
    sign = -1 if text.startswith("-") else 1
    d, m = text.lstrip("-").split(".")
    return sign * (int(d) + int(m) / 60.0)


def boundary_zones(points, src):
    """The zones whose boundaries hold each (latitude, longitude) in decimal
    degrees, north and east positive: a list of zone names per point (empty
    at sea, several in a disputed area). Runs zone_at.js on the npm package
    geo-tz that fetch_sources.sh put into src."""
    import subprocess
    file_exists(os.path.join(src, "node_modules", "geo-tz"))
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "zone_at.js")
    text = "".join(f"{lat:.6f} {lng:.6f}\n" for lat, lng in points)
    run = subprocess.run(["node", script, src], input=text, capture_output=True, text=True, check=True)
    lines = run.stdout.split("\n")[:len(points)]
    assert len(lines) == len(points), "zone_at.js answered fewer points than asked"
    return [[z for z in line.split(",") if z and not z.startswith("Etc/")] for line in lines]


def country_zones():
    """{(alpha2, zone)} of zone.tab and zone1970.tab: the zones each
    country's clocks follow."""
    out = set()
    for name in ("zone.tab", "zone1970.tab"):
        for line in open(os.path.join("/usr/share/zoneinfo", name), encoding="utf-8"):
            if not line.startswith("#"):
                codes, _coords, zone = line.split("\t")[:3]
                out |= {(cc, zone.strip()) for cc in codes.split(",")}
    return out


def _tab_angle(text, degree_digits):
    """An ISO 6709 angle of the zone tables (+DDMM, +DDMMSS, +DDDMM...) ->
    decimal degrees."""
    sign = -1 if text[0] == "-" else 1
    digits = text[1:]
    d, rest = int(digits[:degree_digits]), digits[degree_digits:]
    m, sec = int(rest[:2]), int(rest[2:4] or 0)
    return sign * (d + m / 60 + sec / 3600)


def zone_place(zone, admin1, ident):
    """The place zone1970.tab names for a zone ("Lord Howe Island"), as a
    place of the city list: its coordinates and comment, the given GeoNames
    division, no known population."""
    for line in open(os.path.join("/usr/share/zoneinfo", "zone1970.tab"), encoding="utf-8"):
        if line.startswith("#"):
            continue
        fields = line.rstrip("\n").split("\t")
        if fields[2] != zone:
            continue
        coords = fields[1]
        cut = max(coords.rfind("+"), coords.rfind("-"))
        name = fields[3]
        return {"id": ident, "name": name, "ascii": name, "lat": _tab_angle(coords[:cut], 2),
                "lng": _tab_angle(coords[cut:], 3), "cc": fields[0].split(",")[0], "admin1": admin1,
                "population": 0, "tz": zone, "alternates": []}
    raise SystemExit(f"{zone} is not in zone1970.tab")


def own_zone(cc, geonames_zone, boundary, links, allowed):
    """A place's zone: the one whose boundary holds it (links resolved), if
    it is one of its country's zones; GeoNames' where none is (the sea near
    a coast at whole minutes, a border a rounded coordinate crosses) or
    where GeoNames' is among several that hold it."""
    gn = links.get(geonames_zone, geonames_zone)
    candidates = [z for z in (links.get(b, b) for b in boundary) if (cc, z) in allowed]
    return gn if not candidates or gn in candidates else candidates[0]
