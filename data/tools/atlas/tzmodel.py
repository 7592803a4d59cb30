"""IANA zone history -> periods of base offset and changeover rows.

A zone's whole history up to 2100 becomes
  periods: [(date, base)]                    (the TIME1 rows of a place)
  changes: [(date, minute, adjust, ask)]      (its changeover table)
in hours.minutes, west positive; the minute (of the day) is the local clock
reading from which the row's offset holds. Local mean time ("LMT") becomes code
254 (longitude estimate) and an unknown offset ("-00") code 255, both with
ASK -1 and a base of 0. The first period starts on the first day a date
column holds, so a lookup of any date stays within the zone's own rows.
"""
import calendar
import datetime as dt
import zoneinfo._zoneinfo as zpy  # pure-Python reader: exposes the transitions

import walk

FIRST_DATE = "0001-01-01"
LAST_YEAR = 2100
START = calendar.timegm((1, 1, 1, 0, 0, 0))
END = calendar.timegm((LAST_YEAR + 1, 1, 1, 0, 0, 0))

LMT_CODE = 254.0
UNKNOWN_CODE = 255.0


def hm(minutes_east):
    """Whole minutes east of Greenwich -> hours.minutes, west positive."""
    m = -minutes_east
    sign = -1 if m < 0 else 1
    h, mm = divmod(abs(m), 60)
    return sign * (h + mm / 100.0)


def _minutes(td):
    return round(td.total_seconds() / 60.0)


def _state(tti):
    """(total minutes east, dst minutes, kind, exact seconds east) of a
    zoneinfo _ttinfo."""
    kind = "lmt" if tti.tzname == "LMT" else ("unknown" if tti.tzname == "-00" else "std")
    return (_minutes(tti.utcoff), _minutes(tti.dstoff), kind, int(tti.utcoff.total_seconds()))


def utc_transitions(key):
    """[(utc seconds, state after)] with the state in force at START first."""
    z = zpy.ZoneInfo.no_cache(key)
    events = list(zip(z._trans_utc, (_state(t) for t in z._ttinfos)))
    last = events[-1][0] if events else START
    after = z._tz_after
    if isinstance(after, zpy._TZStr):
        std, dst = _state(after.std), _state(after.dst)
        year = (dt.datetime(1970, 1, 1) + dt.timedelta(seconds=last)).year
        extra = []
        for y in range(year, LAST_YEAR + 1):
            on, off = after.transitions(y)
            extra.append((on - std[3], dst))
            extra.append((off - dst[3], std))
        events += sorted(e for e in extra if e[0] > last)
    state = _state(z._tti_before) if z._tti_before else events[0][1]
    out = []
    for t, s in events:
        if t <= START:
            state = s
        elif t < END:
            out.append((t, s))
    return [(START, state)] + out


def _local_keys(t, old, new):
    """[(date, minute of the day), state, certain] rows for a transition,
    on the local clock. Where the clock jumps, the local times between its
    two readings occur twice (set back) or never (set forward): they get the
    offset in force before the change, not certain, and the new offset
    holds, certain, from the later reading on. Both are placed at their
    minute (a change at seconds widens the interval to whole minutes)."""
    wall_old = dt.datetime(1970, 1, 1) + dt.timedelta(seconds=t + old[3])
    wall_new = wall_old + dt.timedelta(seconds=new[3] - old[3])
    lo, top = min(wall_old, wall_new), max(wall_old, wall_new)
    lo = lo.replace(second=0)
    hi = top.replace(second=0)
    if hi != top:
        hi += dt.timedelta(minutes=1)
    if lo == hi:
        return [(_key(lo), new, True)]
    return [(_key(lo), old, False), (_key(hi), new, True)]


def _key(wall):
    return (wall.date().isoformat(), wall.hour * 60 + wall.minute)


def tm_text(minute_of_day):
    """A changeover's clock reading as hours.minutes ("2", "2.30")."""
    h, m = divmod(minute_of_day, 60)
    return str(h) if m == 0 else f"{h}.{m:02d}"


def _base(state):
    total, dst, kind, _seconds = state
    return total - dst if kind == "std" else 0


def represent(total, base):
    """Changeover value that the lookup adds to the base to give `total`."""
    target = hm(total)
    b = walk.float32(hm(base))
    candidates = [hm(total - base), round(target - hm(base), 2)]
    for c in candidates:
        if abs(walk.finish(b + c) - target) < 1e-6:
            return c
    return candidates[1]


def zone_history(key):
    tr = utc_transitions(key)
    events = [((FIRST_DATE, 0), tr[0][1], True)]
    for (t, s), (_, old) in zip(tr[1:], tr):
        if s[:3] == old[:3]:
            continue  # a change of seconds only
        for k, state, certain in _local_keys(t, old, s):
            # two changes close together (or out of order): the later wins
            while events and k <= events[-1][0]:
                events.pop()
            events.append((k, state, certain))

    # periods of base offset, keyed by date only
    periods = []
    for (d, _h), s, _certain in events:
        b = _base(s)
        if periods and periods[-1][0] == d:
            periods[-1] = (d, b)
            if len(periods) > 1 and periods[-2][1] == b:
                periods.pop()
        elif not periods or periods[-1][1] != b:
            periods.append((d, b))
    period_dates = [p[0] for p in periods]

    def base_on(date):
        import bisect
        i = bisect.bisect_right(period_dates, date) - 1
        return periods[max(i, 0)][1]

    # every period start needs a changeover row at its midnight, so the
    # value added is always relative to the base of its own day
    keys = {k: (s, certain) for k, s, certain in events}
    for d, _b in periods:
        if (d, 0) not in keys:
            prior = [(s, certain) for k, s, certain in events if k < (d, 0)]
            keys[(d, 0)] = prior[-1] if prior else (events[0][1], events[0][2])
    changes = []
    for k in sorted(keys):
        s, certain = keys[k]
        if s[2] == "lmt":
            row = (LMT_CODE, -1)
        elif s[2] == "unknown":
            row = (UNKNOWN_CODE, -1)
        else:
            row = (represent(s[0], base_on(k[0])), 0 if certain else -1)
        if changes and (changes[-1][2], changes[-1][3]) == row:
            continue
        changes.append((k[0], k[1]) + row)
    return [(d, hm(b)) for d, b in periods], changes
