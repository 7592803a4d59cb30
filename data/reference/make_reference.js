// Builds positions.csv, the independent reference for the calculation tests.
// Run once with the npm package "astronomy-engine" installed outside the
// repository:  NODE_PATH=/tmp/ref/node_modules node make_reference.js > positions.csv
//
// Every moment is given in universal time. Longitudes are geocentric,
// geometric (no light time, no aberration), referred to the mean ecliptic and
// mean equinox of date (the true ecliptic of date minus the nutation in
// longitude), in degrees; the *_lat columns are the ecliptic latitudes of date. gmst_h is the Greenwich mean sidereal time in hours.
// mc_deg is the midheaven for the row's longitude (lon_dm, degrees.minutes,
// west positive) computed with the mean obliquity of date.
'use strict';
const A = require('astronomy-engine');

const moments = [
  // label, year, month, day, hour, minute, lat_dm, lon_dm
  ['1900-01-01', 1900, 1, 1, 12, 0, 51.29, 0.07],
  ['1910-05-18', 1910, 5, 18, 4, 30, 48.51, -2.21],
  ['1925-07-04', 1925, 7, 4, 18, 15, 40.43, 74.0],
  ['1944-06-06', 1944, 6, 6, 6, 30, 49.11, 0.22],
  ['1957-10-04', 1957, 10, 4, 19, 28, 45.55, -63.18],
  ['1969-07-20', 1969, 7, 20, 20, 17, 28.31, 80.39],
  ['1987-11-23', 1987, 11, 23, 3, 45, -33.52, -151.13],
  ['2000-01-01', 2000, 1, 1, 12, 0, 0.0, 0.0],
  ['2012-12-21', 2012, 12, 21, 11, 11, 35.41, -139.41],
  ['2024-04-08', 2024, 4, 8, 18, 18, 19.26, 99.08],
  ['2050-09-15', 2050, 9, 15, 0, 0, -22.54, 43.12],
  ['2075-03-01', 2075, 3, 1, 9, 40, 60.1, -24.56],
  ['2099-12-31', 2099, 12, 31, 23, 0, 64.08, 21.56],
];

const bodies = [
  ['sun', A.Body.Sun], ['moon', A.Body.Moon], ['mercury', A.Body.Mercury],
  ['venus', A.Body.Venus], ['mars', A.Body.Mars], ['jupiter', A.Body.Jupiter],
  ['saturn', A.Body.Saturn], ['uranus', A.Body.Uranus], ['neptune', A.Body.Neptune],
  ['pluto', A.Body.Pluto],
];

function norm360(x) { x %= 360; return x < 0 ? x + 360 : x; }

function geometricEqj(body, time) {
  if (body === A.Body.Moon) return A.GeoMoon(time);
  const earth = A.HelioVector(A.Body.Earth, time);
  if (body === A.Body.Sun) return new A.Vector(-earth.x, -earth.y, -earth.z, time);
  const b = A.HelioVector(body, time);
  return new A.Vector(b.x - earth.x, b.y - earth.y, b.z - earth.z, time);
}

function eclipticOfDate(body, time) {
  const ect = A.RotateVector(A.Rotation_EQJ_ECT(time), geometricEqj(body, time));
  const sph = A.SphereFromVector(ect);
  return { lon: norm360(sph.lon - A.e_tilt(time).dpsi / 3600), lat: sph.lat };
}

function dmToDeg(dm) {
  const whole = Math.trunc(dm);
  return whole + (dm - whole) * 100 / 60;
}

const header = ['label', 'year', 'month', 'day', 'hour', 'minute', 'lat_dm', 'lon_dm',
  'jd_ut', 'gmst_h', 'mc_deg', ...bodies.map(b => b[0]),
  ...bodies.slice(1).map(b => b[0] + '_lat')];
console.log(header.join(','));
for (const [label, y, mo, d, h, mi, lat, lon] of moments) {
  const date = new Date(Date.UTC(y, mo - 1, d, h, mi, 0));
  if (y < 100) date.setUTCFullYear(y);
  const time = A.MakeTime(date);
  const tilt = A.e_tilt(time);
  const gmst = ((A.SiderealTime(time) - tilt.ee / 3600) % 24 + 24) % 24;
  const ramc = norm360(gmst * 15 - dmToDeg(lon)) * Math.PI / 180;
  const eps = tilt.mobl * Math.PI / 180;
  const mc = norm360(Math.atan2(Math.sin(ramc), Math.cos(ramc) * Math.cos(eps)) * 180 / Math.PI);
  const row = [label, y, mo, d, h, mi, lat.toFixed(2), lon.toFixed(2),
    (time.ut + 2451545).toFixed(6), gmst.toFixed(9), mc.toFixed(6),
    ...bodies.map(b => eclipticOfDate(b[1], time).lon.toFixed(6)),
    ...bodies.slice(1).map(b => eclipticOfDate(b[1], time).lat.toFixed(6))];
  console.log(row.join(','));
}
