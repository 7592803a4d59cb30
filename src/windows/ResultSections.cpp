// The sections of a text page built from results: the aspects, the full
// list of objects, sign types, life-area values, numerology, the Chinese
// sign and the interpretation text.
#include "model/TextIds.h"
#include "windows/AstroBaseWindow.h"

#include "calc/AspectOptions.h"
#include "calc/AspectWorth.h"
#include "calc/Calc2.h"
#include "calc/Houses.h"
#include "interpretation/Analysis.h"
#include "interpretation/Chinese.h"
#include "interpretation/Numero.h"
#include "interpretation/ProgramAnalysis.h"
#include "interpretation/Values.h"
#include "model/AngleFunctions.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/Error.h"
#include "model/NumberText.h"
#include "model/Numeric.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"
#include "windows/SectionMarkup.h"

namespace selvanta {

using namespace sections;

// Builds one table of eight columns: a heading row, one row per aspect with its rounded worth,
// then a sums row. Each object is looked up in chart by its number through RequirePlanet. Each
// worth goes through WorthSums as it is printed, so the shown integers add up to the sums row.
QString TAstroBaseWindow::AspectsTable(const tChart& chart, const tAspectsCollection& list)
{
    QString s = QStringLiteral("<tr><th colspan=2>") + T(TEXT_PLANET) + QStringLiteral("</th><th colspan=2>") + T(TEXT_ASPECT)
        + QStringLiteral("</th><th colspan=2>") + T(TEXT_PLANET) + QStringLiteral("</th><th>") + T(TEXT_ORB)
        + QStringLiteral("</th><th>") + T(TEXT_WORTH_HEADING) + QStringLiteral("</th></tr>");
    WorthSums sums;
    for (const tAspectrec& r : list) {
        const int32_t worth = sums.add(r.WORTH);
        s += aspectCells(r.PLANET1, chart.RequirePlanet(r.PLANET1).GetName(), r.SORT, r.PLANET2,
                         chart.RequirePlanet(r.PLANET2).GetName(), r.ORB)
            + QStringLiteral("</td><td class=\"float\" width=60>") + padded(worth, 4) + QStringLiteral("</td></tr>");
    }
    // The label spans five columns, so the positive, negative and total sums fill the last three
    // of the eight columns; the total sits under the worth column.
    s += QStringLiteral("<tr><th colspan=\"5\">") + T(TEXT_WORTH_SUMS) + QStringLiteral("</th><th align=\"right\">")
        + padded(sums.positive, 7)
        + QStringLiteral("</th><th align=\"right\">") + padded(sums.negative, 7)
        + QStringLiteral("</th><th align=\"right\">") + padded(sums.total(), 7) + QStringLiteral("</th></tr>");
    return kTableStart + s + kTableEnd;
}

// Computes the aspects fresh with the current orbs and options. AspectsWorth then weights the list
// that Calc_Aspects filled, with the same orbs, so it must come second.
void TAstroBaseWindow::DisplayTableAspects()
{
    tAspectsCollection list;
    const AspectOrbs orbs = AspectOrbs::of(AspectOptions::current());
    Compute.Calc_Aspects(*CHART, list, orbs, ChartOptions::current());
    Compute.AspectsWorth(*CHART, list, orbs);
    CONTENT.Add(AspectsTable(*CHART, list));
}

// Lists the chart's objects in item order in eleven columns. It skips the twelve ruler objects,
// and also skips the twelve cusps when the chart has no houses. With houses, the cusp block gets a
// house-system heading row before the Ascendant and a blank heading row after the twelfth cusp.
void TAstroBaseWindow::DisplayTableList()
{
    WindowOptions& options = WindowOptions::current();
    const tChart& c = *CHART;
    const bool houses = hasHouses(c);
    const QString heading = QStringLiteral("<tr><th colspan=\"11\">");
    QString s = heading + zodiacHeading(c) + QStringLiteral("</th></tr>");
    s += QStringLiteral("<tr><th colspan=\"3\">") + T(TEXT_PLANET) + QStringLiteral("</th><th colspan=\"3\">") + T(TEXT_POSITION)
        + QStringLiteral("</th><th></th><th>") + T(TEXT_LONGITUDE) + QStringLiteral("</th><th>") + T(TEXT_LATITUDE)
        + QStringLiteral("</th><th colspan=\"2\">") + T(TEXT_HOUSE) + QStringLiteral("</th></tr>");
    for (int32_t p = 1; p <= c.GetCount(); ++p) {
        const int32_t n = c.GetItems(p).NUM;
        // The cusps are the twelve objects numbered from OBJ_ASCENDANT on.
        const bool cusp = n >= OBJ_ASCENDANT && n <= OBJ_ASCENDANT + 11;
        if ((n >= OBJ_FIRSTRULER && n <= OBJ_FIRSTRULER + 11) || (cusp && !houses))
            continue;
        if (n == OBJ_ASCENDANT) {
            s += heading + T(houseSystemNameText(c.HOUSETYPE)) + QLatin1Char(' ')
                + (options.HouseCentered() ? T(TEXT_HOUSES_CENTRED)
                                           : QLatin1Char(' ') + T(TEXT_ORB) + QStringLiteral(" : ")
                                               + QString::number(options.HouseOrb()))
                + QStringLiteral("</th></tr>");
        }
        const tPlanet& planet = c.RequirePlanet(n);
        const double longitude = c.GetPlanetLG(n);
        s += QStringLiteral("<tr><td class=\"integer\">") + padded(n, 2) + QStringLiteral("</td>")
            + positionCells(options.PlanetGlyph(n), planet.GetName(), signPos(longitude));
        s += kRetroStart + retroMark(c, n);
        s += QStringLiteral("</td><td class=\"float\" width=80>") + formatFixed(longitude, 6, 3)
            + QStringLiteral("</td><td class=\"float\" width=60>");
        // Latitude shows only for objects 3 to 10; every other object gets a blank cell.
        s += (n >= 3 && n <= 10) ? formatFixed(decimalToDegMin(planet.LAT), 6, 2) : kNbsp;
        s += QStringLiteral("</td><td class=\"planetname\" width=100>");
        // An object on an orb-shifted cusp shows the house that cusp opens.
        const int32_t house = (!cusp && houses) ? ShownHouse(n) : -1;
        // Cusps and house-less charts get -1 here, which fetches no cusp, so both house cells get
        // a blank.
        const tPlanet* houseCusp = house > 0 ? c.GetHouse(house) : nullptr;
        if (houseCusp)
            s += houseCusp->GetName() + QStringLiteral("</td><td class=\"integer\">") + QString::number(house);
        else
            s += kNbsp + QStringLiteral("</td><td class=\"integer\">") + kNbsp;
        s += kRowEnd + QLatin1Char('\n');
        if (n == OBJ_ASCENDANT + 11)
            s += heading + kNbsp + QStringLiteral("</th></tr>");
    }
    CONTENT.Add(kTableStart + s + kTableEnd);
}

// Builds five rows with two pairs each. The left pair uses texts 27 to 31 with signs[1] to
// signs[5]. The right pair uses texts 32 to 35 with signs[6] to signs[9]. The fifth row fills its
// right side with blanks instead.
void TAstroBaseWindow::DisplayTableSignTypes()
{
    TSIGN_ARRAY signs{};
    Compute.Sign_Types(*CHART, signs);
    const QString cell = QStringLiteral("<tr><td class=\"signtype\" width=150>");
    const QString count = QStringLiteral("</td><td class=\"integer\">");
    QString s;
    for (int32_t i = 1; i <= 5; ++i) {
        s += cell + T(TEXT_SIGNS) + QLatin1Char(' ') + T(26 + i) + count + padded(signs[static_cast<size_t>(i)], 2);
        if (i < 5) {
            s += QStringLiteral("</td><td>&nbsp;</td><td class=\"signtype\" width=150>") + T(TEXT_SIGNS) + QLatin1Char(' ')
                + T(31 + i) + count + padded(signs[static_cast<size_t>(i + 5)], 2);
        } else {
            s += QStringLiteral("</td><td>&nbsp;</td><td class=\"signtype\">&nbsp;</td><td class=\"tsigntype\">&nbsp;");
        }
        s += kRowEnd;
    }
    CONTENT.Add(kTableStart + s + kTableEnd);
}

void TAstroBaseWindow::DisplayTableValues()
{
    tValueRec plus;
    tValueRec minus;
    lifeAreaTotals(*CHART, plus, minus);
    const QString cell = QStringLiteral("</td><td class=\"integer\" width=60px>");
    QString s = QStringLiteral("<tr><th>") + T(TEXT_LIFE_AREA) + QStringLiteral("</th><th>") + T(TEXT_POSITIVE) + QStringLiteral("</th><th>")
        + T(TEXT_NEGATIVE) + QStringLiteral("</th><th>") + T(TEXT_TOTAL) + QStringLiteral("</th></tr>");
    // Shows eight life areas, texts 339 to 346. Each row's total adds the positive and the
    // non-positive sums that lifeAreaTotals split apart.
    for (int32_t i = 1; i <= 8; ++i) {
        s += QStringLiteral("<tr><td class=\"valuename\" width=100px>") + T(338 + i) + cell
            + QString::number(plus.GetVals(i)) + cell + QString::number(minus.GetVals(i)) + cell
            + QString::number(plus.GetVals(i) + minus.GetVals(i)) + QStringLiteral("</td></tr>");
    }
    CONTENT.Add(kTableStart + s + kTableEnd);
}

// Numerology runs on "first last", trimmed so that a missing first name leaves no leading blank.
// The labels are fixed strings, not language texts.
void TAstroBaseWindow::DisplayTableNumero()
{
    tNumeroRec rec;
    rec.BIRTHNAME = (CHART->FIRSTNAME + QLatin1Char(' ') + CHART->NAME).trimmed();
    rec.BIRTHDT = CHART->DT;
    tNumero().Numero(rec);
    CONTENT.Add(QStringLiteral("Numero name ") + QString::number(rec.NAMEVAL));
    CONTENT.Add(QStringLiteral("Numero birthdate ") + QString::number(rec.BIRTHDATEVAL));
    CONTENT.Add(QStringLiteral("<br><br>\n"));
}

// Sign fills the animal and element from the chart's date. The name comes from the interpretation
// texts, so this throws SelvantaError when those texts are not loaded.
void TAstroBaseWindow::DisplayTableChinese()
{
    int32_t animal = 0;
    int32_t element = 0;
    tChinese::Sign(CHART->DT, animal, element);
    CONTENT.Add(QStringLiteral("Chinese sign ") + tChinese(interpretation().Env().names).SignName(animal, element));
    CONTENT.Add(QStringLiteral("<br><br>\n"));
}

// Reads the AM_NATAL section whatever CHART's type is; the analysis text is added to the page as a
// whole.
void TAstroBaseWindow::DisplayAnalysis()
{
    TProgramAnalysis& program = interpretation();
    CONTENT.Add(tAnalysis(*CHART, program.Section(AM_NATAL), program.Env()).ChartAll());
}

}  // namespace selvanta
