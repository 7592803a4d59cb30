#!/usr/bin/env python3
"""Check the atlas against its sources.

1. Named cases (cases.csv): the expected offset must be what the IANA
   database (Python's zoneinfo) gives for that local moment, and the lookup
   walked over the CSV rows must give it, with the expected certainty.
2. Names (typed_names.csv): a name as people type it must reach its place
   (a model of the case- and accent-insensitive prefix search; the program's
   own search on a generated file is checked by selvanta-atlas-check).
3. States: every locality's state exists, every set of time rows has its
   state, and the capitals in capitals.csv carry the right state name.
4. Places (unless --cases-only; needs the sources of build_atlas.py): for
   every locality, the lookup's answer at moments 1850-2100 (every hour of
   every changeover day, and random ones) is compared with the IANA zone
   the locality lies in. Every disagreement is counted by its reason; an
   answer that is marked certain and differs from the zone fails the check,
   and so does a skipped or repeated clock time marked certain.
Exits non-zero on any failure.
"""
import argparse
import collections
import csv
import datetime as dt
import multiprocessing
import os
import random
import sys
import zoneinfo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import names  # noqa: E402
import tzmodel  # noqa: E402
import walk  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", ".."))
FIRST_YEAR, LAST_YEAR = 1850, 2100
SEARCH_ROWS = 201  # the locality search lists at most this many rows
SEARCH_WINDOW = 500  # ... from this many matching rows in name order


def read(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def load_atlas(folder):
    t1 = [(int(r["COUNTRY"]), int(r["STATE"]), r["DT"], float(r["ADJUST"]), int(r["TAB"]))
          for r in read(os.path.join(folder, "TIME1.csv"))]
    t2 = [(int(r["TAB"]), r["DT"], walk.tm_minutes(r["TM"]), float(r["ADJUST"]), int(r["ASK"]))
          for r in read(os.path.join(folder, "TIME2.csv"))]
    return walk.Atlas(t1, t2)


def applies(row, small):
    return row["ATLAS"] == "both" or row["ATLAS"] == ("small" if small else "full")


def iana(zone, local):
    """(offset, offset of the second occurrence, exists, ambiguous, kind)
    for a local time; offsets in hours.minutes, west positive; kind "LMT"
    (local mean time), "-00" (no offset known) or another abbreviation."""
    z = zoneinfo.ZoneInfo(zone)
    a = local.replace(tzinfo=z, fold=0)
    b = local.replace(tzinfo=z, fold=1)
    back = a.astimezone(dt.timezone.utc).astimezone(z).replace(tzinfo=None)

    def hm(x):
        return tzmodel.hm(round(x.utcoffset().total_seconds() / 60))
    return hm(a), hm(b), back == local, a.utcoffset() != b.utcoffset(), a.tzname()


# ---- 1. named cases -----------------------------------------------------

def check_cases(atlas, cases):
    """An estimate (CERTAIN 0) need not be what zoneinfo says."""
    failures = 0
    for c in cases:
        local = dt.datetime.fromisoformat(f"{c['DATE']}T{c['TIME']}")
        expected = float(c["ADJUST"])
        zone_off, off2, exists, ambiguous, kind = iana(c["ZONE"], local)
        got, certain = atlas.find_adjust(int(c["COUNTRY"]), int(c["STATE"]), c["DATE"],
                                         local.hour * 60 + local.minute, float(c["LONGITUDE"]))
        want_certain = c["CERTAIN"] == "1"
        # a skipped or repeated clock time: the offset before the change
        # (fold 0), never certain
        jump = (not exists or ambiguous) and abs(zone_off - off2) > 1e-6
        ok = (abs(got - expected) < 1e-4 and certain == want_certain
              and (abs(zone_off - expected) < 1e-6 or (not want_certain and not jump) or kind == "LMT")
              and not (jump and want_certain))
        failures += not ok
        print(f"{'ok  ' if ok else 'FAIL'} {c['PLACE']:<22} {c['DATE']} {c['TIME']}  expected {expected:6.2f}"
              f"  zoneinfo {zone_off:6.2f}  lookup {got:6.2f} {'certain' if certain else 'ask'}")
    return failures


# ---- 2. names -----------------------------------------------------------

def check_names(folder, table, small):
    """The search lists the rows whose name begins with the typed text, both
    read as names.typed_key reads them, ordered by the name
    before the bracket that ends a row, rows of an equal name in the order
    of the file (the order they were loaded in), taken from the first
    SEARCH_WINDOW matching rows in name order. Names that differ in accents
    or case only are one name there ("Brünn" lists Brno before the villages
    called Brunn)."""
    cities = read(os.path.join(folder, "CITY.csv"))
    by_key = sorted((names.typed_key(r["CITY"]), i) for i, r in enumerate(cities))
    keys = [k[0] for k in by_key]
    failures = 0
    checked = 0
    firsts = 0
    import bisect
    for t in table:
        if not applies(t, small):
            continue
        checked += 1
        places = {(r["COUNTRY"], r["LATITUDE"], r["LONGITUDE"]) for r in cities
                  if r["CITY"] == t["PLACE"] and r["COUNTRY"] == t["COUNTRY"]}
        found = set()
        prefix = names.typed_key(t["TYPED"])
        i = bisect.bisect_left(keys, prefix)
        while i < len(keys) and keys[i].startswith(prefix):
            found.add(by_key[i][1])
            i += 1
        window = sorted(found, key=lambda i: (names.typed_key(cities[i]["CITY"]), cities[i]["CITY"]))[:SEARCH_WINDOW]
        listed = [cities[i] for i in sorted(window, key=lambda i: listing_key(cities[i]["CITY"], i))]
        listed = [(r["CITY"], r["COUNTRY"], r["LATITUDE"], r["LONGITUDE"]) for r in listed[:SEARCH_ROWS]]
        hit = [x for x in listed if x[1:] in places]
        first = t.get("FIRST") == "1"
        shown = listed[0][0] if listed else "nothing"
        problem = ("not in the atlas" if not places else
                   f"not among the {len(listed)} rows listed" if not hit else
                   f"not first ({shown} is)" if first and listed[0][1:] not in places else
                   f"found as {hit[0][0]}" if t.get("SHOWN") and hit[0][0] != t["SHOWN"] else "")
        failures += bool(problem)
        if problem:
            print(f"FAIL name {t['TYPED']!r}: {t['PLACE']} ({t['COUNTRY']}) {problem}")
        firsts += first and not problem
    twice = [r["CITY"] for r in cities if names_place_twice(r["CITY"])]
    for name in twice[:20]:
        print(f"FAIL name {name!r} shows its place's name twice")
    failures += len(twice)
    print(f"names: {checked - failures + len(twice)} passed ({firsts} of them listed first as required), "
          f"{failures} failed; {len(cities)} rows, {len(twice)} showing a name twice")
    return failures


def listing_key(row_name, index):
    return names.typed_key(names.found_name(row_name)), index


def names_place_twice(text):
    """A row of another name shows its place's name once: not "Bruxelles
    (Anderlecht) (Anderlecht)" nor "Nuuk (Godthåb) (Nuuk)"."""
    if not text.endswith(")") or " (" not in text:
        return False
    cut = text.rindex(" (")
    rest, own = names.search_key(text[:cut]), names.search_key(text[cut + 2:-1])
    return rest.startswith(own + " (") or rest.endswith(f"({own})")


# ---- 3. states ----------------------------------------------------------

def check_states(folder, capitals, small):
    states = {(r["COUNTRY"], r["CODE"]): r["STATE"] for r in read(os.path.join(folder, "STATE.csv"))}
    cities = read(os.path.join(folder, "CITY.csv"))
    failures = 0
    missing = {(r["COUNTRY"], r["STATE"]) for r in cities if r["STATE"] != "0"} - set(states)
    for m in sorted(missing):
        print(f"FAIL state {m[1]} of country {m[0]} has localities but no STATE row")
    failures += len(missing)
    sets = {(r["COUNTRY"], r["STATE"]) for r in read(os.path.join(folder, "TIME1.csv")) if r["STATE"] != "0"}
    for m in sorted(sets - set(states)):
        print(f"FAIL state {m[1]} of country {m[0]} has time rows but no STATE row")
        failures += 1
    checked = 0
    for c in capitals:
        if not applies(c, small):
            continue
        checked += 1
        got = {states.get((r["COUNTRY"], r["STATE"]), "") for r in cities
               if r["CITY"] == c["PLACE"] and r["COUNTRY"] == c["COUNTRY"]}
        if got != {c["STATE"]}:
            print(f"FAIL capital {c['PLACE']}: state {sorted(got)}, expected {c['STATE']!r}")
            failures += 1
    print(f"states: {len({s for s in states})} rows; {checked} capitals checked; {failures} failures")
    return failures


# ---- 4. places against their own zone ------------------------------------

_atlas = None


def _init_worker(folder):
    global _atlas
    _atlas = load_atlas(folder)


def moments(zone, seed):
    rng = random.Random(seed)
    days = set()
    for t, _s in tzmodel.utc_transitions(zone)[1:]:
        u = dt.datetime(1970, 1, 1) + dt.timedelta(seconds=t)
        if not FIRST_YEAR <= u.year <= LAST_YEAR:
            continue
        for shift in (-1, 0, 1):
            days.add((u + dt.timedelta(hours=14 * shift)).date())
    out = set()
    for d in days:
        if FIRST_YEAR <= d.year <= LAST_YEAR:
            for h in range(24):
                for minute in (0, 59):
                    out.add(dt.datetime(d.year, d.month, d.day, h, minute))
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        for _ in range(4):
            out.add(dt.datetime(year, 1, 1) + dt.timedelta(minutes=rng.randrange(365 * 24 * 60)))
    return sorted(out)


def check_group(args):
    """Compare one group (country, state, zone, longitude) at its moments:
    returns (counts by reason, failures)."""
    country, state, zone, longitude, seed, listing = args
    counts = collections.Counter()
    failures = []
    examples = {}
    listed = []
    for local in moments(zone, seed):
        off, off2, exists, ambiguous, kind = iana(zone, local)
        got, certain = _atlas.find_adjust(country, state, local.date().isoformat(),
                                          local.hour * 60 + local.minute, longitude)
        # (the atlas keeps whole minutes: a change of seconds is none)
        jump = "" if abs(off - off2) < 1e-6 else "skipped" if not exists else "repeated" if ambiguous else ""
        # off is the offset before the change for a skipped or repeated time
        # (fold 0)
        if jump and certain:
            reason = f"FAIL: a {jump} clock time marked certain"
            failures.append((zone, country, state, local.isoformat(), off, got))
        elif jump and abs(got - off) < 1e-6:
            reason = f"not certain: a {jump} clock time, given the offset before the change"
        elif abs(got - off) < 1e-6:
            counts["agrees" if certain else "agrees, not certain"] += 1
            continue
        elif not certain and kind == "LMT":
            reason = "not certain: local mean time, estimated from the longitude"
        elif not certain and kind == "-00":
            reason = "not certain: no offset known (uninhabited), estimated from the longitude"
        elif not certain:
            reason = "FAIL: not certain, and neither the zone's offset nor an estimate"
            failures.append((zone, country, state, local.isoformat(), off, got))
        else:
            reason = "FAIL: marked certain, differs from the zone"
            failures.append((zone, country, state, local.isoformat(), off, got))
        counts[reason] += 1
        examples.setdefault(reason, f"{zone} {local.isoformat()} zone {off:.2f} lookup {got:.2f}")
        if listing:
            listed.append((zone, country, state, local.isoformat(), f"{off:.2f}", f"{got:.4f}", int(certain), reason))
    return counts, failures, examples, listed


def check_places(folder, src, seed, jobs, listing=None, per_zone=None):
    """Every place of the atlas against the zone it lies in (its boundary,
    looked up here at the place's own coordinates, not the zone its rows
    were made from). Places whose lookup can differ only in the longitude
    (same rows, same zone) are compared as one group, at the longitude of
    one of them: the longitude changes only estimates, never marked certain."""
    import build_atlas
    atlas = load_atlas(folder)
    b = build_atlas.Builder(src, 1000)
    b.build()
    zones = build_atlas.own_zones([c for c, _country, _state in b.city_keys], src)
    groups = {}
    members = collections.Counter()
    for (c, country, state), zone in zip(b.city_keys, zones):
        own_rows = (country, state) in atlas.first_of_state
        key = (country, state if own_rows else "country rows", zone)
        lng = float(b.city_rows(c, country, state)[0][4])
        groups.setdefault(key, (country, state, zone, lng, seed, bool(listing)))
        members[key] += 1
    # every set of rows against its own zone too
    for z in read(os.path.join(HERE, "zones.csv")):
        country, state = int(z["COUNTRY"]), int(z["STATE"])
        if (country, state) in atlas.first_of_state:
            key = (country, state, z["ZONE"])
            groups.setdefault(key, (country, state, z["ZONE"], 0.0, seed, bool(listing)))
    keys = sorted(groups, key=str)
    with multiprocessing.Pool(jobs, initializer=_init_worker, initargs=(folder,)) as pool:
        results = pool.map(check_group, [groups[k] for k in keys], chunksize=4)
    total = collections.Counter()
    by_place = collections.Counter()
    failures = []
    examples = {}
    listed = []
    zone_places = collections.Counter()
    zone_groups = collections.Counter()
    zone_failed = collections.Counter()
    for k, (counts, fails, ex, rows) in zip(keys, results):
        listed += rows
        total.update(counts)
        for reason, text in ex.items():
            examples.setdefault(reason, text)
        for reason, v in counts.items():
            by_place[reason] += v * members[k]
        failures += fails
        zone_places[k[2]] += members[k]
        zone_groups[k[2]] += 1
        zone_failed[k[2]] += len(fails) * max(members[k], 1)
    countries = len({country for _c, country, _s in b.city_keys})
    print(f"places: all {len(b.city_keys)} localities of {countries} countries, in "
          f"{sum(1 for k in keys if members[k])} groups of equal rows and zone, plus "
          f"{sum(1 for k in keys if not members[k])} further sets of rows; "
          f"{len([z for z in zone_places if zone_places[z]])} zones hold places")
    print("moments compared, per group (per place in brackets), by outcome:")
    for reason in sorted(total):
        print(f"  {reason}: {total[reason]} ({by_place[reason]})" +
              (f", e.g. {examples[reason]}" if reason in examples else ""))
    print("places checked per zone (groups of rows in brackets):")
    cells = [f"{z} {zone_places[z]} ({zone_groups[z]})" for z in sorted(zone_places)]
    for i in range(0, len(cells), 4):
        print("  " + "; ".join(cells[i:i + 4]))
    if per_zone:
        with open(per_zone, "w", encoding="utf-8", newline="") as f:
            w = csv.writer(f, lineterminator="\n")
            w.writerow(["ZONE", "PLACES", "GROUPS", "FAILED"])
            w.writerows((z, zone_places[z], zone_groups[z], zone_failed[z]) for z in sorted(zone_places))
    for f in failures[:40]:
        print("FAIL place: %s %d/%s %s zone %.2f lookup %.2f" % f)
    if listing:
        with open(listing, "w", encoding="utf-8", newline="") as f:
            w = csv.writer(f, lineterminator="\n")
            w.writerow(["ZONE", "COUNTRY", "STATE", "LOCAL", "ZONE_OFFSET", "LOOKUP", "CERTAIN", "REASON"])
            w.writerows(listed)
        print(f"every disagreement: {listing} ({len(listed)} rows)")
    return len(failures)


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--atlas", default=os.path.join(DATA, "atlas"), help="folder with the atlas CSV files")
    p.add_argument("--cases-only", action="store_true", help="cases, names and states only")
    p.add_argument("--src", default="/tmp/atlas-src", help="the sources (fetch_sources.sh)")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--jobs", type=int, default=os.cpu_count())
    p.add_argument("--disagreements", metavar="CSV", help="write every disagreement with its reason here")
    p.add_argument("--per-zone", metavar="CSV", help="write the places checked per zone here")
    args = p.parse_args()
    small = os.path.basename(os.path.normpath(args.atlas)) == "astro"
    atlas = load_atlas(args.atlas)
    cases = [c for c in read(os.path.join(HERE, "cases.csv")) if applies(c, small)]
    failures = check_cases(atlas, cases)
    print(f"cases: {len(cases) - failures} passed, {failures} failed")
    failures += check_names(args.atlas, read(os.path.join(HERE, "typed_names.csv")), small)
    failures += check_states(args.atlas, read(os.path.join(HERE, "capitals.csv")), small)
    if not args.cases_only:
        failures += check_places(args.atlas, args.src, args.seed, args.jobs, args.disagreements, args.per_zone)
    print("atlas check:", "failed" if failures else "passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
