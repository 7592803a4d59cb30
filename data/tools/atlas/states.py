"""First-level divisions of the localities, from one snapshot of GeoNames.

The city list (with population, zone and names) is older than the list of
division names, and some countries renumbered or merged their divisions in
between (Vietnam, Norway, Kazakhstan, ...). So every locality takes its
division code from the city list of the same snapshot as the names: a
locality found there (same country, coordinates within about 100 m) takes
its code; any other takes the code of the nearest found locality of its
country that had the same former code (where a division was split, the one
nearest to it), or its former code when no locality of that division was
found.
"""
import collections
import json
import math


def _key(cc, lat, lng):
    return (cc, round(lat, 3), round(lng, 3))


def _distance2(a, b):
    dlat = a[0] - b[0]
    dlng = (a[1] - b[1]) * math.cos(math.radians((a[0] + b[0]) / 2))
    return dlat * dlat + dlng * dlng


def snapshot_codes(cities, snapshot_path):
    """{geonameid: admin1 code of the snapshot} for the given cities, and a
    count of how each was found."""
    snap = collections.defaultdict(list)
    for c in json.load(open(snapshot_path, encoding="utf-8")):
        snap[_key(c["country"], float(c["lat"]), float(c["lng"]))].append(c)
    codes = {}
    found = collections.defaultdict(list)  # (cc, former code) -> [(lat, lng, code)]
    missing = []
    for c in cities:
        cands = snap.get(_key(c["cc"], c["lat"], c["lng"]))
        if cands:
            same = [x for x in cands if x["name"] == c["name"]] or cands
            code = same[0]["admin1"]
            codes[c["id"]] = code
            found[(c["cc"], c["admin1"])].append((c["lat"], c["lng"], code))
        else:
            missing.append(c)
    stats = collections.Counter(matched=len(codes))
    for c in missing:
        near = found.get((c["cc"], c["admin1"]))
        if near:
            best = min(near, key=lambda n: _distance2(n, (c["lat"], c["lng"])))
            codes[c["id"]] = best[2]
            stats["nearest"] += 1
        else:
            codes[c["id"]] = c["admin1"]
            stats["kept"] += 1
    return codes, stats
