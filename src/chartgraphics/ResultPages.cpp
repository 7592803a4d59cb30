#include "chartgraphics/ResultPages.h"

#include "chartgraphics/AspGrid.h"
#include "chartgraphics/ChartTexts.h"
#include "chartgraphics/MoonGrid.h"
#include "chartgraphics/PrevGrid.h"
#include "chartgraphics/WheelFormat.h"
#include "graphics/RecordElement.h"
#include "model/Numeric.h"
#include "model/Chart.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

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

namespace {

// One entry of a result page's legend: its colour's marker, then its text.
struct LegendEntry {
    std::function<void(tRecordElement&, int32_t x)> marker;  // within x .. x + kMarker, y 60 .. 260
    QString text;
};

constexpr int32_t kMarker = 200;

// The legend along the top, right of the name line: each entry takes room
// in proportion to its text's length, so a long text never reaches the
// next entry's marker.
void RecordLegend(tRecordElement& rec, const std::vector<LegendEntry>& entries)
{
    constexpr int32_t kFirst = 3000;
    constexpr int32_t kLast = 9900;
    constexpr int32_t kGap = 60;    // marker to text
    constexpr int32_t kSpace = 200;  // text to the next marker
    qsizetype chars = 0;
    for (const LegendEntry& e : entries)
        chars += e.text.size();
    const double perChar = double(kLast - kFirst - int32_t(entries.size()) * (kMarker + kGap + kSpace))
                           / double(std::max<qsizetype>(chars, 1));
    tOptionItem& text = MainOptions->TextItem();
    rec.SetLineStyle(PenStyle::Solid, 1);
    double X = kFirst;
    for (const LegendEntry& e : entries) {
        const int32_t x = roundEven(X);
        e.marker(rec, x);
        rec.SetTextColor(text.COLOR[0]);
        rec.SetFontStyle(text.FONTNAME, MainOptions->GetFont().charSet, 0, ScaledFontSize(text.FONTSIZE, 80));
        rec.LazTextStyle(TextAlign::Left, TextLayout::Top);
        rec.OutTextXY(x + kMarker + kGap, 40, e.text);
        X += kMarker + kGap + kSpace + perChar * double(e.text.size());
    }
}

}  // namespace

void tValueBar::RecordGraph()
{
    tNamedResultPage::RecordGraph();
    tRecordElement rec(*this);
    // The positive and the negative part, and the net value when it is
    // positive or negative.
    std::vector<LegendEntry> entries;
    for (const auto& [bar, text] : {std::pair{1, 303}, std::pair{2, 304}, std::pair{3, 964}, std::pair{4, 965}})
        entries.push_back({[bar](tRecordElement& r, int32_t x) {
                               const StoredColor colour = MainOptions->GetBar(bar).COLOR[0];
                               r.SetColor(colour);
                               r.Rectangle(x, 60, x + kMarker, 260);
                               r.FloodFill(x + kMarker / 2, 160, colour, FillStyle::Border);
                           },
                           LText->GetString(text)});
    RecordLegend(rec, entries);
}

tPrevGraph::tPrevGraph(const TChartParm& ACP, const tPrevCollection& APREV) : tNamedResultPage(ACP), PREV(APREV) {}

void tPrevGraph::Setup()
{
    InsertElement(std::make_shared<tPrevGrid>(this, CP, PREV));
    tElement::Setup();
}

void tPrevGraph::RecordGraph()
{
    tNamedResultPage::RecordGraph();
    tRecordElement rec(*this);
    // The curves of the positive, the negative and the summed worths.
    std::vector<LegendEntry> entries;
    for (const auto& [curve, text] : {std::pair{1, 303}, std::pair{2, 304}, std::pair{3, 305}})
        entries.push_back({[curve](tRecordElement& r, int32_t x) {
                               tOptionItem& item = MainOptions->GetPrev(curve);
                               r.SetColor(item.COLOR[0]);
                               r.SetLineStyle(PenStyle::Solid, item.LINEWIDTH);
                               r.Line(x, 160, x + kMarker, 160);
                               r.SetLineStyle(PenStyle::Solid, 1);
                           },
                           LText->GetString(text)});
    RecordLegend(rec, entries);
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
