#!/usr/bin/env python3
"""Check the atlas time rows against the IANA database (Python's zoneinfo).

1. The named cases in cases.csv: the expected offset must be what zoneinfo
   gives for that local moment, and the lookup walked over the CSV rows must
   give it too.
2. A sweep (unless --cases-only): for every set of time rows, every whole
   hour from a day before to a day after each changeover and a few moments
   a year, 1900-2100, compared with zoneinfo. Local times that do not exist
   (skipped clock hours) and local mean time (estimated from the longitude)
   are left out; times that exist twice count apart.
Exits non-zero on any failed case or sweep error.
"""
import argparse
import collections
import csv
import datetime as dt
import os
import random
import sys
import zoneinfo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tzmodel  # noqa: E402
import walk  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", ".."))


def read(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def load_atlas(folder):
    t1 = [(int(r["COUNTRY"]), int(r["STATE"]), r["DT"], float(r["ADJUST"]), int(r["TAB"]))
          for r in read(os.path.join(folder, "TIME1.csv"))]
    t2 = [(int(r["TAB"]), r["DT"], int(r["TM"]), float(r["ADJUST"]), int(r["ASK"]))
          for r in read(os.path.join(folder, "TIME2.csv"))]
    return walk.Atlas(t1, t2)


def iana(zone, local):
    """(hours.minutes west positive, exists, ambiguous, is_lmt) for a local time."""
    z = zoneinfo.ZoneInfo(zone)
    a = local.replace(tzinfo=z, fold=0)
    b = local.replace(tzinfo=z, fold=1)
    back = a.astimezone(dt.timezone.utc).astimezone(z).replace(tzinfo=None)
    exists = back == local
    off = tzmodel.hm(round(a.utcoffset().total_seconds() / 60))
    return off, exists, a.utcoffset() != b.utcoffset(), a.tzname() == "LMT"


def check_cases(atlas, cases, small):
    """Expected values are within a second of arc's worth (1e-4 h.mm); an
    estimate (CERTAIN 0) need not be what zoneinfo says."""
    failures = 0
    for c in cases:
        if c["ATLAS"] == "small" and not small:
            continue
        local = dt.datetime.fromisoformat(f"{c['DATE']}T{c['TIME']}")
        expected = float(c["ADJUST"])
        zone_off, exists, _amb, _lmt = iana(c["ZONE"], local)
        got, certain = atlas.find_adjust(int(c["COUNTRY"]), int(c["STATE"]), c["DATE"],
                                         local.hour, float(c["LONGITUDE"]))
        want_certain = c["CERTAIN"] == "1"
        ok = (abs(got - expected) < 1e-4 and certain == want_certain
              and (abs(zone_off - expected) < 1e-6 or not want_certain))
        failures += not ok
        print(f"{'ok  ' if ok else 'FAIL'} {c['PLACE']:<22} {c['DATE']} {c['TIME']}  expected {expected:6.2f}"
              f"  zoneinfo {zone_off:6.2f}  lookup {got:6.2f} {'certain' if certain else 'ask'}")
    return failures


def sweep(atlas, zones, seed=1):
    rng = random.Random(seed)
    stats = collections.Counter()
    errors = []
    seen = set()
    for row in zones:
        country, state, zone = int(row["COUNTRY"]), int(row["STATE"]), row["ZONE"]
        rows = tuple(r for r in atlas.t1[country] if r[1] == state)
        if not rows:
            continue  # a state the small atlas leaves out
        if (rows, zone) in seen:
            continue
        seen.add((rows, zone))
        moments = set()
        for t, _s in tzmodel.utc_transitions(zone)[1:]:
            base = dt.datetime(1970, 1, 1) + dt.timedelta(seconds=t)
            day = dt.datetime(base.year, base.month, base.day)
            for h in range(-24, 48):
                moments.add(day + dt.timedelta(hours=h))
        for year in range(tzmodel.FIRST_YEAR, tzmodel.LAST_YEAR + 1):
            for _ in range(4):
                moments.add(dt.datetime(year, 1, 1) + dt.timedelta(hours=rng.randrange(365 * 24)))
        for m in sorted(moments):
            if not tzmodel.FIRST_YEAR <= m.year <= tzmodel.LAST_YEAR:
                continue
            for minute in (0, 59):
                local = m.replace(minute=minute)
                off, exists, ambiguous, lmt = iana(zone, local)
                if not exists:
                    stats["skipped: not a local time"] += 1
                    continue
                if lmt:
                    stats["skipped: local mean time"] += 1
                    continue
                got, _certain = atlas.find_adjust(country, state, local.date().isoformat(), local.hour, 0.0)
                good = abs(got - off) < 1e-6
                kind = ("ambiguous " if ambiguous else "") + ("match" if good else "mismatch")
                stats[kind] += 1
                if not good and not ambiguous:
                    errors.append((zone, country, state, local, off, got))
    return stats, errors


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--atlas", default=os.path.join(DATA, "atlas"), help="folder with TIME1.csv and TIME2.csv")
    p.add_argument("--cases", default=os.path.join(HERE, "cases.csv"))
    p.add_argument("--cases-only", action="store_true")
    args = p.parse_args()
    atlas = load_atlas(args.atlas)
    small = os.path.basename(os.path.normpath(args.atlas)) == "astro"
    cases = [c for c in read(args.cases) if small or c["ATLAS"] != "small"]
    failures = check_cases(atlas, cases, small)
    print(f"{len(cases) - failures} passed, {failures} failed")
    if args.cases_only:
        return 1 if failures else 0
    zones = [z for z in read(os.path.join(HERE, "zones.csv")) if int(z["COUNTRY"]) in atlas.t1]
    stats, errors = sweep(atlas, zones)
    for k, v in sorted(stats.items()):
        print(f"sweep {k}: {v}")
    for e in errors[:40]:
        print("sweep error: %s %d/%d %s iana %.2f lookup %.2f" % e)
    return 1 if failures or errors else 0


if __name__ == "__main__":
    sys.exit(main())
