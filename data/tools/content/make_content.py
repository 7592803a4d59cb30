#!/usr/bin/env python3
"""Writes the interpretation texts, life-area values, fixed stars and help pages.

    python3 data/tools/content/make_content.py           # writes the files
    python3 data/tools/content/make_content.py --check   # fails when a file differs

Output (UTF-8, RFC 4180, header row), relative to the repository's data/ folder:
seed/analysis/ANALYSIS.csv, seed/astro/VAL.csv, seed/astro/STARS.csv,
seed/language/HELP.csv. Standard library only.
"""

import csv
import io
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import analysis      # noqa: E402
import help_pages    # noqa: E402
import stars         # noqa: E402
import values        # noqa: E402

DATA = pathlib.Path(__file__).resolve().parents[2]
MAX_TEXT = 8100


def render(header, rows):
    out = io.StringIO()
    w = csv.writer(out, lineterminator="\n")
    w.writerow(header)
    w.writerows(rows)
    return out.getvalue()


def write(rel, header, rows, check):
    """Writes one file, or with check compares it; returns (path, rows, same)."""
    path = DATA / rel
    rows = list(rows)
    text = render(header, rows)
    if check:
        same = path.exists() and path.read_text(encoding="utf-8") == text
    else:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8", newline="")
        same = True
    return path, len(rows), same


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
    check = "--check" in sys.argv[1:]
    ana = check_analysis(list(analysis.rows()))
    out = [
        write("seed/analysis/ANALYSIS.csv",
              ("LANGUAGE", "SECTION", "TYP", "PLANET1", "PLANET2", "ASPECT", "TEXT"), ana, check),
        write("seed/astro/VAL.csv",
              ("TYP", "SECTION", "PLANET1", "PLANET2", "ASPECT", "INTELLECT", "ACT", "SENSIBILITY",
               "LOVE", "HEALTH", "SOCIAL", "JOB", "MONEY"), values.rows(), check),
        write("seed/astro/STARS.csv", stars.HEADER, stars.rows(), check),
        write("seed/language/HELP.csv", ("IDX", "LANGUAGE", "TEXT"), help_pages.rows(), check),
    ]
    stale = [p for p, _, same in out if not same]
    for path, n, same in out:
        state = "" if same else " (differs from the script's output)"
        print(f"{path.relative_to(DATA.parent)}: {n} rows, {path.stat().st_size if path.exists() else 0} bytes{state}")
    if stale:
        print("Run data/tools/content/make_content.py and commit its output.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
