"""Help pages (HELP rows): one English page per help context number the program uses.

Each page is an HTML body fragment: a heading, a few paragraphs and links to
related pages in the form "#<number>", which the help viewer opens on top.
"""

# What the number before each aspect of a page or reading means.
WORTH = ("The number after <b>Worth</b> weighs how strongly an aspect counts: the further from 0, the stronger, "
         "up to several hundred. Its sign follows the aspect: a conjunction, sextile, trine, semisextile, "
         "quintile, quincunx, biquintile or septile counts positive, a square, opposition, semisquare or "
         "sesquiquadrate negative. A comparison of two people also counts a few oppositions that attract as "
         "positive: Sun and Moon, Sun and Venus, Moon and Venus, Moon and Mercury, and the Moons or the "
         "Mercuries of the two. A reading gives each aspect its worth (\"Worth 120: ...\").")

# number: (title, [paragraphs], [related page numbers])
PAGES = {
    0: ("Selvanta help", [
        "Selvanta computes astrological charts, shows them as text pages and drawings, and keeps "
        "your charts, an atlas of places and the interpretation texts in its own data files.",
        "Start with a new chart (<b>File, New</b>) or open a stored one (<b>File, Open</b>). Every result opens "
        "in a window of its own; the menus of each window offer the calculations that fit it. "
        "Each dialog has a Help button that opens the page about it, and each window shows its "
        "own help page in the help panel.",
        "The help pages themselves can be changed with the help editor in the <b>Database</b> menu; it "
        "edits the pages of the language you have chosen.",
    ], [101, 102, 404, 301, 501, 601, 107, 6015]),
    101: ("Entering a chart", [
        "Type the name, first name and sex, the date and the local time of birth, and the place. "
        "When you type the place, the atlas suggests matching localities; choosing one fills in "
        "the latitude, the longitude and the country, and the time zone is looked up for that "
        "date.",
        "If the place is not in the atlas, switch off the lookup and type the coordinates and the "
        "time zone yourself: longitude and latitude in degrees.minutes, the zone in hours.minutes, "
        "west of Greenwich positive. Tick the box for an unknown time when the hour of birth is "
        "not known; the chart is then set at noon and computed without houses.",
    ], [1081, 903, 102]),
    102: ("Opening a chart", [
        "<b>File, Open</b> lists the charts of the current chart table. Type the first letters of a name to "
        "jump to it, choose a chart type to see only charts of that type, and click a column title "
        "to sort by that column.",
        "Choose <b>OK</b> to open the selected chart. To work with another table of charts, use "
        "<b>File, Select chart file</b>.",
    ], [106, 101]),
    106: ("Chart tables and the chart file editor", [
        "The chart database can hold several tables of charts, for instance one per client or per "
        "subject. In the chart tables dialog (<b>Database, Select chart file</b>) you choose the table to work with or type the name "
        "of a new one; a name starts with a letter and holds only letters, digits and the "
        "underscore. The default table CHARTS cannot be deleted.",
        "The chart file editor (<b>Database, Edit chart file</b>) shows every chart of the current table in a grid. You can correct "
        "fields directly, open a chart, recompute the stored positions, look up the time zone or "
        "the place again, filter the list and delete charts. Changes are saved when the editor "
        "closes.",
    ], [102, 1087, 1088]),
    107: ("Interpretation sections", [
        "Interpretation texts are grouped in sections. Each kind of interpretation (natal chart, "
        "transits, day comparison, synastry, progression, returns and others) reads the section "
        "chosen for it in this dialog (<b>Database, Analysis files</b>). Select a kind in the left list and a section in the right list to "
        "connect them; choose the entry &lt;&gt; to start a new section.",
        "The program comes with seven sections: the natal chart; the influences of the moment (transits "
        "and day comparisons); the comparison of two charts; the period, which reads a progressed chart or "
        "a solar or lunar return as the time it covers rather than as a birth chart; and one each for a "
        "progression, a solar return and a lunar return compared with the birth chart, whose texts say how "
        "long a contact lasts in that kind of chart.",
        "From this dialog you can edit the texts of a section, edit it as a raw table, and import "
        "or export a section as a plain text file.",
    ], [108, 403]),
    108: ("Editing interpretation texts", [
        "Each text belongs to a key: a planet in a sign, a planet in a house, an aspect between "
        "two objects, a house cusp in a sign, the Sun sign with the Ascendant, or the description "
        "of one object. Choose the key in the lists to find its text, change the text and choose "
        "Accept to store it.",
        "Texts may hold markers that are filled in for each chart: [$N] the name, [$F] the first "
        "name, [$D] the date, [$T] the time, [$B] the place, [$PS1] the position of object 1, "
        "[$HS1] the cusp of house 1. A group such as [his|her] chooses the first word for a man "
        "and the second for a woman. The grid below the text shows the life-area values of the "
        "same key.",
    ], [107, 403, 310]),
    110: ("Page setup", [
        "<b>File, Page setup</b> sets the four margins of printed text pages, in centimetres or inches according to the unit chosen "
        "under <b>Utilities, Language and national</b>, and whether a header and a footer are printed. "
        "The header holds the name of the chart; the footer holds the text you type here and the "
        "page number.",
    ], [404, 620]),
    131: ("Sections of a text window", [
        "A text window is built from sections: the name, the birth data, tables of positions, the "
        "aspects, the values, the numerology, the Chinese sign and the interpretation. With "
        "<b>Chart, Configure display</b> you choose which sections a kind of window shows and in "
        "which order.",
        "Add a section from the list of available ones, remove one you do not need, and move the "
        "selected section up or down. The change applies to windows opened afterwards.",
        "The lists name each section: <i>Name</i> the chart's name, <i>Birth data</i> the date, time "
        "and place, <i>Summary tables</i> the positions, extra objects, cusps, elements and values "
        "together, <i>Chart objects</i> the full list of objects with their data, <i>Planets</i> the "
        "positions of the planets, <i>Other objects</i> those of the asteroids, stars and parts, "
        "<i>House cusps</i>, <i>Aspects</i> the aspect table, <i>Elements, modes</i> their count, "
        "<i>Life areas</i> the life-area values, <i>Numerology</i>, <i>Chinese sign</i> and "
        "<i>Interpretation</i> the reading. A composite chart has no interpretation of its own, so its "
        "list does not offer it.",
    ], [404, 5011, 502]),
    301: ("Daisy wheel", [
        "The wheel (<b>Graphics, Daisy wheel</b>) shows the positions of the planets and points in the signs and houses, with "
        "lines for the aspects between them. Use the graphic bar on the right to switch single "
        "points, the house cusps and groups of aspects on or off, and to change the orbs and the "
        "zoom.",
        "Click a glyph to see information about it, drag it to move it out of the way of another, "
        "and click the middle of the wheel to list all aspects. The window can be printed, copied "
        "and saved as a JPEG image.",
    ], [3011, 302, 521, 6111]),
    302: ("Daisy wheel, second style", [
        "The second <b>Daisy wheel</b> item of the Graphics menu shows the same chart as the first "
        "style, with the signs in a narrow outer ring "
        "and the houses drawn in equal sectors. Everything else works as in the first style.",
    ], [301, 3011]),
    303: ("Previsions graph", [
        "The curve (<b>Graphics, Previsions</b>) shows the sum of favourable and unfavourable aspect worths at each step of a "
        "previsions series. Peaks above the line mark easier periods, dips below it more demanding "
        "ones.",
    ], [5031, 503]),
    304: ("Two wheels side by side", [
        "With <b>Graphics, Side by side</b> two charts are drawn as separate wheels next to each other, so you can compare the "
        "positions without the lines of one chart crossing the other.",
    ], [3015, 504]),
    306: ("Clock", [
        "The clock (<b>Graphics, Clock</b>) animates a chart: every four seconds its moment moves on by the step you chose, "
        "the time zone is looked up again and the wheel is redrawn. Use the pop-up menu to stop, "
        "go on, reverse the direction or change the step.",
    ], [301, 3011]),
    307: ("Line graph", [
        "The line graph (<b>Graphics, Line graph</b>) shows how the longitudes of the planets change over 21 steps of the "
        "length you chose in days. A line that turns back marks a retrograde period; crossings of "
        "two lines mark conjunctions. The buttons on the right switch single planets on and off.",
    ], [3081, 3011]),
    308: ("Transits bi-wheel", [
        "The inner wheel is the natal chart, the outer ring the positions at the moment of the "
        "chosen transit. Aspect lines link the moving planets to the natal points.",
    ], [5011, 511, 3015]),
    309: ("Moon cycle", [
        "The strip (<b>Graphics, Moon cycle</b>) shows nine phases of the Moon in a row, quarter by quarter, starting with the "
        "new moon about four weeks before the chosen date; each phase carries its date and time.",
    ], [3011]),
    310: ("Life-area values", [
        "The values add up the scores of every placement and aspect of the chart in eight areas of "
        "life: intellect, action, sensibility, love, health, social life, work and money. "
        "Favourable and unfavourable scores are counted separately and shown as a pie "
        "(<b>Graphics, Values - pie</b>) or as bars (<b>Graphics, Values - bars</b>).",
        "The scores belong to the interpretation keys and can be changed in the interpretation "
        "text editor.",
    ], [108, 404]),
    401: ("Chart list", [
        "This window (<b>Chart, List</b>) shows the full list of chart objects with their longitudes, signs, "
        "latitudes and houses, including points that the natal page leaves out.",
    ], [404, 402]),
    402: ("Aspects", [
        "This window (<b>Chart, Aspects</b>) lists the aspects of the chart: the two objects, the aspect, the orb and the "
        "worth.",
        WORTH,
    ], [404, 601, 521]),
    403: ("Analysis", [
        "This window (<b>Chart, Analysis</b>) shows the interpretation of the chart: the planets in the signs and houses, "
        "the Sun sign with the Ascendant, the house cusps and the aspects, the strongest aspects "
        "first. The texts come from the interpretation section chosen for natal charts.",
        "From a progression or a return window, <b>Analysis</b> (its tool button, or the item of the window's "
        "own menu named after the progression or the return) reads that window's own chart as the period it "
        "covers, with the texts chosen for it, not the birth chart.",
        WORTH,
    ], [107, 108, 404]),
    404: ("Natal chart", [
        "The natal page shows the chart's birth data, the positions of the planets and house "
        "cusps, the aspects and the other sections chosen for natal windows. From its menus you "
        "open wheels, transits, comparisons, progressions, returns and the interpretation. A new "
        "chart (<b>File, New</b>) or a stored one (<b>File, Open</b>) opens in this window.",
        "Choose the sections and their order with <b>Chart, Configure display</b>. Use "
        "<b>File, Modify</b> to correct the birth data and <b>File, Save</b> to store the chart in "
        "the current chart table.",
    ], [101, 131, 403, 301, 501]),
    501: ("Transits dialog", [
        "<b>Chart 2, Transits</b> asks for the moving planets (select several with Ctrl), the start date, the period in "
        "months and the place. The search then lists every aspect the chosen planets make to the "
        "natal chart in that period, with its exact date.",
    ], [5011, 601]),
    502: ("Day comparison", [
        "This window (<b>Chart 2, Compare to day</b>) compares the chart with the sky of one moment: it lists the aspects of the "
        "planets of that day to the natal points, with their worths and sums, and the "
        "interpretation of the day, the strongest contacts first: what each brings and how long it lasts.",
        WORTH,
    ], [5031, 503, 3015]),
    503: ("Previsions dialog", [
        "<b>Chart 2, Previsions</b> asks for the start date and time, the step between two moments "
        "as days.hours (1.12 is a day and twelve hours) and the number of steps. The previsions window then compares the sky with the chart at each moment.",
    ], [5031, 303]),
    504: ("Synastry", [
        "This window (<b>Chart 2, Synastry</b>) compares two people's charts: it lists the aspects between the planets of "
        "one chart and those of the other, weighed for a relationship, with the interpretation of "
        "the comparison, the strongest contacts first. Each entry names whose planet is whose and says "
        "what the two do together and which part each person plays, by name; a contact met both ways round is "
        "read once, and the second way gets a line saying who plays which part there.",
        WORTH,
    ], [304, 509, 3015]),
    506: ("Lunar return", [
        "The lunar return (<b>Chart 2, Lunar return</b>) is the moment near the chosen date when the Moon comes back to its "
        "natal longitude. The window shows the return chart's positions and, below them, the reading "
        "of the month from that moment. The Moon's own sign is left out: it is the same in every "
        "lunar return. So are the signs of Saturn, Uranus, Neptune and Pluto and their aspects among "
        "themselves: they hold for the whole year and are read with the solar return.",
    ], [507, 512]),
    507: ("Solar return", [
        "The solar return (<b>Chart 2, Solar return</b>) is the moment when the Sun comes back to its natal longitude in the "
        "year of the chosen age. Its chart is computed for the place where you spend that birthday. "
        "The window shows its positions and, below them, the reading of that year, which names it. "
        "What every return has is left out: the Sun's sign and its meeting with its own place. "
        "The return's moment is given in the time zone of the chart it was made from, as the lunar "
        "return's is.",
        "In the dialog, give the age and the place.",
    ], [506, 512]),
    508: ("Progression", [
        "The secondary progression (<b>Chart 2, Progression</b>) advances the birth moment by one day for every year of life. "
        "The progressed planets for the chosen date show slow inner developments; the angles and "
        "house cusps move on by the solar arc in right ascension. The window shows the progressed "
        "positions and the reading of the period. Planets that have not moved a degree since birth, as "
        "the slow ones barely do, are not read as its theme. The window's own menu, named <b>Progression</b>, "
        "opens the comparison with the natal chart (<b>Compare 2 charts</b>) and the reading in a window of "
        "its own (<b>Analysis</b>). Which sections the window shows, the aspect table among them, is set "
        "in a natal window with <b>Chart, Configure display, Progression</b>.",
    ], [512, 404]),
    509: ("Mid-points", [
        "The composite chart (<b>Mid-points</b> in the menu of a comparison window) places each object at the midpoint of its positions in two charts. "
        "The window shows the positions of the composite chart and its wheels. It has no "
        "interpretation: the texts are written for a birth, not for a relationship.",
    ], [504, 301]),
    511: ("Choosing a transit", [
        "Select one transit of the list. Its moment becomes a chart of its own, which opens as a "
        "bi-wheel, as two wheels, as a day comparison or as a natal page, depending on the command "
        "you chose.",
    ], [5011, 308]),
    512: ("Comparison with the natal chart", [
        "This window compares a progressed or return chart with the natal chart: it lists the "
        "aspects between the two, weighed like a day comparison, with their interpretation, the strongest "
        "first. Each entry names the progressed or return body and the natal one, and says how long the "
        "contact lasts: months for the progressed Moon, a year or two for the progressed Sun, the year of "
        "a solar return, the month of a lunar one. A progressed contact also says whether it is "
        "applying or separating and around which month it is exact; only those within about a year "
        "of exact are read as the period's events, the others are named at the end as approaching or "
        "fading, with the year they are exact. A contact that only repeats an aspect of the birth "
        "chart, because its body stands within two degrees of where it stood at birth (the lunar "
        "return's Moon, a return's Ascendant that came back) or is a slow progressed planet, is not "
        "read as news: such contacts are named once, together, at the end.",
        WORTH,
    ], [508, 506, 507]),
    521: ("Aspect grid", [
        "The grid (<b>Graphics, Aspect grid</b>) shows an aspect symbol in the cell of each pair of objects that form an aspect. "
        "Click a cell or a glyph for details.",
    ], [402, 301]),
    601: ("Options", [
        "The options (<b>Utilities, Options</b>) hold the settings of all charts: the display, the default birthplace, "
        "the zoom of drawings, printing, the house system and the orbs of the aspects. The tabs "
        "<b>Options</b> (display, birthplace, zoom and printing), <b>Houses</b> and <b>Transits</b> have help "
        "pages of their own; the <i>Orbs</i> tab sets how far from exact each aspect still counts, for "
        "natal charts, transits and comparisons.",
        "The buttons of the <b>Objects</b>/<b>Colours</b> tab open the settings of the chart objects, aspects, "
        "signs and colours.",
    ], [6014, 6012, 6010, 6111]),
    620: ("Language and national", [
        "<b>Utilities, Language and national</b> sets the language of the program and the formats "
        "of dates and times, the date "
        "separator and the unit of measure for printing. The grids show the texts of the program "
        "in English and in the chosen language; you can correct a translation directly.",
    ], [601]),
    903: ("Date, time and place", [
        "Some calculations need a moment or a place other than the chart's own. Type the date and "
        "time, or the first letters of the place and choose it from the list.",
    ], [101, 1081]),
    904: ("New locality", [
        "Type the name of the place, choose its country and state and enter the latitude and "
        "longitude in degrees.minutes. North and west count as positive; use the buttons to switch "
        "between north and south and between east and west.",
    ], [1081, 1082]),
    905: ("Transits line graph: start and step", [
        "<b>Graphics, Transits line graph</b> asks for the start date and time, the step between two columns as days.hours, and whether "
        "the graph shows all points of the natal chart or only the one you select in the list. "
        "The graph then shows the paths of the moving planets against those natal positions.",
    ], [3081, 501]),
    1081: ("Localities", [
        "The atlas (<b>Database, Localities</b>) holds the places with their coordinates, country and state. Type the first "
        "letters of a name to find a place; add a place that is missing with <b>Add</b> and correct the "
        "selected one with <b>Modify</b>. The country button limits the list to one country; tick the "
        "box beside it to see all countries again.",
        "The time zone of a chart is looked up from the country and state of its place.",
    ], [904, 1082, 1083]),
    1082: ("Countries", [
        "Each country (<b>Database, Countries</b>) has a number and a name in one or more languages. Places and time-zone "
        "tables refer to countries by their number.",
    ], [1084, 1081, 1083]),
    1083: ("Time files", [
        "In the time-zone tables (<b>Database, Time files</b>) the left table lists, for each country or state, the periods with their base offset from "
        "universal time; the right table lists the changes of the clock (summer time) within the "
        "selected period. Offsets are in hours.minutes, west of Greenwich positive.",
    ], [1082, 1081]),
    1084: ("States", [
        "States (<b>Database, States</b>), provinces and other regions belong to a country. Where the regions of a country "
        "keep different time, each region has its own time-zone rows.",
    ], [1082, 1083]),
    1085: ("Planets and stars", [
        "The catalogue (<b>Database, Planets and stars</b>) holds fixed stars with their positions for the year 2000, and Arabic parts "
        "with their formulas. A part is computed as the first object plus the second minus the "
        "third; double-click the three objects in the lists under the grid.",
        "Filter the list by type and type the first letters of a name to find a row. Use the "
        "chart setup (<b>Utilities, Chart setup</b>) to take a star or a part into your charts.",
    ], [6015, 6111]),
    1087: ("Filter by fields", [
        "Type values for one or more fields; only the charts that match all of them stay in the "
        "list. Leave a field empty to ignore it.",
    ], [106, 1088]),
    1088: ("Filter by planet and sign", [
        "Choose a chart object and a sign; only the charts that have that object in that sign "
        "stay in the list.",
    ], [106, 1087]),
    3011: ("Drawings", [
        "Every drawing can be zoomed, printed, copied to the clipboard and saved as a JPEG image. "
        "Click an element for information about it; points of a wheel can be dragged apart when "
        "they overlap.",
    ], [301, 601]),
    3015: ("Bi-wheel", [
        "The inner wheel shows the first chart, the outer ring the second. Aspect lines link the "
        "points of the two charts.",
    ], [3016, 304, 504]),
    3016: ("Bi-wheel, second style", [
        "The same two charts as in the bi-wheel, drawn in the second wheel style.",
    ], [3015, 302]),
    3081: ("Transits line graph", [
        "The graph (<b>Graphics, Transits line graph</b>) follows the moving planets over 21 steps, with lines at the positions of the "
        "natal chart (all points or the one you chose). Where a path crosses a natal line, a "
        "transit is exact.",
    ], [905, 307]),
    5011: ("Transits", [
        "The list shows the transits of the period in the order of their dates: the moving planet, "
        "the aspect, the natal point, the exact date, the angle, the orb and the worth. From the "
        "menus you open the interpretation of the list, a line graph, or a chart of the moment of "
        "one transit.",
        "By default the search takes the conjunction and the opposition, as <b>Utilities, Reset "
        "options</b> sets them. To add the square, the trine or any other aspect, tick it on the "
        "<b>Transits</b> tab of <b>Utilities, Options</b>.",
        "The interpretation below the list does not follow the dates: it reads the slow planets' long "
        "contacts first, then those of the Sun, Mercury, Venus and Mars, and last the Moon's monthly "
        "round in one short block.",
        WORTH,
    ], [501, 5012, 511, 308]),
    5012: ("Interpretation of transits", [
        "For each transit of the list this window shows its text, which says what the two bodies do "
        "together and how long the contact lasts, from the dates the search found (when it begins, "
        "when it ends and its exact dates, a retrograde loop's passes together), and the texts of the "
        "moving planet in the sign and "
        "house it passes through. The reading comes in three groups: first the slow planets, Jupiter "
        "to Pluto, whose contacts last weeks or months; then the Sun, Mercury, Venus and Mars, whose "
        "contacts last days; last the Moon's round, whose contacts last hours. Within a group the "
        "contacts follow their dates. A contact that comes back (a slow planet passing three times) "
        "is read once, at its first date, with the dates it comes back on; the Moon's contacts come "
        "back every month, on the dates the list gives.",
        WORTH,
    ], [5011, 107]),
    5031: ("Previsions", [
        "The table of <b>Chart 2, Previsions</b> lists, for each moment of the series, the sum of the favourable and of the "
        "unfavourable aspect worths and their total. Click a date to open the full day comparison "
        "of that moment.",
    ], [503, 303, 502]),
    6010: ("Transit aspects", [
        "Choose the aspects that the transit search looks for. Fewer aspects give a shorter list "
        "with the most important transits.",
    ], [601, 501]),
    6012: ("House system", [
        "Choose the house system and the house orb: a planet a few degrees before a cusp can be "
        "counted in the next house. With centred houses a house begins halfway between two cusps.",
    ], [601]),
    6014: ("Display", [
        "Choose what charts show, the default birthplace for new charts, the zoom of drawings and "
        "the adjustments for printing.",
    ], [601]),
    6015: ("Chart setup", [
        "In <b>Utilities, Chart setup</b> the left grid is the catalogue of fixed stars and extra points, the right grid the "
        "objects that every new chart contains. Add a star or part with the button &gt;&gt; and "
        "remove an added one with the button &lt;&lt;; the standard objects cannot be removed.",
        "Tick Visible to show an object in drawings and Aspects to include it in aspect searches. "
        "Setup opens the display settings of the selected object.",
    ], [1085, 6111]),
    6111: ("Chart-object settings", [
        "Set the name, short name, glyph, colours, line width and orbs of a chart object, aspect, "
        "sign or colour slot. Use the arrows to step through the rows; the preview shows the glyph, "
        "the short name, the colours and the line as they will be drawn.",
        "For a chart object, <b>Visible</b> shows it in the drawings and in the interpretation "
        "of new windows, and <b>Aspects</b> takes it into the aspect search, so its aspects are "
        "drawn, listed and interpreted. For an aspect the first box is named <b>Transits</b>: it "
        "marks the aspect as one the transit search looks for. Signs and colour slots have no "
        "such box.",
    ], [601, 6015]),
}


def page(n):
    title, paragraphs, related = PAGES[n]
    body = "<h3>" + title + "</h3>" + "".join("<p>" + p + "</p>" for p in paragraphs)
    if related:
        links = ", ".join(f'<a href="#{r}">{PAGES[r][0]}</a>' for r in related)
        body += "<p>See also: " + links + ".</p>"
    if n == 0:
        others = sorted((t[0], k) for k, t in PAGES.items() if k != 0)
        body += "<h4>All pages</h4><ul>" + "".join(f'<li><a href="#{k}">{t}</a></li>' for t, k in others) + "</ul>"
    else:
        body += '<p><a href="#0">Contents</a></p>'
    return body


def rows():
    for n in sorted(PAGES):
        yield (n, 1, page(n))
