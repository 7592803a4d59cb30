#include "chartgraphics/ResultPages.h"

#include "chartgraphics/AspGrid.h"
#include "chartgraphics/ChartTexts.h"
#include "chartgraphics/MoonGrid.h"
#include "chartgraphics/PrevGrid.h"
#include "chartgraphics/WheelFormat.h"
#include "graphics/RecordElement.h"
#include "model/Chart.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

namespace selvanta {

QString tNamedResultPage::InfoWindow(QString& Title)
{
    return ShortChartInfoText(*CP.CHART, Title);
}

void tNamedResultPage::RecordGraph()
{
    tElement::RecordGraph();
    tRecordElement rec(*this);
    tOptionItem& text = MainOptions->TextItem();
    // The size is left open; FONTSIZE x 100 is what every other page's
    // title records, so the line reads at the same size.
    rec.SetFontStyle(text.FONTNAME, MainOptions->GetFont().charSet, 0, ScaledFontSize(text.FONTSIZE, 100));
    rec.LazTextStyle(TextAlign::Left, TextLayout::Top);
    rec.OutTextXY(20, 20, CP.CHART->NAME + QLatin1Char(' ') + CP.CHART->FIRSTNAME);
}

void tValueBar::RecordGraph()
{
    tNamedResultPage::RecordGraph();
    tRecordElement rec(*this);
    struct LegendEntry {
        int32_t bar;
        int32_t text;
    };
    // The positive and the negative part, and the net value when it is
    // positive or negative.
    static const LegendEntry kLegend[] = {{1, 303}, {2, 304}, {3, 964}, {4, 965}};
    tOptionItem& text = MainOptions->TextItem();
    rec.SetLineStyle(PenStyle::Solid, 1);
    int32_t X = 4400;
    for (const LegendEntry& e : kLegend) {
        const StoredColor colour = MainOptions->GetBar(e.bar).COLOR[0];
        rec.SetColor(colour);
        rec.Rectangle(X, 60, X + 200, 260);
        rec.FloodFill(X + 100, 160, colour, FillStyle::Border);
        rec.SetTextColor(text.COLOR[0]);
        rec.SetFontStyle(text.FONTNAME, MainOptions->GetFont().charSet, 0, ScaledFontSize(text.FONTSIZE, 80));
        rec.LazTextStyle(TextAlign::Left, TextLayout::Top);
        rec.OutTextXY(X + 260, 40, LText->GetString(e.text));
        X += 1400;
    }
}

tPrevGraph::tPrevGraph(const TChartParm& ACP, const tPrevCollection& APREV) : tNamedResultPage(ACP), PREV(APREV) {}

void tPrevGraph::Setup()
{
    InsertElement(std::make_shared<tPrevGrid>(this, CP, PREV));
    tElement::Setup();
}

tMoonGraph::tMoonGraph(const TChartParm& ACP, const TMoonPhase& AMP) : tChartGraph(ACP), MP(AMP) {}

QString tMoonGraph::InfoWindow(QString& Title)
{
    return ChartInfoText(*CP.CHART, Title);
}

void tMoonGraph::Setup()
{
    InsertElement(std::make_shared<tMoonGrid>(this, CP, MP));
    tElement::Setup();
}

tAspectsGraph::tAspectsGraph(const TChartParm& ACP) : tChartGraph(ACP) {}

QString tAspectsGraph::InfoWindow(QString& Title)
{
    return ShortChartInfoText(*CP.CHART, Title);
}

QString tAspectsGraph::ExInfoWindow(QString&)
{
    return AspectsOnlyText(*CP.CHART);
}

void tAspectsGraph::Setup()
{
    InsertElement(std::make_shared<tAspectsGrid>(this, CP, 80));
    tElement::Setup();
}

}  // namespace selvanta
