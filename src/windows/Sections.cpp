// The sections of a text page that describe one chart: name, birth data and
// the position tables. The markup is the page's own, blanks and quotes included.
#include "model/TextIds.h"
#include "windows/AstroBaseWindow.h"

#include "calc/Calc2.h"
#include "calc/Houses.h"
#include "interpretation/HtmlText.h"
#include "model/AngleFunctions.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/DateFunctions.h"
#include "model/NumberText.h"
#include "windows/SectionMarkup.h"
#include "windows/WindowServices.h"

namespace selvanta {

using namespace sections;

// Gives the house that the current options place object n in. If GetInHouse gives -1 and the chart
// has houses, it tries each orb-shifted cusp from house 1 up, and the first cusp whose value
// equals the longitude exactly wins. If no cusp matches, it returns -1; a chart without houses
// gets GetInHouse's answer unchanged.
int32_t TAstroBaseWindow::ShownHouse(int32_t n) const
{
    const tPlanet& planet = CHART->RequirePlanet(n);
    const int32_t house = planet.GetInHouse(ChartOptions::current());
    if (house != -1 || !hasHouses(*CHART))
        return house;
    // Exactly on a shifted cusp: the house that cusp opens.
    const double longitude = planet.GetLong();
    for (int32_t h = 1; h <= 12; ++h)
        if (CHART->GetHouseWithOrb(ChartOptions::current(), h) == longitude)
            return h;
    return -1;
}

void TAstroBaseWindow::DisplayName()
{
    // A nameless chart shows its date and time; the chart itself keeps its
    // empty name, so a later Save does not store them.
    const bool nameless = CHART->NAME.isEmpty();
    const QString name = nameless ? DToC(CHART->DT) : HtmlEscape(CHART->NAME);
    const QString firstName = nameless ? TToC(CHART->DT) : HtmlEscape(CHART->FIRSTNAME);
    CONTENT.Add(name + QLatin1Char(' ') + firstName + QStringLiteral("<br><br>\n"));
}

// Builds three lines: name, first name, comment and sex; then place, date, time and Julian day;
// then zone, sidereal time and coordinates. Every text field is escaped, and a true SEX reads as
// male.
void TAstroBaseWindow::DisplayHeader()
{
    WindowOptions& options = WindowOptions::current();
    const tChart& c = *CHART;
    QString s = HtmlEscape(c.NAME) + QLatin1Char(' ') + HtmlEscape(c.FIRSTNAME) + QLatin1Char(' ')
        + HtmlEscape(c.COMMENT) + QStringLiteral("  ") + T(TEXT_SEX) + QLatin1Char(' ');
    s += c.SEX ? T(TEXT_MALE) : T(TEXT_FEMALE);
    s += QStringLiteral("<br>") + placeLine(c);
    s += QLatin1Char(' ') + DToC(c.DT, options.GetDateFormat()) + QLatin1Char(' ') + TToC(c.DT) + QStringLiteral(" - ")
        + T(TEXT_JULIAN_DAY) + QLatin1Char(' ') + formatFixed(c.JULIANDAY, 10, 2) + QStringLiteral("<br>");
    // The zone is the stored ADJUST value, printed with two decimals rather than through zoneText.
    s += T(TEXT_TIME_ZONE) + formatFixed(c.ADJUST, 6, 2) + QStringLiteral("  ") + T(TEXT_SIDEREAL_TIME) + QLatin1Char(' ')
        + formatFixed(Compute.Convert_Time(c.ST, 2), 6, 2) + QStringLiteral("  ");
    s += T(TEXT_LATITUDE) + QLatin1Char(' ') + StrLat(c.LT) + QStringLiteral("  ") + T(TEXT_LONGITUDE) + QLatin1Char(' ') + StrLong(c.LG);
    s += QStringLiteral("<br><br>\n");
    CONTENT.Add(s);
}

// Sets the order of the chart page's tables; each call appends its own table to CONTENT.
void TAstroBaseWindow::DisplayTable()
{
    DisplayTablePlanets();
    DisplayTablePlanetsExt();
    DisplayTablePlanetHouse();
    DisplayTableSignTypes();
    DisplayTableValues();
}

// Puts objects 1 to 12 one to a row. With houses, the same row also carries cusp i's name, sign
// and degrees, so object i and house i are paired by index alone. The heading spans six columns
// for the zodiac and, after a spacer, four for the house system.
void TAstroBaseWindow::DisplayTablePlanets()
{
    WindowOptions& options = WindowOptions::current();
    const tChart& c = *CHART;
    const bool houses = hasHouses(c);

    QString s = QStringLiteral("<tr><th colspan=\"6\">") + zodiacHeading(c);
    if (houses) {
        s += QStringLiteral("</th><th></th><th colspan=\"4\">") + T(houseSystemNameText(c.HOUSETYPE)) + QLatin1Char(' ')
            + (options.HouseCentered() ? T(TEXT_HOUSES_CENTRED) : T(TEXT_ORB) + QStringLiteral(" : ") + QString::number(options.HouseOrb()));
    }
    s += QStringLiteral("</th></tr>");

    for (int32_t i = 1; i <= 12; ++i) {
        s += QStringLiteral("<tr >")
            + positionCells(options.PlanetGlyph(i), c.RequirePlanet(i).GetName(), signPos(c.GetPlanetLG(i)));
        s += kRetroStart + retroMark(c, i);
        if (houses) {
            // A missing cusp object leaves only the name cell empty; its sign and degrees still
            // come from GetHouseLG.
            const tPlanet* cusp = c.GetHouse(i);
            s += QStringLiteral("</td><td>&nbsp;</td><td class=\"planetname\" width=100>")
                + (cusp ? cusp->GetName() : QString());
            const SignPos pos = signPos(c.GetHouseLG(i));
            s += QStringLiteral("</td><td class=\"glyph\">") + options.SignGlyph(pos.sign)
                + QStringLiteral("</td><td class=\"signname\" width=100>")
                + WindowTexts::current().GetSignName(pos.sign) + QStringLiteral("</td><td class=\"float\" width=60>")
                + pos.degrees;
        }
        s += kRowEnd + QLatin1Char('\n');
    }
    CONTENT.Add(kTableStart + s + kTableEnd);
}

// Lists items from position 25 on, except the rulers, each with its sign position and retro mark,
// without a heading row. Here the longitude comes from the planet's GetLong, not from the chart's
// GetPlanetLG.
void TAstroBaseWindow::DisplayTablePlanetsExt()
{
    WindowOptions& options = WindowOptions::current();
    const tChart& c = *CHART;
    QString s;
    for (int32_t p = 25; p <= c.GetCount(); ++p) {
        const int32_t n = c.GetItems(p).NUM;
        if (n >= OBJ_FIRSTRULER && n <= OBJ_FIRSTRULER + 11)
            continue;
        const tPlanet& planet = c.RequirePlanet(n);
        s += QStringLiteral("<tr>") + positionCells(options.PlanetGlyph(n), planet.GetName(), signPos(planet.GetLong()))
            + kRetroStart + retroMark(c, n) + kRowEnd;
    }
    CONTENT.Add(kTableStart + s + kTableEnd);
}

// For objects 1 to 12, names the cusp of the house that ShownHouse gives; a null cusp leaves the
// name cell empty.
void TAstroBaseWindow::DisplayTablePlanetHouse()
{
    WindowOptions& options = WindowOptions::current();
    const tChart& c = *CHART;
    QString s;
    if (hasHouses(c)) {
        for (int32_t i = 1; i <= 12; ++i) {
            const tPlanet* cusp = c.GetHouse(ShownHouse(i));
            s += QStringLiteral("<tr><td class=\"glyph\">") + options.PlanetGlyph(i)
                + QStringLiteral("</td><td class=\"planetname\" width=100>") + c.RequirePlanet(i).GetName()
                + QStringLiteral("</td><td width=15> ") + T(TEXT_IN)
                + QStringLiteral(" </td><td class=\"planetname\" width=100>") + (cusp ? cusp->GetName() : QString())
                + kRowEnd;
        }
    }
    // A chart without houses still adds an empty table and the breaks that follow it.
    CONTENT.Add(kTableStart + s + kTableEnd);
}

}  // namespace selvanta
