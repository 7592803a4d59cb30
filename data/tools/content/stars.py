"""Fixed stars and Arabic parts (STARS rows).

Star positions: J2000.0 right ascension and declination and visual magnitudes of
the Hipparcos catalogue (ESA 1997, as given in the Bright Star and SIMBAD
listings), turned into J2000.0 ecliptic longitude and latitude with the mean
obliquity of J2000.0, 84381.448" (Meeus, Astronomical Algorithms, ch. 13 and 22).
"""

import math

OBLIQUITY = math.radians(84381.448 / 3600.0)

# name, RA (h, m, s), Dec (sign, d, m, s), V magnitude
CATALOGUE = (
    ("Alpheratz", (0, 8, 23.26), (1, 29, 5, 25.6), 2.06),
    ("Deneb Kaitos", (0, 43, 35.37), (-1, 17, 59, 11.8), 2.04),
    ("Mirach", (1, 9, 43.92), (1, 35, 37, 14.0), 2.05),
    ("Achernar", (1, 37, 42.85), (-1, 57, 14, 12.3), 0.46),
    ("Hamal", (2, 7, 10.41), (1, 23, 27, 44.7), 2.01),
    ("Polaris", (2, 31, 49.09), (1, 89, 15, 50.8), 1.98),
    ("Menkar", (3, 2, 16.77), (1, 4, 5, 23.1), 2.54),
    ("Algol", (3, 8, 10.13), (1, 40, 57, 20.3), 2.12),
    ("Alcyone", (3, 47, 29.08), (1, 24, 6, 18.5), 2.87),
    ("Aldebaran", (4, 35, 55.24), (1, 16, 30, 33.5), 0.85),
    ("Rigel", (5, 14, 32.27), (-1, 8, 12, 5.9), 0.13),
    ("Capella", (5, 16, 41.36), (1, 45, 59, 52.8), 0.08),
    ("Bellatrix", (5, 25, 7.86), (1, 6, 20, 58.9), 1.64),
    ("Alnilam", (5, 36, 12.81), (-1, 1, 12, 6.9), 1.69),
    ("Betelgeuse", (5, 55, 10.31), (1, 7, 24, 25.4), 0.50),
    ("Canopus", (6, 23, 57.11), (-1, 52, 41, 44.4), -0.72),
    ("Sirius", (6, 45, 8.92), (-1, 16, 42, 58.0), -1.46),
    ("Castor", (7, 34, 35.86), (1, 31, 53, 17.8), 1.58),
    ("Procyon", (7, 39, 18.12), (1, 5, 13, 30.0), 0.34),
    ("Pollux", (7, 45, 18.95), (1, 28, 1, 34.3), 1.14),
    ("Alphard", (9, 27, 35.24), (-1, 8, 39, 31.0), 1.98),
    ("Regulus", (10, 8, 22.31), (1, 11, 58, 2.0), 1.35),
    ("Dubhe", (11, 3, 43.67), (1, 61, 45, 3.7), 1.79),
    ("Zosma", (11, 14, 6.50), (1, 20, 31, 25.4), 2.56),
    ("Denebola", (11, 49, 3.58), (1, 14, 34, 19.4), 2.13),
    ("Acrux", (12, 26, 35.90), (-1, 63, 5, 56.7), 0.77),
    ("Vindemiatrix", (13, 2, 10.60), (1, 10, 57, 32.9), 2.83),
    ("Spica", (13, 25, 11.58), (-1, 11, 9, 40.8), 0.98),
    ("Alkaid", (13, 47, 32.44), (1, 49, 18, 47.8), 1.86),
    ("Agena", (14, 3, 49.41), (-1, 60, 22, 22.9), 0.61),
    ("Arcturus", (14, 15, 39.67), (1, 19, 10, 56.7), -0.05),
    ("Toliman", (14, 39, 36.49), (-1, 60, 50, 2.4), -0.27),
    ("Zubenelgenubi", (14, 50, 52.71), (-1, 16, 2, 30.4), 2.75),
    ("Zubeneschamali", (15, 17, 0.41), (-1, 9, 22, 58.5), 2.61),
    ("Alphecca", (15, 34, 41.27), (1, 26, 42, 52.9), 2.23),
    ("Unukalhai", (15, 44, 16.07), (1, 6, 25, 32.3), 2.63),
    ("Antares", (16, 29, 24.46), (-1, 26, 25, 55.2), 1.09),
    ("Rasalhague", (17, 34, 56.07), (1, 12, 33, 36.1), 2.08),
    ("Vega", (18, 36, 56.34), (1, 38, 47, 1.3), 0.03),
    ("Nunki", (18, 55, 15.93), (-1, 26, 17, 48.2), 2.05),
    ("Altair", (19, 50, 47.00), (1, 8, 52, 6.0), 0.77),
    ("Deneb", (20, 41, 25.92), (1, 45, 16, 49.2), 1.25),
    ("Sadalsuud", (21, 31, 33.53), (-1, 5, 34, 16.2), 2.87),
    ("Deneb Algedi", (21, 47, 2.44), (-1, 16, 7, 38.2), 2.87),
    ("Sadalmelik", (22, 5, 47.04), (-1, 0, 19, 11.5), 2.94),
    ("Fomalhaut", (22, 57, 39.05), (-1, 29, 37, 20.1), 1.16),
    ("Scheat", (23, 3, 46.46), (1, 28, 4, 58.0), 2.42),
    ("Markab", (23, 4, 45.65), (1, 15, 12, 19.0), 2.49),
)

# Arabic parts: Ascendant-based day formulas, PLUS1 + PLUS2 - MINUS in chart-object numbers
# (13 Ascendant, 19 Descendant, 20 cusp of house 8, 22 Midheaven).
PARTS = (
    ("Part of Fortune (day)", 13, 2, 1),
    ("Part of Spirit", 13, 1, 2),
    ("Part of Love", 13, 4, 1),
    ("Part of Marriage", 13, 19, 4),
    ("Part of Father", 13, 1, 7),
    ("Part of Mother", 13, 2, 4),
    ("Part of Children", 13, 6, 7),
    ("Part of Siblings", 13, 7, 6),
    ("Part of Illness", 13, 5, 7),
    ("Part of Death", 13, 20, 2),
    ("Part of Profession", 22, 2, 1),
)

FIRST_STAR, FIRST_PART = 100, 200
TYP_PART, TYP_STAR = 1, 2


def equatorial_to_ecliptic(ra_deg, dec_deg):
    """J2000 equatorial to J2000 ecliptic coordinates, degrees (Meeus eq. 13.1, 13.2)."""
    a, d, e = math.radians(ra_deg), math.radians(dec_deg), OBLIQUITY
    lon = math.degrees(math.atan2(math.sin(a) * math.cos(e) + math.tan(d) * math.sin(e), math.cos(a)))
    lat = math.degrees(math.asin(math.sin(d) * math.cos(e) - math.cos(d) * math.sin(e) * math.sin(a)))
    return lon % 360.0, lat


def star_positions():
    for name, (h, m, s), (sg, dd, dm, ds), mag in CATALOGUE:
        ra = 15.0 * (h + m / 60.0 + s / 3600.0)
        dec = sg * (dd + dm / 60.0 + ds / 3600.0)
        lon, lat = equatorial_to_ecliptic(ra, dec)
        yield name, lon, lat, mag


HEADER = ("NAME", "NUM", "TYP", "PLUS1", "PLUS2", "MINUS", "DIVIDER", "VAL", "OFFSET",
          "LONGITUDE", "LATITUDE", "MAGNITUDE")


def rows():
    for i, (name, lon, lat, mag) in enumerate(sorted(star_positions(), key=lambda r: r[1])):
        yield (name, FIRST_STAR + i, TYP_STAR, 0, 0, 0, 0, "0.0", 0,
               f"{lon:.4f}", f"{lat:.4f}", f"{mag:.2f}")
    for i, (name, plus1, plus2, minus) in enumerate(PARTS):
        yield (name, FIRST_PART + i, TYP_PART, plus1, plus2, minus, 0, "0.0", 0, "0.0", "0.0", "")
