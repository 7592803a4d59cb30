/*
 * Scores the aspects between the chart and a day chart that moves through time: num_ records
 * starting at the given moment, step_ hours apart. Each record's positive, negative and total
 * scores appear as a table row. Each row's date is a link that reopens the day chart at that
 * moment in a compare-day window. The curve window draws from the same series.
 */
#include "windows/PrevisionsWindow.h"

#include "calc/AspectOptions.h"
#include "calc/PrevisionStep.h"
#include "model/ChartOptions.h"
#include "model/DateFunctions.h"
#include "model/NumberText.h"
#include "model/Parms.h"
#include "model/TextIds.h"
#include "windows/SectionMarkup.h"
#include "windows/WindowKind.h"

namespace selvanta {

using namespace sections;

namespace {

// Objects that drop out of the aspects of a long step: they would only
// add noise between two far-apart moments.
struct FastObject {
    int32_t num;
    // For example, a 200-hour step exceeds 168 and drops the Moon but keeps Mercury, while a
    // 2000-hour step drops both.
    int32_t maxStep;  // hours
};
constexpr FastObject kFastObjects[] = {{2, 168}, {3, 1440}};  // the Moon, Mercury

}  // namespace

TPrevisionsWindow::TPrevisionsWindow(WindowOwner* owner, const TChartParm& ChartParm, const tParms& AParms)
    : TTwoChartWindow(owner, ChartParm), start_(AParms.DT), step_(AParms.STEP), num_(AParms.NUM)
{
}

tChart& TPrevisionsWindow::DayChart(const TDT& DT)
{
    // The chart's own place, coordinates and zone, whatever ran before.
    tChart& day = CopyChartToChart2();
    day.CHARTTYPE = ChartType::Day;
    day.DT = DT;
    return day;
}

void TPrevisionsWindow::build()
{
    TTwoChartWindow::build();
    tChart& day = DayChart(start_);
    struct Saved {
        tPlanet* planet;
        bool flag;
    };
    // Each flag is saved so it can be restored after the series, both on success and before an
    // exception is rethrown.
    std::vector<Saved> saved;
    for (const FastObject& f : kFastObjects)
        if (tPlanet* p = day.GetPlanet(f.num)) {
            saved.push_back({p, p->FSHOWASPECT});
            if (step_ > f.maxStep)
                p->FSHOWASPECT = false;
        }
    try {
        const AspectOrbs orbs = AspectOrbs::of(AspectOptions::current());
        // Produces num_ records; a num_ of zero or less produces none, and the table is then
        // skipped.
        for (int32_t k = 1; k <= num_; ++k) {
            PREV.push_back(PrevisionStep(Compute, *CHART, day, ASPECTS, orbs, ChartOptions::current()));
            // For example, a start of midnight on 1 Jan with a 24-hour step and num_ 3 gives
            // records for 1, 2 and 3 Jan at midnight.
            day.DT.addHours(step_);
        }
    } catch (...) {
        for (const Saved& s : saved)
            s.planet->FSHOWASPECT = s.flag;
        throw;
    }
    for (const Saved& s : saved)
        s.planet->FSHOWASPECT = s.flag;
    setHelpContext(5031);
    setWindowTitle(T(TEXT_PREVISIONS) + QStringLiteral(": ") + CHART->NAME + QLatin1Char(' ') + CHART->FIRSTNAME);
    Display();
    // Shown first: a long series shows its first screens at once.
    show();
    SetHtml();
}

void TPrevisionsWindow::Display()
{
    DisplayTableAspects();
}

QString TPrevisionsWindow::LinkKey(const TDT& DT)
{
    // The fields are not zero-padded; for example, 8 Apr 2030 at 13:05 gives "2030-4-8-13-5".
    return QStringLiteral("%1-%2-%3-%4-%5").arg(DT.YEAR).arg(DT.MONTH).arg(DT.DAY).arg(DT.HOUR).arg(DT.MIN);
}

TDT TPrevisionsWindow::ReadLinkKey(const QString& key)
{
    // Split at "-", not by position: a year may have fewer than four digits.
    const QStringList parts = key.split(QLatin1Char('-'));
    // A key that does not have exactly five parts, or that has any part that is not a whole
    // number, throws ConvertError.
    int64_t fields[5] = {};
    bool ok = parts.size() == 5;
    for (int i = 0; ok && i < 5; ++i)
        fields[i] = parts[i].toLongLong(&ok);
    if (!ok)
        throw ConvertError(QStringLiteral("'%1' is not a valid date").arg(key));
    return TDT::fromFields(fields[0], fields[1], fields[2], fields[3], fields[4]);
}

void TPrevisionsWindow::DisplayTableAspects()
{
    if (PREV.empty())
        return;
    const QString heading = QStringLiteral("<TR><TH>") + T(TEXT_DATE) + QStringLiteral("</th><th>") + T(TEXT_TIME)
        + QStringLiteral("</th><th>") + T(TEXT_POSITIVE) + QStringLiteral("</th><th>") + T(TEXT_NEGATIVE) + QStringLiteral("</th><th>")
        + T(TEXT_TOTAL) + QStringLiteral("</TH></TR>");
    // The heading row is passed to tableBreakBefore along with each row's index.
    CONTENT.Add(QStringLiteral("<TABLE>") + heading);
    const QString cell = QStringLiteral("</td><td class=\"integer\" width=60>");
    for (std::size_t i = 0; i < PREV.size(); ++i) {
        const tPrevisionRec& r = PREV[i];
        CONTENT.Add(tableBreakBefore(i, heading) + QStringLiteral("<TR><TD class=\"date\" width=100><a href=\"") + LinkKey(r.DT)
                    + QStringLiteral("\">") + DToC(r.DT) + QStringLiteral("</a></td><td class=\"time\" width=70>")
                    + TToC(r.DT));
        CONTENT.Add(cell + formatFixed(r.POS, 6, 0));
        CONTENT.Add(cell + formatFixed(r.NEG, 6, 0));
        CONTENT.Add(cell + formatFixed(r.SUM, 6, 0));
        CONTENT.Add(QStringLiteral("</TD></TR>\n"));
    }
    CONTENT.Add(QStringLiteral("</TABLE><br><br>\n"));
}

void TPrevisionsWindow::HotClick(const QUrl& link)
{
    // Rebuilds the day chart at the clicked moment. The compare-day window then goes to this
    // window's owner, not to this window.
    DayChart(ReadLinkKey(link.toString()));
    OpenWindowKind(WindowKind::CompareDay, {.owner = Owner(), .pair = CP});
}

void TPrevisionsWindow::PrevGraph()
{
    // The curve of this window's own series, owned by this window.
    ShowWindowKind(InstalledWindowKind(WindowKind::PrevisionsCurve),
                   WindowRequest{.owner = this, .pair = CP, .series = &PREV});
}

}  // namespace selvanta
