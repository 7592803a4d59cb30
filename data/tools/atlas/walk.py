"""The program's time-zone lookup, walked over TIME1/TIME2 rows in memory.

Mirrors the lookup the program runs against the database, so the builder and
the checker can prove that the rows give the right offset. Offsets are
hours.minutes, west positive (universal time = local time + offset).
"""
import bisect
import math
import struct


def float32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def round_even(x):
    # Python's round() on floats is halves-to-even, like the program.
    return float(round(x))


def dm_to_degrees(x):
    i = math.trunc(x)
    return i + (x - i) * 10.0 / 6.0


def degrees_to_hm(x):
    i = math.trunc(x)
    return i + (x - i) * 6.0 / 10.0


def apply_code(code, month, longitude):
    """Offset for an out-of-range value; returns (offset, certain or None)."""
    c = round_even(code)
    lz = round_even(longitude / 15.0)
    if c == 252:
        return lz - 1, False
    if c == 253:
        return (lz - 1 if 4 <= month <= 9 else lz), False
    if c == 254:
        return degrees_to_hm(dm_to_degrees(longitude) / 15.0), None
    return lz, False


def finish(adjust):
    frac = adjust - math.trunc(adjust)
    if abs(frac) > 0.59:
        return round_even(adjust)
    return adjust


def tm_minutes(tm):
    """A changeover's clock reading, hours.minutes ("2.30"), as the minute of
    the day."""
    hm = round(float(tm) * 100)
    return hm // 100 * 60 + hm % 100


class Atlas:
    """TIME1 rows grouped by country, TIME2 rows grouped by table."""

    def __init__(self, time1_rows, time2_rows):
        # time1_rows: (country, state, date 'YYYY-MM-DD', adjust, tab)
        # time2_rows: (tab, date, minute of the day, adjust, ask)
        self.t1 = {}
        for r in sorted(time1_rows, key=lambda r: (r[0], r[1], r[2])):
            self.t1.setdefault(r[0], []).append(r)
        self.first_of_state = {}
        for country, rows in self.t1.items():
            for k, r in enumerate(rows):
                self.first_of_state.setdefault((country, r[1]), k)
        self.t2 = {}
        for r in sorted(time2_rows, key=lambda r: (r[0], r[1], r[2])):
            self.t2.setdefault(r[0], []).append(r)
        self.t2dates = {tab: [r[1] for r in rows] for tab, rows in self.t2.items()}

    def find_adjust(self, country, state, date, minute, longitude, has_houses=True):
        """date 'YYYY-MM-DD', minute of the day of the local clock; returns
        (adjust, certain)."""
        rows = self.t1.get(country, [])
        i = self.first_of_state.get((country, state))
        with_state = i is not None
        found = with_state
        if not found and rows:
            i, found = 0, True
        if found:
            n = len(rows)
            if with_state:
                while i < n and rows[i][1] == state and rows[i][2] < date:
                    i += 1
                if i == n:
                    i = n - 1  # the table stays on its last row at the end
                if rows[i][1] != state:
                    i -= 1
            else:
                while i < n and rows[i][2] < date:
                    i += 1
                if i == n:
                    i = n - 1
            if rows[i][2] > date and i > 0:
                i -= 1
            base = float32(rows[i][3])
            adjust, certain = self._changeover(rows[i][4], date, minute)
        else:
            base = 0.0
            adjust, certain = 255.0, False
        if adjust < -16 or adjust > 16:
            value, c = apply_code(adjust, int(date[5:7]), longitude)
            adjust = value
            if c is not None:
                certain = c
        else:
            adjust = base + adjust
        adjust = finish(adjust)
        if not has_houses:
            certain = True
        return adjust, certain

    def _changeover(self, tab, date, minute):
        rows = self.t2.get(tab, [])
        if not rows:
            # An empty table: the program reads the fields of no row (null, 0).
            return 0.0, True
        # last row whose DT is not after the date
        i = bisect.bisect_right(self.t2dates[tab], date) - 1
        if i < 0:
            i = 0
        # back over the changeovers of the day still to come (a change has an
        # uncertain row and a certain one)
        while rows[i][1] == date and rows[i][2] > minute and i > 0:
            i -= 1
        return float(rows[i][3]), rows[i][4] != -1
