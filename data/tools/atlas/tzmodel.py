"""IANA zone history -> periods of base offset and changeover rows.

A zone's history 1900-2100 becomes
  periods: [(date, base)]                    (the TIME1 rows of a place)
  changes: [(date, hour, adjust, ask)]        (its changeover table)
in hours.minutes, west positive; the hour is the local clock reading (old
clock) at which the new offset starts. Local mean time ("LMT") becomes code
254 (longitude estimate) and an unknown offset ("-00") code 255, both with
ASK -1.
"""
import calendar
import datetime as dt
import zoneinfo._zoneinfo as zpy  # pure-Python reader: exposes the transitions

import walk

FIRST_YEAR = 1900
LAST_YEAR = 2100
START = calendar.timegm((FIRST_YEAR, 1, 1, 0, 0, 0))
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
        year = max(FIRST_YEAR, dt.datetime.fromtimestamp(last, dt.timezone.utc).year)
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


def _local_key(t, old, new):
    """(date, hour) of a transition on the old clock. The lookup switches on
    whole hours; of the two hours around the change take the one that gives
    fewer existing local minutes the wrong offset (times that exist twice
    don't count)."""
    wall = dt.datetime(1970, 1, 1) + dt.timedelta(seconds=t + old[3])
    floor = wall.replace(minute=0, second=0)
    if floor == wall:
        return (wall.date().isoformat(), wall.hour)
    ceil = floor + dt.timedelta(hours=1)
    wall_new = wall + dt.timedelta(seconds=new[3] - old[3])
    zero = dt.timedelta(0)
    if new[3] >= old[3]:  # clock jumps forward
        use_floor = wall - floor < max(zero, ceil - wall_new)
    else:
        use_floor = max(zero, wall_new - floor) <= ceil - wall
    h = floor if use_floor else ceil
    return (h.date().isoformat(), h.hour)


def _base(state):
    total, dst, kind, _seconds = state
    return total - dst if kind == "std" else total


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
    first_date = dt.date(FIRST_YEAR, 1, 1).isoformat()
    events = [((first_date, 0), tr[0][1])]
    for (t, s), (_, old) in zip(tr[1:], tr):
        if s == old:
            continue
        k = _local_key(t, old, s)
        if events and k <= events[-1][0]:
            # two changes within one hour (or out of order): the later wins
            while events and k <= events[-1][0]:
                events.pop()
        events.append((k, s))

    # periods of base offset, keyed by date only
    periods = []
    for (d, _h), s in events:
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
    keys = {k: s for k, s in events}
    for d, _b in periods:
        if (d, 0) not in keys:
            prior = [s for k, s in events if k < (d, 0)]
            keys[(d, 0)] = prior[-1] if prior else events[0][1]
    changes = []
    for k in sorted(keys):
        s = keys[k]
        if s[2] == "lmt":
            row = (LMT_CODE, -1)
        elif s[2] == "unknown":
            row = (UNKNOWN_CODE, -1)
        else:
            row = (represent(s[0], base_on(k[0])), 0)
        if changes and (changes[-1][2], changes[-1][3]) == row:
            continue
        changes.append((k[0], k[1]) + row)
    return [(d, hm(b)) for d, b in periods], changes
