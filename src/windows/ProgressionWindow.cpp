#include "windows/ProgressionWindow.h"

#include "calc/Progression.h"
#include "interpretation/Analysis.h"
#include "model/DateFunctions.h"
#include "model/Formats.h"
#include "model/TextIds.h"
#include "windows/SectionMarkup.h"
#include "windows/WindowKind.h"

namespace selvanta {

using namespace sections;

void TProgressionWindow::build()
{
    TDerivedChartWindow::build();
    ExchangeCharts();
    DT = CHART->DT;
    CHART->DT = ProgressedMoment(CHART2->DT, DT);
    CHART->CHARTTYPE = ChartType::Progression;
    CHART->PROGRESSION = ProgressedFrom{CHART2->TIME, CHART->DT, DT};
    Compute.Calc_Chart(*CHART);
    setHelpContext(508);
    // Only the caption says "Progression": the natal copy keeps its own
    // name, which the comparison and its reading show.
    setWindowTitle(T(TEXT_PROGRESSION) + QStringLiteral(": ") + CHART2->NAME + QLatin1Char(' ') + CHART2->FIRSTNAME);
    DISPLAYCONTENT = dtProgression;
    Display();
    SetHtml();
    show();
}

void TProgressionWindow::Compare2()
{
    OpenWindowKind(WindowKind::ProgressionCompared, {.owner = this, .pair = CP});
}

QString TProgressionWindow::Reading()
{
    // The reading names the date the user chose, not only the progressed moment.
    return PeriodReading(AM_PROGRESSION, T(TEXT_PROGRESSION_NOTE).arg(LongDate(DT), LongDate(CHART->DT)));
}

}  // namespace selvanta
