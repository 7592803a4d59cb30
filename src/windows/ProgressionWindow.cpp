#include "windows/ProgressionWindow.h"

#include "calc/Progression.h"
#include "interpretation/Analysis.h"
#include "model/DateFunctions.h"
#include "model/Formats.h"
#include "windows/ProgCompareWindow.h"
#include "windows/SectionMarkup.h"

namespace selvanta {

using namespace sections;

namespace {

QString longDate(const TDT& dt)
{
    return Formats::current().locale.toString(toQDate(dt), QLocale::LongFormat);
}

}  // namespace

void TProgressionWindow::build()
{
    TDerivedChartWindow::build();
    ExchangeCharts();
    DT = CHART->DT;
    CHART->DT = ProgressedMoment(CHART2->DT, DT);
    CHART->CHARTTYPE = CT_PROGRESSION;
    CHART->PROGRESSION = ProgressedFrom{CHART2->TIME, CHART->DT, DT};
    Compute.Calc_Chart(*CHART);
    setHelpContext(508);
    // Only the caption says "Progression": the natal copy keeps its own
    // name, which the comparison and its reading show.
    setWindowTitle(T(80) + QStringLiteral(": ") + CHART2->NAME + QLatin1Char(' ') + CHART2->FIRSTNAME);
    DISPLAYCONTENT = dtProgression;
    Display();
    SetHtml();
    show();
}

void TProgressionWindow::Compare2()
{
    makeWindow<TProgCompareWindow>(this, CP);
}

void TProgressionWindow::UpdateMenuItems()
{
    TTwoChartWindow::UpdateMenuItems();
    ApplyDerivedMenus();
}

void TProgressionWindow::DisplayAnalysis()
{
    // The reading names the date the user chose, not only the progressed moment.
    const QString chosen = T(980).arg(longDate(DT), longDate(CHART->DT));
    AppendAnalysis(AM_PROGRESSION, [&chosen](tAnalysis& a) {
        return a.ChartAll(QStringLiteral("<p>") + chosen + QStringLiteral("</p>"));
    });
}

}  // namespace selvanta
