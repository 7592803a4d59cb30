/*
 * Builds the result windows and the aspect grid: each build runs the base build, hides the quit
 * separator and preferences, and records its page once. The result kinds also take their zoom from
 * the main options times the kind's factor, then hand the page to SetResultPage.
 */
#include "graphwindows/ResultWindows.h"

#include "calc/Calc2.h"
#include "model/Chart.h"
#include "model/TextIds.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Options.h"
#include "windows/WindowServices.h"

#include <QAction>
#include <QMenu>

namespace selvanta {

namespace {

QString T(int32_t n)
{
    return WindowTexts::current().GetString(n);
}

// The File menu's separator before Quit and the context menu's
// preferences: these kinds have no preferences of their own.
void hideQuitSeparatorAndPreferences(TGraphicWindow& w)
{
    w.setItemShown("N1", false);
    if (auto* preferences = w.ContextMenu()->findChild<QAction*>(QStringLiteral("Preferences")))
        preferences->setVisible(false);
}

}  // namespace

TResultGraphWindow::TResultGraphWindow(WindowOwner* owner, const TChartParm& ChartParm, double zoomFactor)
    : TGraphicWindow(owner, ChartParm), zoomFactor_(zoomFactor)
{
}

void TResultGraphWindow::build()
{
    TGraphicWindow::build();
    // Example: main zoom 1.0 and the pie's factor of 0.8 give 0.8; the result is held within
    // MinZoom and MaxZoom.
    ZOOM = BoundedZoom(MainOptions->ZOOM * zoomFactor_);
    hideQuitSeparatorAndPreferences(*this);
}

// Texts are set before the page is recorded, and Setup precedes RecordGraph. An empty caption
// keeps the title already set, as the moon window relies on.
void TResultGraphWindow::SetResultPage(std::shared_ptr<tDrawing> page, const QString& caption, int32_t helpContext)
{
    SetLanguage();
    GRAPHPROC = std::move(page);
    if (!caption.isEmpty())
        setWindowTitle(caption);
    setHelpContext(helpContext);
    GRAPHPROC->Setup();
    GRAPHPROC->RecordGraph();
}

TValuesWindow::TValuesWindow(WindowOwner* owner, const TChartParm& ChartParm, double zoomFactor,
                             const tValueRec& Plus, const tValueRec& Minus)
    : TResultGraphWindow(owner, ChartParm, zoomFactor), plus_(Plus), minus_(Minus)
{
}

QString TValuesWindow::ValuesCaption() const
{
    return T(TEXT_BIRTH_CHART) + QStringLiteral(": ") + CHART->NAME;
}

TPrevGraphWindow::TPrevGraphWindow(WindowOwner* owner, const TChartParm& ChartParm, const tPrevCollection& APrev)
    : TResultGraphWindow(owner, ChartParm, 1.0), prev_(APrev)
{
}

void TPrevGraphWindow::build()
{
    TResultGraphWindow::build();
    SetResultPage(std::make_shared<tPrevGraph>(CP, prev_), T(TEXT_PREVISIONS) + QStringLiteral(": ") + CHART->NAME, 303);
}

TMoonGraphWindow::TMoonGraphWindow(WindowOwner* owner, const TChartParm& ChartParm)
    : TResultGraphWindow(owner, ChartParm, 1.0)
{
}

void TMoonGraphWindow::build()
{
    TResultGraphWindow::build();
    Data->FindAdjust(*CHART);
    // With no second chart, or one that is the first, the first chart is copied into the second
    // and calculated, so the phases come from a computed second chart.
    if (!CHART2 || CHART2 == CHART)
        Compute.Calc_Chart(CopyChartToChart2());
    setWindowTitle(T(TEXT_MOON_CYCLE));
    // Cleared so MoonPhase starts from an empty record, even after an earlier build.
    MP = TMoonPhase{};
    Compute.MoonPhase(*CHART2, MP);
    SetResultPage(std::make_shared<tMoonGraph>(CP, MP), QString(), 309);
}

void TAspectTableWindow::build()
{
    TAstroGraphicWindow::build();
    hideQuitSeparatorAndPreferences(*this);
    setHelpContext(521);
    setWindowTitle(T(TEXT_ASPECTS) + QStringLiteral(": ") + CHART->NAME);
    SetLanguage();
    GRAPHPROC = std::make_shared<tAspectsGraph>(CP);
    GRAPHPROC->Setup();
    GRAPHPROC->RecordGraph();
}

}  // namespace selvanta
