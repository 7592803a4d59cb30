// The commands that open the result graphics: life-area values, the
// previsions curve, the moon phases and the aspect table.
#include "windows/BaseForm.h"

#include "calc/AspectOptions.h"
#include "calc/Calc2.h"
#include "calc/PrevisionStep.h"
#include "dialogs/DateTimeDlg.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/DateFunctions.h"
#include "model/Parms.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "windows/SectionMarkup.h"

#include <QDialog>

namespace selvanta {

TBaseForm::ResultGraphOpeners& TBaseForm::ResultGraphs()
{
    static ResultGraphOpeners openers;
    return openers;
}

namespace {

template <class Opener>
const Opener& installed(const Opener& opener)
{
    if (!opener)
        throw NotAvailableError();
    return opener;
}

}  // namespace

void TBaseForm::ValuePieGraph()
{
    const auto& open = installed(ResultGraphs().valuePie);
    tValueRec plus, minus;
    sections::lifeAreaTotals(*CHART, plus, minus);
    open(*this, plus, minus);
}

void TBaseForm::ValueBarGraph()
{
    const auto& open = installed(ResultGraphs().valueBars);
    tValueRec plus, minus;
    sections::lifeAreaTotals(*CHART, plus, minus);
    open(*this, plus, minus);
}

void TBaseForm::OpenPrevisionsCurve(const std::vector<tPrevisionRec>& series)
{
    installed(ResultGraphs().previsionsCurve)(*this, series);
}

void TBaseForm::PrevGraph()
{
    const auto& open = installed(ResultGraphs().previsionsCurve);
    tChart& day = CopyChartToChart2();
    day.DT = NowTDT();
    tAspectsCollection aspects;
    tPrevCollection series;
    const AspectOrbs orbs = AspectOrbs::of(AspectOptions::current());
    for (int32_t k = 0; k < 20; ++k) {
        series.push_back(PrevisionStep(Compute, *CHART, day, aspects, orbs, ChartOptions::current()));
        day.DT.addDays(1);
    }
    open(*this, series);
}

void TBaseForm::MoonGraph()
{
    const auto& open = installed(ResultGraphs().moonPhases);
    tChart& moment = CopyChartToChart2();
    tParms parms;
    CHART->AssignToParms(parms);
    if (execAndFree(new TDateTimeDlg(this, parms)) != QDialog::Accepted)
        return;
    moment.AssignParms(parms);
    open(*this);
}

void TBaseForm::Aspectgrid1Click()
{
    installed(ResultGraphs().aspectTable)(*this);
}

}  // namespace selvanta
