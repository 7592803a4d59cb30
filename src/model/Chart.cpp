/*
 * Holds a chart's objects, finds them by number, maps houses 1..12 onto the cusp objects numbered
 * 13..24, and gives cusp longitudes moved back by an orb. It also copies identity, moment and
 * place between charts and parameter records. Objects made through AddPlanet are owned by LIST and
 * point back at this chart. Number lookups try a direct index and then scan from the end, so their
 * results depend on the order of LIST.
 */
#include "model/Chart.h"

#include "model/ChartOptions.h"
#include "model/Error.h"
#include "model/Parms.h"
#include "model/PlanetSource.h"

namespace selvanta {

namespace {
constexpr int32_t kFirstCusp = 13;  // object number of the cusp of house 1

bool isHouse(int32_t H)
{
    return H >= 1 && H <= 12;
}
}  // namespace

tChart::tChart()
{
    // Without an installed source the chart has no objects, so number lookups return nullptr, -1.0
    // or an empty name.
    if (PlanetSource* source = PlanetSource::current())
        source->FillChartPlanets(*this);
}

tChart::tChart(PlanetSource& source)
{
    source.FillChartPlanets(*this);
}

tChart::~tChart() = default;

tPlanet& tChart::AddPlanet(int32_t num)
{
    // Each object is built with a pointer back to this chart, which is why the chart cannot be
    // copied or moved.
    LIST.push_back(std::make_unique<tPlanet>(this));
    LIST.back()->NUM = num;
    return *LIST.back();
}

int32_t tChart::GetAspectTypes(const ChartOptions& options) const
{
    // The value 255 defers to the options; any other value is the chart's own aspect mask.
    return FASPECTTYPES == OPTIONS_ASPECTTYPES ? options.AspectTypes() : FASPECTTYPES;
}

tPlanet& tChart::GetItems(int32_t I) const
{
    if (I < 1 || I > GetCount())
        throw RangeError(QStringLiteral("List index out of bounds (%1)").arg(I));
    return *LIST[static_cast<size_t>(I - 1)];
}

tPlanet* tChart::GetPlanet(int32_t N) const
{
    // Example: with objects 1..5 at positions 0..4, LIST[4] has NUM 5 and is returned without a
    // scan. Where a number occurs twice, the backward scan returns the later object.
    if (N < 1)
        return nullptr;
    // Fast path: the chart holds every number from 1 to N.
    if (N <= GetCount() && LIST[static_cast<size_t>(N - 1)]->NUM == N)
        return LIST[static_cast<size_t>(N - 1)].get();
    // The last object with that number (the derived points sit at the end).
    for (auto p = LIST.rbegin(); p != LIST.rend(); ++p)
        if ((*p)->NUM == N)
            return p->get();
    return nullptr;
}

tPlanet& tChart::RequirePlanet(int32_t N) const
{
    tPlanet* p = GetPlanet(N);
    if (!p)
        throw RangeError(QStringLiteral("Chart object %1 is not in the chart").arg(N));
    return *p;
}

double tChart::GetPlanetLG(int32_t N) const
{
    const tPlanet* p = GetPlanet(N);
    return p ? p->GetLong() : -1.0;
}

QString tChart::GetPlanetName(int32_t N) const
{
    const tPlanet* p = GetPlanet(N);
    return p ? p->GetName() : QString();
}

void tChart::SetPlanetLG(int32_t N, double V)
{
    if (tPlanet* p = GetPlanet(N))
        p->SetLong(V);
}

tPlanet* tChart::GetHouse(int32_t H) const
{
    // House 1 maps to object 13 and house 12 to object 24.
    return isHouse(H) ? GetPlanet(H + kFirstCusp - 1) : nullptr;
}

double tChart::GetHouseLG(int32_t H) const
{
    const tPlanet* cusp = GetHouse(H);
    return cusp ? cusp->GetLong() : -1.0;
}

void tChart::SetHouseLG(int32_t H, double V)
{
    if (!isHouse(H))
        throw RangeError(QStringLiteral("Range check error: house %1").arg(H));
    // RequirePlanet throws when the cusp object is missing, so setting a cusp never adds one.
    RequirePlanet(H + kFirstCusp - 1).SetLong(V);
}

double tChart::GetHouseWithOrb(const ChartOptions& options, int32_t H) const
{
    if (!isHouse(H))
        throw RangeError(QStringLiteral("Range check error: house %1").arg(H));
    double C = GetHouseLG(H);
    if (options.HouseCentered()) {
        // Example: cusp 2 at 30 and cusp 1 at 0 give D = 30, so C = 15. For house 1 at 10 with
        // cusp 12 at 340, D = -330 + 360 = 30 and C = -5.
        double D = C - GetHouseLG(H == 1 ? 12 : H - 1);
        if (D < 0.0)
            D += 360.0;
        C -= D / 2.0;
    } else {
        // The orb is subtracted as whole degrees from the cusp itself.
        C -= options.HouseOrb();
    }
    // Wraps a negative result into 0..360, so the -5 above becomes 355.
    if (C < 0.0)
        C += 360.0;
    return C;
}

bool tChart::GetRetro(int32_t N) const
{
    return RequirePlanet(N).RETRO;
}

void tChart::SetRetro(int32_t N, bool B)
{
    RequirePlanet(N).RETRO = B;
}

void tChart::Assign(const tChart& Chart)
{
    INDEX = Chart.INDEX;
    NAME = Chart.NAME;
    FIRSTNAME = Chart.FIRSTNAME;
    COMMENT = Chart.COMMENT;
    REF = Chart.REF;
    BIRTHPLACE = Chart.BIRTHPLACE;
    JULIAN = Chart.JULIAN;
    ZODIAC = Chart.ZODIAC;
    CHARTTYPE = Chart.CHARTTYPE;
    HOUSETYPE = Chart.HOUSETYPE;
    SEX = Chart.SEX;
    COUNTRY = Chart.COUNTRY;
    STATE = Chart.STATE;
    DT = Chart.DT;
    ADJUST = Chart.ADJUST;
    LG = Chart.LG;
    LT = Chart.LT;
    PROGRESSION = Chart.PROGRESSION;
}

void tChart::AssignParms(const tParms& P)
{
    // Only the moment and place change; name, settings and objects are kept.
    DT = P.DT;
    BIRTHPLACE = P.BIRTHPLACE;
    COUNTRY = P.COUNTRY;
    STATE = P.STATE;
    LT = P.LT;
    LG = P.LG;
}

bool NamedByFirstName(const tChart& one, const tChart& other)
{
    // simplified trims and collapses blanks before the case-insensitive compare. Example:
    // "Smith"/"Ann" against " smith "/"Bob" gives true, while matching first names, an empty first
    // name or an empty surname gives false.
    const QString surname = one.NAME.simplified(), first = one.FIRSTNAME.simplified(),
                  otherFirst = other.FIRSTNAME.simplified();
    return !surname.isEmpty() && surname.compare(other.NAME.simplified(), Qt::CaseInsensitive) == 0
        && !first.isEmpty() && !otherFirst.isEmpty() && first.compare(otherFirst, Qt::CaseInsensitive) != 0;
}

void tChart::AssignToParms(tParms& P) const
{
    P.DT = DT;
    P.BIRTHPLACE = BIRTHPLACE;
    P.COUNTRY = COUNTRY;
    P.STATE = STATE;
    P.LT = LT;
    P.LG = LG;
}

}  // namespace selvanta
