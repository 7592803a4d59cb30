#!/usr/bin/env python3
"""Writes the interpretation texts, life-area values, fixed stars and help pages.

    python3 data/tools/content/make_content.py

Output (UTF-8, RFC 4180, header row), relative to the repository's data/ folder:
seed/analysis/ANALYSIS.csv, seed/astro/VAL.csv, seed/astro/STARS.csv,
seed/language/HELP.csv. Standard library only.
"""

import csv
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import analysis      # noqa: E402
import help_pages    # noqa: E402
import stars         # noqa: E402
import values        # noqa: E402

DATA = pathlib.Path(__file__).resolve().parents[2]
MAX_TEXT = 8100


def write(rel, header, rows):
    path = DATA / rel
    path.parent.mkdir(parents=True, exist_ok=True)
    rows = list(rows)
    with path.open("w", encoding="utf-8", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        for r in rows:
            w.writerow(r)
    return path, len(rows)


def check_analysis(rows):
    seen = set()
    for r in rows:
        key = r[:6]
        if key in seen:
            raise SystemExit(f"duplicate ANALYSIS key {key}")
        seen.add(key)
        if len(r[6]) > MAX_TEXT:
            raise SystemExit(f"text too long for {key}: {len(r[6])}")
        if "{" in r[6] or "}" in r[6]:
            raise SystemExit(f"unfilled template in {key}: {r[6]}")
    return rows


def main():
    ana = check_analysis(list(analysis.rows()))
    out = [
        write("seed/analysis/ANALYSIS.csv",
              ("LANGUAGE", "SECTION", "TYP", "PLANET1", "PLANET2", "ASPECT", "TEXT"), ana),
        write("seed/astro/VAL.csv",
              ("TYP", "SECTION", "PLANET1", "PLANET2", "ASPECT", "INTELLECT", "ACT", "SENSIBILITY",
               "LOVE", "HEALTH", "SOCIAL", "JOB", "MONEY"), values.rows()),
        write("seed/astro/STARS.csv", stars.HEADER, stars.rows()),
        write("seed/language/HELP.csv", ("IDX", "LANGUAGE", "TEXT"), help_pages.rows()),
    ]
    for path, n in out:
        print(f"{path.relative_to(DATA.parent)}: {n} rows, {path.stat().st_size} bytes")


if __name__ == "__main__":
    main()
