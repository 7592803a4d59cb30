// Builds returns.csv, the independent reference for the solar and lunar
// returns and the moon phases. Run once with the npm package
// "astronomy-engine" installed outside the repository:
//   cp returns.mjs /tmp/ref && cd /tmp/ref && npm install astronomy-engine && node returns.mjs > returns.csv
//
// Dates and times in the table are local, with the zone in hours.minutes,
// west positive (universal time = local time + zone). jd_ut is the expected
// moment as a Julian Day in universal time. Longitudes are geometric, on the
// mean ecliptic and mean equinox of date; a sidereal row lowers both Sun
// longitudes by the ayanamsa 23.8530556 + 1.391 T (T in Julian centuries
// from J2000.0).
import * as A from 'astronomy-engine';

const DAY_MS = 86400000;

function norm180(x) { x %= 360; if (x >= 180) x -= 360; if (x < -180) x += 360; return x; }
function hmToMinutes(hm) { const h = Math.trunc(hm); return h * 60 + Math.round((hm - h) * 100); }

function geometricEqj(body, time) {
  if (body === A.Body.Moon) return A.GeoMoon(time);
  const earth = A.HelioVector(A.Body.Earth, time);
  return new A.Vector(-earth.x, -earth.y, -earth.z, time);
}

function longitude(body, time) {
  const ect = A.RotateVector(A.Rotation_EQJ_ECT(time), geometricEqj(body, time));
  return A.SphereFromVector(ect).lon - A.e_tilt(time).dpsi / 3600;
}

function ayanamsa(time) { return 23.8530556 + 1.391 * time.ut / 36525; }

// Universal time of a local date and time in a zone.
function utOf(y, mo, d, h, mi, zone) {
  return A.MakeTime(new Date(Date.UTC(y, mo - 1, d, h, mi) + hmToMinutes(zone) * 60000));
}

// Every moment in [t1, t2] (days) where f crosses zero going up, refined.
function crossings(f, t1, t2, step) {
  const out = [];
  for (let t = t1; t < t2; t += step) {
    const a = A.MakeTime(t), b = A.MakeTime(t + step);
    if (f(a) < 0 && f(b) >= 0) out.push(A.Search(f, a, b, { dt_tolerance_seconds: 0.1 }));
  }
  return out;
}

function nearest(times, ut) {
  return times.reduce((best, t) => (Math.abs(t.ut - ut) < Math.abs(best.ut - ut) ? t : best));
}

const rows = [];
function row(kind, label, natal, extra, k, t) {
  rows.push([`${kind}: ${label}`, ...natal, ...extra, k, (t.ut + 2451545).toFixed(6)].join(','));
}

// Solar returns: natal local moment and zone, sidereal flag, age.
const solar = [
  ['1987 age 30', [1987, 11, 23, 3, 45, 0.0], 0, 30],
  ['1969 west zone age 50', [1969, 7, 20, 20, 17, 4.0], 0, 50],
  ['2000 age 24', [2000, 1, 1, 12, 0, 0.0], 0, 24],
  ['1944 sidereal age 60', [1944, 6, 6, 6, 30, -1.0], 1, 60],
];
for (const [label, n, sidereal, age] of solar) {
  const tn = utOf(...n);
  const shift = t => (sidereal ? ayanamsa(t) : 0);
  const target = longitude(A.Body.Sun, tn) - shift(tn);
  const f = t => norm180(longitude(A.Body.Sun, t) - shift(t) - target);
  const guess = tn.ut + age * 365.2422;
  const t = nearest(crossings(f, guess - 5, guess + 5, 0.5), guess);
  row('solar', label, n, [sidereal, age, 0, 0, 0, 0, 0], 0, t);
}

// Lunar returns: natal moment, start moment (local, in the return chart's zone).
const lunar = [
  ['1987 from 2024-03-10 zone 5.30 west', [1987, 11, 23, 3, 45, 0.0], [2024, 3, 10, 0, 0, 5.30]],
  ['1957 from 2025-12-31 zone 10 east', [1957, 10, 4, 19, 28, 0.0], [2025, 12, 31, 22, 0, -10.0]],
  ['2012 from 2026-02-27', [2012, 12, 21, 11, 11, 0.0], [2026, 2, 27, 12, 0, 0.0]],
];
for (const [label, n, s] of lunar) {
  const target = longitude(A.Body.Moon, utOf(...n));
  const ts = utOf(...s);
  const f = t => norm180(longitude(A.Body.Moon, t) - target);
  const t = nearest(crossings(f, ts.ut - 16, ts.ut + 16, 0.25), ts.ut);
  row('lunar', label, n, [0, 0, ...s.slice(0, 5)], 0, t);
}

// Moon phases: the new moon nearest to 28 days before the chart, then eight
// quarters. The first chart stands at the new moon of 2024-04-08.
const phases = [
  ['at the new moon 2024-04-08', [2024, 4, 8, 18, 21, 0.0]],
  ['1999-12-31 zone 1 east', [1999, 12, 31, 23, 0, -1.0]],
  ['2050-09-15 zone 5.30 west', [2050, 9, 15, 0, 0, 5.30]],
];
for (const [label, c] of phases) {
  const tc = utOf(...c);
  const elong = t => longitude(A.Body.Moon, t) - longitude(A.Body.Sun, t);
  const start = tc.ut - 28;
  let t = nearest(crossings(u => norm180(elong(u)), start - 20, start + 20, 0.5), start);
  row('phase', label, c, [0, 0, 0, 0, 0, 0, 0], 0, t);
  for (let k = 1; k <= 8; ++k) {
    const f = u => norm180(elong(u) - 90 * k);
    t = crossings(f, t.ut + 4, t.ut + 11, 0.25)[0];
    row('phase', label, c, [0, 0, 0, 0, 0, 0, 0], k, t);
  }
}

console.log('label,year,month,day,hour,minute,zone,sidereal,age,start_year,start_month,start_day,start_hour,start_minute,k,jd_ut');
for (const r of rows) console.log(r);
