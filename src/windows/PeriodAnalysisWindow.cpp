/*
 * Shows a reading that the opening window supplies as a callback. The constructor stores the
 * callback, and each Display adds whatever the callback returns at that moment.
 */
#include "windows/PeriodAnalysisWindow.h"

#include "model/Chart.h"
#include "model/TextIds.h"
#include "windows/SectionMarkup.h"

#include <utility>

namespace selvanta {

using namespace sections;

TPeriodAnalysisWindow::TPeriodAnalysisWindow(WindowOwner* owner, const TChartParm& ChartParm,
                                             std::function<QString()> reading)
    : TAstroWindow(owner, ChartParm), reading_(std::move(reading))
{
}

void TPeriodAnalysisWindow::build()
{
    TAstroWindow::build();
    // The natal chart names whose period it is.
    const tChart& person = CHART2 ? *CHART2 : *CHART;
    setWindowTitle(T(TEXT_ANALYSIS) + QStringLiteral(": ") + person.NAME + QLatin1Char(' ') + person.FIRSTNAME);
    setHelpContext(403);
    Display();
    SetHtml();
    show();
}

void TPeriodAnalysisWindow::Display()
{
    // The text is fetched again on every Display, not cached at build time.
    CONTENT.Add(reading_());
}

}  // namespace selvanta
