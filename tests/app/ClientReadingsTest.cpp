// Readings as a client gets them from the windows, for three births and
// their pairs, read the way an astrologer reads them: what each contact does,
// for how long, in which order, and nothing of the birth chart sold as news.
#include "../dialogs/EntryDialogs.h"
#include "RunningProgram.h"

#include "calc/AspectOptions.h"
#include "calc/AspectTable.h"
#include "calc/Calc2.h"
#include "calc/Progression.h"
#include "calc/TransitRec.h"
#include "dialogs/OpenChartDlg.h"
#include "interpretation/AnalysisKinds.h"
#include "interpretation/HtmlText.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/DateFunctions.h"
#include "model/Parms.h"
#include "model/TextFunctions.h"
#include "storage/Language.h"
#include "storage/Options.h"
#include "windows/AstroBaseWindow.h"
#include "windows/BaseForm.h"
#include "windows/TransitsWindow.h"
#include "windows/WindowKind.h"

#include <QAbstractButton>
#include <QAction>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace selvanta {
namespace {

struct Birth {
    const char* name;
    const char* first;
    bool man;
    TDT dt;
    double zone, lg, lt;  // hours.minutes and degrees.minutes, west and north positive
};

// Chicago, Lyon, and New Delhi with seven bodies in Aquarius.
const Birth kBirths[] = {
    {"Carter", "Ann", false, {1985, 3, 14, 9, 20}, 6.00, 87.38, 41.52},
    {"Moreau", "Luc", true, {1988, 11, 2, 18, 45}, -1.00, -4.50, 45.45},
    {"Sharma", "Priya", false, {1962, 2, 5, 12, 0}, -5.30, -77.13, 28.37},
};

// One aspect entry of a reading: its label and the paragraphs up to the next one.
struct Entry {
    QString label;
    QString html;
    // The entry's own text: its first paragraph, as plain text.
    QString text() const
    {
        const qsizetype end = html.indexOf(QLatin1String("</p>"));
        return HtmlToText(end < 0 ? html : html.left(end)).simplified();
    }
};

QList<Entry> entriesOf(const QString& page)
{
    static const QRegularExpression label(QStringLiteral("Worth -?\\d+: ([^<]*)"));
    QList<QRegularExpressionMatch> labels;
    for (auto m = label.globalMatch(page); m.hasNext();)
        labels << m.next();
    QList<Entry> out;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const qsizetype from = labels[i].capturedEnd();
        const qsizetype to = i + 1 < labels.size() ? labels[i + 1].capturedStart() : page.size();
        out.append({labels[i].captured(1).trimmed(), page.mid(from, to - from)});
    }
    return out;
}

QStringList wordsOf(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[a-z']+"));
    QStringList out;
    for (auto m = word.globalMatch(text.toLower()); m.hasNext();)
        out << m.next().captured();
    return out;
}

QStringList sentencesOf(const QString& text)
{
    static const QRegularExpression split(QStringLiteral("(?<=[.!?])\\s+"));
    return text.split(split, Qt::SkipEmptyParts);
}

// What a frame is made of: the text with the names of bodies, signs and
// aspects masked, and every word that the section's texts use with one body
// only (its keywords, and words said of a single pair). What is left is what
// an entry shares with entries about other bodies.
class FrameMask {
public:
    FrameMask(const QString& analysisFile, int32_t section)
    {
        for (int32_t n = 1; n <= 49; ++n)
            for (const QString& w : wordsOf(LText->GetPlanetName(n)))
                slots_.insert(w);
        for (int32_t s = 1; s <= 12; ++s)
            for (const QString& w : wordsOf(LText->GetSignName(s)))
                slots_.insert(w);
        for (int32_t a = 1; a <= 12; ++a)
            for (const QString& w : wordsOf(LText->GetAspectName(a)))
                slots_.insert(w);
        QMap<QString, QMap<int32_t, int>> byBody;
        QMap<QString, int> rows;
        std::vector<std::tuple<int32_t, int32_t, QString>> texts;
        test::StoredRows r(analysisFile,
                           QStringLiteral("select PLANET1, PLANET2, ASPECT, TEXT from ANALYSIS where LANGUAGE = 1 and "
                                          "SECTION = ? and TYP = 3 and PLANET1 > 0"),
                           {section});
        // A word counts once for each pair and kind of aspect that uses it:
        // six easy aspects of one pair say no more than its conjunction.
        std::set<std::tuple<QString, int32_t, int32_t, int32_t>> counted;
        while (r.next()) {
            const int32_t p = r.value(0).toInt(), q = r.value(1).toInt(), a = r.value(2).toInt();
            const int32_t kind = a == 1 ? 0 : (a == 2 || a == 4 || a == 6 || a == 8 || a == 11 || a == 12) ? 1 : 2;
            texts.emplace_back(p, q, HtmlToText(r.value(3).toString()).simplified());
            const QStringList words = wordsOf(std::get<2>(texts.back()));
            for (const QString& w : QSet<QString>(words.begin(), words.end())) {
                const auto pair = std::minmax(p, q);
                if (!counted.insert({w, pair.first, pair.second, kind}).second)
                    continue;
                ++rows[w];
                ++wordPairs_[w][pair];
                ++byBody[w][p];
                if (q != p)
                    ++byBody[w][q];
            }
        }
        rows_ = rows;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            const auto& counts = byBody[it.key()];
            const int top = *std::max_element(counts.cbegin(), counts.cend());
            if (top * 10 >= it.value() * 9)
                keywords_.insert(it.key());
        }
        // Which pairs of bodies each masked sentence of the section is said of.
        for (const auto& [p, q, text] : texts)
            for (const QString& s : sentencesOf(text))
                pairsOf_[mask(s)].insert(std::minmax(p, q));
    }

    // A sentence the section says of three pairs or more says nothing of
    // its own pair: a frame with names and keywords put in.
    bool generic(const QString& sentence) const { return pairsOf_.value(mask(sentence)).size() >= 3; }
    // Whether a text holds a word the section uses in a third of its rows
    // or more of this pair.
    bool saysOf(const QString& text, std::pair<int32_t, int32_t> pair) const
    {
        for (const QString& w : wordsOf(text)) {
            const auto it = wordPairs_.find(w);
            if (it != wordPairs_.end() && !slots_.contains(w) && it->value(pair) * 3 >= rows_.value(w))
                return true;
        }
        return false;
    }

    // A sentence with its names and keywords as "_", runs of them as one.
    QString mask(const QString& sentence) const
    {
        QStringList out;
        for (const QString& w : wordsOf(sentence)) {
            const bool masked = slots_.contains(w) || keywords_.contains(w);
            if (!masked)
                out << w;
            else if (out.isEmpty() || out.last() != QLatin1String("_"))
                out << QStringLiteral("_");
        }
        return out.join(QLatin1Char(' '));
    }

private:
    QSet<QString> slots_, keywords_;
    QMap<QString, QSet<std::pair<int32_t, int32_t>>> pairsOf_;
    QMap<QString, QMap<std::pair<int32_t, int32_t>, int>> wordPairs_;
    QMap<QString, int> rows_;
};

// The two bodies an entry's label names, smaller number first.
std::pair<int32_t, int32_t> pairOf(const Entry& e)
{
    QString label = e.label.toLower();
    std::vector<std::pair<QString, int32_t>> names;
    for (int32_t b = 1; b <= 49; ++b)
        if (!LText->GetPlanetName(b).isEmpty())
            names.emplace_back(LText->GetPlanetName(b).toLower(), b);
    std::sort(names.begin(), names.end(), [](const auto& x, const auto& y) { return x.first.size() > y.first.size(); });
    std::vector<int32_t> found;
    for (const auto& [n, b] : names)
        while (label.contains(n)) {
            found.push_back(b);
            label.replace(label.indexOf(n), n.size(), QStringLiteral("#"));
        }
    if (found.size() != 2)
        return {0, 0};
    return std::minmax(found[0], found[1]);
}

// The frames of one reading: how many entries share the most common whole
// frame, and how many say nothing of their own pair beyond its names and
// keywords: each of their sentences is a frame the section says of three
// pairs or more, or none of their words is one the section uses mostly of
// that pair (two keyword lists glued into a frame).
struct FrameFigures {
    int entries = 0, mostCommon = 0, framesOnly = 0, pointers = 0;
    QString commonFrame, frameOnlyExample;

    FrameFigures(const QList<Entry>& reading, const FrameMask& mask)
    {
        entries = reading.size();
        QMap<QString, int> whole;
        for (const Entry& e : reading) {
            const QStringList sentences = sentencesOf(e.text());
            QStringList frames;
            for (const QString& s : sentences)
                frames << mask.mask(s);
            ++whole[frames.join(QStringLiteral(" / "))];
            // The second reading of a contact met the other way round refers
            // to the first, and the caveat of a generation is meant for all.
            const bool pointer = e.text().contains(QLatin1String("do together is read above, under"));
            pointers += pointer;
            const bool designed = pointer || e.text().contains(QLatin1String("the other way round"))
                || e.text().contains(QLatin1String("rather than the two of you"));
            if (!designed
                && (std::all_of(sentences.begin(), sentences.end(), [&](const QString& s) { return mask.generic(s); })
                    || !mask.saysOf(e.text(), pairOf(e)))) {
                ++framesOnly;
                if (frameOnlyExample.isEmpty())
                    frameOnlyExample = e.label + QStringLiteral(": ") + e.text();
            }
        }
        for (auto it = whole.cbegin(); it != whole.cend(); ++it)
            if (it.value() > mostCommon)
                mostCommon = it.value(), commonFrame = it.key();
    }
    int percent(int n) const { return entries == 0 ? 0 : n * 100 / entries; }
};

class ClientReadings : public test::RunningProgram {
protected:
    void SetUp() override { start("[Parameters]\nBirthplace=Paris\nCountry=250\nLatitude=48.52\nLongitude=-2.20\n"); }

    // A birth's chart, computed, under the person's name or another one.
    static void computed(tChart& chart, const Birth& b, const char* surname = nullptr, const char* first = nullptr)
    {
        chart.NAME = QString::fromUtf8(surname ? surname : b.name);
        chart.FIRSTNAME = QString::fromUtf8(first ? first : b.first);
        chart.SEX = b.man;
        chart.DT = b.dt;
        chart.ADJUST = b.zone;
        chart.LG = b.lg;
        chart.LT = b.lt;
        Compute.Calc_Chart(chart);
    }
    // A natal window on a birth, opened as File, Open opens a chart.
    TBaseForm& natalWindow(const Birth& b, const char* surname = nullptr, const char* first = nullptr)
    {
        tChart chart;
        computed(chart, b, surname, first);
        form->CreateNatal(chart, false);
        return *qobject_cast<TBaseForm*>(form->ownedWindows().last());
    }
    // The window w opened last.
    static TBaseForm& lastOwned(TBaseForm& w) { return *qobject_cast<TBaseForm*>(w.ownedWindows().last()); }
    // A kind opened on w's chart and a dated second chart, as the Chart 2 commands do.
    static TBaseForm& openDated(TBaseForm& w, ChartType type, WindowKind kind, const TDT& dt)
    {
        tChart& second = w.CopyChartToChart2();
        second.CHARTTYPE = type;
        second.DT = dt;
        OpenWindowKind(kind, {.owner = &w, .pair = w.CP});
        return lastOwned(w);
    }
    static TBaseForm& sunReturn(TBaseForm& w, int32_t age)
    {
        w.CopyChartToChart2();
        OpenWindowKind(WindowKind::SunReturn, {.owner = &w, .pair = w.CP, .age = age});
        return lastOwned(w);
    }
    static TBaseForm& pressed(TBaseForm& w, const char* name)
    {
        if (auto* b = w.findChild<QAbstractButton*>(QLatin1String(name)))
            b->click();
        else
            w.item(name)->trigger();
        return lastOwned(w);
    }
    // A year of every body's transits from 2026, with the aspects the
    // options search by default; the reading opened from its Analysis button.
    static TBaseForm& transitsYear(TBaseForm& w, const TDT& from = TDT{2026, 1, 1, 0, 0})
    {
        tTransitParms parms;
        w.CHART->AssignToParms(parms);
        parms.DT = from;
        parms.PERIOD = 12;
        for (int32_t b = 1; b <= 10; ++b)
            parms.YESNO[b] = true;
        OpenWindowKind(WindowKind::Transits, {.owner = &w, .pair = w.CP, .transits = &parms});
        return pressed(lastOwned(w), "AnalysisBtn");
    }
    static QString page(TBaseForm& w) { return static_cast<TAstroBaseWindow&>(w).CONTENT.TEXT; }
    int32_t section(AnalysisModule m) const { return MainOptions->GetAnalysisSection(m); }
    QString analysisFile() const { return root.dbFile(QStringLiteral("analysis.adb")); }
};

// The transit and comparison readings of the three births, opened from their
// windows: no entry is two keyword lists glued into a frame the other entries
// share, and no whole frame stands in more than a tenth of a reading.
TEST_F(ClientReadings, NoFrameCarriesTheContactsOfAReading)
{
    struct Reading {
        QString name;
        QList<Entry> entries;
        int32_t section;
    };
    std::vector<Reading> readings;
    for (const Birth& b : kBirths) {
        TBaseForm& natal = natalWindow(b);
        const QString who = QString::fromLatin1(b.first);
        readings.push_back({who + QStringLiteral(", a year of transits"), entriesOf(page(transitsYear(natal))),
                            section(AM_TRANSITS)});
        readings.push_back({who + QStringLiteral(", a day"),
                            entriesOf(page(openDated(natal, ChartType::Day, WindowKind::CompareDay,
                                                     TDT{2026, 3, 1, 12, 0}))),
                            section(AM_COMPAREDAY)});
        TBaseForm& progression = openDated(natal, ChartType::Progression, WindowKind::Progression, TDT{2026, 6, 1, 0, 0});
        readings.push_back({who + QStringLiteral(", progression compared"),
                            entriesOf(page(pressed(progression, "Compare2charts"))), section(AM_COMPAREPROG)});
        TBaseForm& solar = sunReturn(natal, 2026 - b.dt.YEAR);
        readings.push_back({who + QStringLiteral(", solar return compared"),
                            entriesOf(page(pressed(solar, "Compare2charts"))), section(AM_COMPARESUNRET)});
        TBaseForm& lunar = openDated(natal, ChartType::LunarReturn, WindowKind::MoonReturn, TDT{2026, 6, 1, 0, 0});
        readings.push_back({who + QStringLiteral(", lunar return compared"),
                            entriesOf(page(pressed(lunar, "Compare2charts"))), section(AM_COMPAREMOONRET)});
    }
    QMap<int32_t, std::shared_ptr<FrameMask>> masks;
    for (const Reading& r : readings) {
        SCOPED_TRACE(r.name.toStdString());
        if (!masks.contains(r.section))
            masks.insert(r.section, std::make_shared<FrameMask>(analysisFile(), r.section));
        const FrameFigures f(r.entries, *masks[r.section]);
        std::cout << r.name.toStdString() << ": " << f.entries << " entries; " << f.percent(f.framesOnly)
                  << "% say nothing of their pair, " << f.pointers << " point to the same pair read above; the most common frame in " << f.percent(f.mostCommon) << "% (\""
                  << f.commonFrame.toStdString() << "\")\n";
        ASSERT_GT(f.entries, 3);
        EXPECT_LE(f.percent(f.framesOnly), 10) << f.frameOnlyExample.toStdString();
        // A frame of one entry is no common frame, however short the reading.
        EXPECT_TRUE(f.mostCommon < 2 || f.percent(f.mostCommon) <= 10) << f.commonFrame.toStdString();
        // Nothing is said twice: a pair met both ways round (Venus on the
        // Sun, the Sun on Venus), one body on one point in two aspects, or
        // two bodies in one sign.
        QMap<QString, int> said;
        for (const Entry& e : r.entries)
            for (const QString& s : sentencesOf(HtmlToText(e.html).simplified()))
                if (wordsOf(s).size() >= 6)
                    ++said[s];
        const auto twice = std::find_if(said.keyValueBegin(), said.keyValueEnd(), [](const auto& kv) { return kv.second > 1; });
        EXPECT_TRUE(twice == said.keyValueEnd()) << twice->first.toStdString();
        // A day's table lists the day's aspects, not the dates of a slow planet's passes.
        if (r.section == section(AM_COMPAREDAY)) {
            for (const Entry& e : r.entries)
                EXPECT_FALSE(e.text().contains(QLatin1String("date in the table"))) << e.text().toStdString();
        }
    }
}


// The contacts an astrologer reads for their tenor and their stay: the
// Moon on the Midheaven passes in hours, Pluto there stays for months with
// its passes; Mars on Saturn frustrates and Saturn on Venus sobers, as a
// conjunction as much as a square. Each reads what its two bodies do in that
// aspect, in words the others do not share, and no hard one is a resource.
TEST_F(ClientReadings, EachContactReadsItsPairItsAspectAndItsStay)
{
    TBaseForm& natal = natalWindow(kBirths[0]);
    struct Row {
        const char* name;
        int32_t mover, point, aspect;
        const char* lasts;
        bool hard;
    };
    const Row rows[] = {
        {"Moon on the Midheaven", 2, 22, 1, "\\bhours\\b", false},
        {"Pluto on the Midheaven", 10, 22, 1, "\\bmonths\\b.*\\bpass", false},
        {"Mars on Saturn", 5, 7, 1, "\\bweek\\b", true},
        {"Mars square Saturn", 5, 7, 3, "\\bweek\\b", true},
        {"Saturn on Venus", 7, 4, 1, "\\bweeks\\b", true},
        {"Saturn square Venus", 7, 4, 3, "\\bweeks\\b", true},
    };
    tTransitsCollection found;
    for (int32_t i = 0; i < 6; ++i) {
        tTransitrec t;
        t.PLANET1 = rows[i].mover;
        t.PLANET2 = rows[i].point;
        t.SORT = 2 * rows[i].aspect;
        t.DT = TDT{2026, 3, static_cast<uint16_t>(i + 1), 12, 0};
        t.WORTH = Compute.GetWorth(t.PLANET1, t.PLANET2, rows[i].aspect, 0.0, AspectOrbs::of(AspectOptions::current()));
        found.Add(t);
    }
    OpenWindowKind(WindowKind::TransitsAnalysis, {.owner = &natal, .pair = natal.CP, .found = &found});
    const QList<Entry> entries = entriesOf(page(lastOwned(natal)));
    const FrameMask mask(analysisFile(), section(AM_TRANSITS));
    static const QRegularExpression resource(
        QStringLiteral("\\b(within easier reach|draw on|at hand|come to you more readily)\\b"));
    QMap<QString, QString> frames;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QString pair = QStringLiteral("transiting %1 and your %2")
                                 .arg(LText->GetPlanetName(r.mover), LText->GetPlanetName(r.point));
        const auto e = std::find_if(entries.begin(), entries.end(), [&](const Entry& x) {
            return x.label.contains(pair) && x.label.contains(LText->GetAspectName(r.aspect));
        });
        ASSERT_NE(e, entries.end()) << pair.toStdString();
        const QString text = e->text();
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(r.lasts)).match(text).hasMatch()) << text.toStdString();
        if (r.hard) {
            EXPECT_FALSE(resource.match(text).hasMatch()) << text.toStdString();
        }
        frames.insert(QString::fromLatin1(r.name), mask.mask(text));
    }
    for (const auto& [a, b] : {std::pair{"Moon on the Midheaven", "Pluto on the Midheaven"},
                               std::pair{"Mars on Saturn", "Mars square Saturn"},
                               std::pair{"Saturn on Venus", "Saturn square Venus"},
                               std::pair{"Mars on Saturn", "Saturn on Venus"},
                               std::pair{"Mars square Saturn", "Saturn square Venus"}})
        EXPECT_NE(frames.value(QLatin1String(a)), frames.value(QLatin1String(b))) << a << " and " << b;
}

// A progressed or returned body within two degrees of where it stood at
// birth repeats the aspects it had then, and so does a slow progressed body,
// a few degrees on: an aspect the birth chart has between the same two
// bodies is not read as the period's news, whichever of the two made it,
// but named once at the end. The lunar return does not repeat the slow planets'
// signs, which the solar return reads as the background of the year.
TEST_F(ClientReadings, NoBirthAspectIsReadAsNews)
{
    int entriesRead = 0, repeatsRead = 0, repeatsFound = 0, repeatsOfBirthAspects = 0;
    static const QRegularExpression slowSign(
        QStringLiteral("\\b(Saturn|Uranus|Neptune|Pluto) in (Aries|Taurus|Gemini|Cancer|Leo|Virgo|Libra|Scorpio|"
                       "Sagittarius|Capricorn|Aquarius|Pisces)\\b"));
    for (const Birth& b : kBirths) {
        SCOPED_TRACE(b.first);
        TBaseForm& natal = natalWindow(b);
        std::vector<TBaseForm*> compared;
        for (const TDT& dt : {TDT{2006, 6, 1, 0, 0}, TDT{2016, 6, 1, 0, 0}, TDT{2026, 6, 1, 0, 0}})
            compared.push_back(&pressed(openDated(natal, ChartType::Progression, WindowKind::Progression, dt),
                                        "Compare2charts"));
        TBaseForm& lunar = openDated(natal, ChartType::LunarReturn, WindowKind::MoonReturn, TDT{2026, 6, 1, 0, 0});
        compared.push_back(&pressed(lunar, "Compare2charts"));
        TBaseForm& solar = sunReturn(natal, 2026 - b.dt.YEAR);
        compared.push_back(&pressed(solar, "Compare2charts"));
        for (TBaseForm* w : compared) {
            const tChart& derived = *w->CHART;
            const tChart& birth = *w->CHART2;
            tAspectsCollection natalAspects;
            Compute.Calc_Aspects(birth, natalAspects, AspectOrbs::of(AspectOptions::current()), ChartOptions::current());
            const QList<Entry> entries = entriesOf(page(*w));
            entriesRead += entries.size();
            const int before = repeatsFound;
            for (const tAspectrec& a : static_cast<TAstroBaseWindow*>(w)->ASPECTS) {
                const double moved = std::remainder(derived.GetPlanetLG(a.PLANET1) - birth.GetPlanetLG(a.PLANET1), 360.0);
                const bool birthHasIt = std::any_of(natalAspects.begin(), natalAspects.end(), [&](const tAspectrec& n) {
                    return n.SORT == a.SORT && std::minmax(n.PLANET1, n.PLANET2) == std::minmax(a.PLANET1, a.PLANET2);
                });
                // Jupiter to Pluto, Lilith and the node move a few degrees in
                // a lifetime of progression: the aspect the birth chart has
                // between the same two bodies is the same aspect, whether the
                // body moved a little less than a degree or a little more.
                const bool slowProgressed = derived.CHARTTYPE == ChartType::Progression && a.PLANET1 >= 6 && a.PLANET1 <= 12;
                if (a.PLANET1 == a.PLANET2 || !birthHasIt || (std::fabs(moved) >= 2.0 && !slowProgressed))
                    continue;
                ++repeatsFound;
                repeatsOfBirthAspects += std::fabs(moved) >= 1.0;
                // Neither way round: the derived body on the natal one, nor the other.
                for (const auto& [p, q] : {std::pair{a.PLANET1, a.PLANET2}, std::pair{a.PLANET2, a.PLANET1}}) {
                    const QString pair = QStringLiteral(" %1 and natal %2").arg(LText->GetPlanetName(p), LText->GetPlanetName(q));
                    for (const Entry& e : entries)
                        if (e.label.endsWith(pair, Qt::CaseInsensitive)
                            && e.label.startsWith(LText->GetAspectName(a.SORT) + QStringLiteral(" of")))
                            ++repeatsRead;
                }
            }
            // Named once, together, at the end.
            if (repeatsFound > before) {
                EXPECT_EQ(page(*w).count(QLatin1String("Touched again rather than new: ")), 1)
                    << w->windowTitle().toStdString();
            }
        }
        const QString lunarReading = page(lunar), solarReading = page(solar);
        EXPECT_FALSE(slowSign.match(lunarReading).hasMatch()) << slowSign.match(lunarReading).captured().toStdString();
        EXPECT_TRUE(slowSign.match(solarReading).hasMatch());
        EXPECT_FALSE(lunarReading.contains(QLatin1String("chapter of your life")));
    }
    std::cout << "progressions and returns compared: " << entriesRead << " entries, " << repeatsFound
              << " contacts that repeat the birth chart (" << repeatsOfBirthAspects
              << " of them by a body a degree or more from its place), " << repeatsRead << " of them read as news\n";
    EXPECT_GT(repeatsFound, 0);
    EXPECT_EQ(repeatsRead, 0);
}

// A contact lasts as long as the table beside the reading says: Mars turns
// retrograde on this Sun (5°30' Leo) in December 2024 and stays with it for
// weeks. Each entry of the Sun to Pluto gives the months its first stay
// begins and ends in, as the search found them, and says no usual stay that
// the dates contradict.
TEST_F(ClientReadings, AContactLastsAsTheTableSays)
{
    const Birth born{"Novak", "Eva", false, {1990, 7, 28, 18, 0}, -2.00, -14.25, 50.05};
    TBaseForm& natal = natalWindow(born);
    TBaseForm& reading = transitsYear(natal, TDT{2024, 10, 1, 0, 0});
    const auto& found = qobject_cast<TTransitsWindow*>(natal.ownedWindows().last())->TRANS;
    static const QRegularExpression usual(QStringLiteral("\\b(a day or two|a couple of days|two or three days|about a "
                                                         "week|a week or two|some three weeks|several weeks)\\b"));
    const QLocale english(QLocale::English);
    int checked = 0, marsOnSun = 0;
    for (const Entry& e : entriesOf(page(reading))) {
        for (const tTransitrec& t : found) {
            if (t.PLANET1 == 2 || !e.label.startsWith(DToC(t.DT, MainOptions->GetDateFormat()) + QLatin1Char(' '))
                || !e.label.endsWith(QStringLiteral("%1 of transiting %2 and your %3")
                                         .arg(LText->GetAspectName(aspectOfEntry(t.SORT)), LText->GetPlanetName(t.PLANET1),
                                              LText->GetPlanetName(t.PLANET2)),
                                     Qt::CaseInsensitive))
                continue;
            SCOPED_TRACE(e.label.toStdString());
            const QString text = e.text();
            // From the first pass's begin to the end of one of its passes
            // (a retrograde loop's are one stay).
            const QString from = english.standaloneMonthName(t.BEGINDT.MONTH);
            const bool ends = std::any_of(found.begin(), found.end(), [&](const tTransitrec& r) {
                return r.PLANET1 == t.PLANET1 && r.PLANET2 == t.PLANET2 && r.SORT == t.SORT
                    && QRegularExpression(QStringLiteral(" (to|in) (early |mid-|late )?") + english.standaloneMonthName(r.ENDDT.MONTH))
                           .match(text)
                           .hasMatch();
            });
            EXPECT_TRUE(QRegularExpression(QStringLiteral(" (from|in) (early |mid-|late )?") + from).match(text).hasMatch())
                << from.toStdString() << ": " << text.toStdString();
            EXPECT_TRUE(ends) << text.toStdString();
            const qint64 days = toQDate(t.BEGINDT).daysTo(toQDate(t.ENDDT));
            if (days > 21) {
                EXPECT_FALSE(usual.match(text).hasMatch()) << days << " days: " << text.toStdString();
            }
            marsOnSun += t.PLANET1 == 5 && t.PLANET2 == 1 && aspectOfEntry(t.SORT) == 1 && days > 21;
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
    EXPECT_EQ(marsOnSun, 1);
}

// A progressed contact is the period's event within about a year of exact,
// by the progressed body's own motion: its entry says whether it is applying
// or separating and when it is exact. The others are named at the end as
// approaching or fading, with their year; the table keeps every one.
TEST_F(ClientReadings, AProgressedContactIsReadByItsDistanceFromExact)
{
    const Birth born{"Lindqvist", "Maja", false, {1976, 9, 3, 22, 10}, -1.00, -18.04, 59.20};
    TBaseForm& natal = natalWindow(born);
    const TDT chosen{2027, 7, 1, 0, 0};
    TBaseForm& compared = pressed(openDated(natal, ChartType::Progression, WindowKind::Progression, chosen), "Compare2charts");
    const tChart& progressed = *compared.CHART;
    const tChart& birth = *compared.CHART2;
    // A year of life later (one day of the ephemeris), and a month later.
    tChart later, soon;
    for (auto [chart, dt] : {std::pair{&later, TDT{2028, 7, 1, 0, 0}}, std::pair{&soon, TDT{2027, 8, 1, 0, 0}}}) {
        chart->Assign(progressed);
        chart->DT = ProgressedMoment(birth.DT, dt);
        Compute.Calc_Chart(*chart);
    }
    const QString whole = page(compared);
    const QList<Entry> entries = entriesOf(whole);
    int events = 0, far = 0;
    for (const tAspectrec& a : static_cast<TAstroBaseWindow&>(compared).ASPECTS) {
        // The progressed Moon moves a degree a month, the slow ones keep
        // the birth chart's aspects; a contact of no worth has no text.
        if (a.PLANET1 == a.PLANET2 || a.PLANET1 == 2 || (a.PLANET1 > 5 && a.PLANET1 < 13) || std::fabs(a.WORTH) < 1.0)
            continue;
        const double angle = ASPECT_ANGLE[static_cast<size_t>(a.SORT)];
        auto orb = [&](const tChart& c) {
            return std::fabs(std::fabs(std::remainder(c.GetPlanetLG(a.PLANET1) - birth.GetPlanetLG(a.PLANET2), 360.0))
                             - std::fabs(angle));
        };
        const double motion = std::fabs(std::remainder(later.GetPlanetLG(a.PLANET1) - progressed.GetPlanetLG(a.PLANET1), 360.0));
        const double years = orb(progressed) / motion;
        const QString pair = QStringLiteral("%1 of progressed %2 and natal %3")
                                 .arg(LText->GetAspectName(a.SORT), LText->GetPlanetName(a.PLANET1), LText->GetPlanetName(a.PLANET2));
        SCOPED_TRACE(QStringLiteral("%1, %2 years from exact").arg(pair).arg(years, 0, 'f', 1).toStdString());
        const auto e = std::find_if(entries.begin(), entries.end(), [&](const Entry& x) {
            return x.label.compare(pair, Qt::CaseInsensitive) == 0;
        });
        if (years < 0.8) {
            ++events;
            ASSERT_NE(e, entries.end());
            const bool applying = orb(soon) < orb(progressed);
            EXPECT_TRUE(e->text().contains(QLatin1String(applying ? " is applying to " : " is separating from "))
                        || years < 0.1)
                << e->text().toStdString();
            EXPECT_TRUE(QRegularExpression(QStringLiteral(" exact (now, )?around ")).match(e->text()).hasMatch())
                << e->text().toStdString();
        } else if (years > 1.2) {
            ++far;
            EXPECT_EQ(e, entries.end()) << e->text().toStdString();
            const qsizetype named = whole.indexOf(pair, 0, Qt::CaseInsensitive);
            EXPECT_GE(named, 0);
            const QString before = whole.left(named);
            EXPECT_GT(std::max(before.lastIndexOf(QLatin1String("Approaching")), before.lastIndexOf(QLatin1String("Fading"))),
                      before.lastIndexOf(QLatin1String("<p>")) - 1);
        }
    }
    std::cout << "progression compared: " << events << " contacts within a year of exact, " << far << " further\n";
    EXPECT_GT(events, 0);
    EXPECT_GT(far, 0);
}

// A year of transits leads with the slow planets' contacts and their passes,
// then the Sun to Mars, then the Moon's round in one short block, each group
// in date order, while the table keeps the dates' order.
TEST_F(ClientReadings, AYearOfTransitsLeadsWithTheSlowPlanets)
{
    for (const Birth& b : kBirths) {
        SCOPED_TRACE(b.first);
        TBaseForm& natal = natalWindow(b);
        const QList<Entry> entries = entriesOf(page(transitsYear(natal)));
        ASSERT_GT(entries.size(), 30);
        auto group = [](const Entry& e) {
            for (int32_t body = 1; body <= 10; ++body)
                if (e.label.contains(QStringLiteral("transiting %1 and").arg(LText->GetPlanetName(body))))
                    return body == 2 ? 2 : body >= 6 ? 0 : 1;
            return -1;
        };
        int firstSlow = -1, firstMoon = -1;
        std::vector<int> groups;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            groups.push_back(group(entries[i]));
            if (groups.back() == 0 && firstSlow < 0)
                firstSlow = int(i);
            if (groups.back() == 2 && firstMoon < 0)
                firstMoon = int(i);
        }
        std::cout << b.first << ": " << entries.size() << " entries, the first slow planet at " << firstSlow + 1
                  << ", the first Moon contact at " << firstMoon + 1 << "\n";
        // A sign read with a contact is the one the mover stands in on its
        // date: the aspect point, not a point moved on by the orb. Only a
        // conjunction "comes back to" the point.
        const auto& found = qobject_cast<TTransitsWindow*>(natal.ownedWindows().last())->TRANS;
        for (const Entry& e : entries) {
            SCOPED_TRACE(e.label.toStdString());
            EXPECT_TRUE(!e.html.contains(QLatin1String(" comes back to your "))
                        || e.label.contains(QLatin1Char(' ') + LText->GetAspectName(1) + QStringLiteral(" of ")));
            for (const tTransitrec& t : found) {
                if (!e.label.startsWith(DToC(t.DT, MainOptions->GetDateFormat()) + QLatin1Char(' '))
                    || !e.label.contains(QStringLiteral("%1 of transiting %2 and your %3")
                                             .arg(LText->GetAspectName(aspectOfEntry(t.SORT)),
                                                  LText->GetPlanetName(t.PLANET1), LText->GetPlanetName(t.PLANET2)),
                                         Qt::CaseInsensitive))
                    continue;
                const QString sign = LText->GetSignName(Compute.Sign_Number(
                    std::fmod(natal.CHART->GetPlanetLG(t.PLANET2) + ASMA[static_cast<size_t>(t.SORT)] + 720.0, 360.0)));
                for (int32_t s = 1; s <= 12; ++s) {
                    const QRegularExpression named(QStringLiteral("\\b%1\\b").arg(LText->GetSignName(s)));
                    if (LText->GetSignName(s) != sign) {
                        EXPECT_FALSE(named.match(e.html).hasMatch()) << "reads " << LText->GetSignName(s).toStdString()
                                                                       << ", stands in " << sign.toStdString();
                    }
                }
            }
        }
        EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end())) << "groups out of order";
        EXPECT_EQ(firstSlow, 0);
        for (qsizetype i = firstMoon; i >= 0 && i < entries.size(); ++i) {
            EXPECT_FALSE(entries[i].html.contains(QLatin1String("comes back to your"))) << entries[i].label.toStdString();
            EXPECT_LE(sentencesOf(entries[i].text()).size(), 3) << entries[i].label.toStdString();
        }
    }
}

// A couple who share a surname are told apart by their first names, and the
// caption, the aspect table's columns and the reading's labels agree on who
// that is. A surname counts whole: "van Dyke" and "van Berg" are two.
TEST_F(ClientReadings, ACoupleSharingASurnameIsNamedByFirstNameEverywhere)
{
    struct Row {
        const char* name;
        const char* surname1;
        const char* first1;
        const char* surname2;
        const char* first2;
        const char* caption;  // after "Synastry: "
        const char* named1;   // in the column heading and the labels
        const char* named2;
    };
    const Row rows[] = {
        {"equal surnames", "Doe", "Jane", "Doe", "John", "Jane Doe, John Doe", "Jane", "John"},
        {"case and blanks", "Doe ", "Jane", " DOE", "John", "Jane Doe, John DOE", "Jane", "John"},
        {"a shared surname with a particle", "van Dyke", "Jane", "van Dyke", "John",
         "Jane van Dyke, John van Dyke", "Jane", "John"},
        {"the same particle, two surnames", "van Dyke", "Jane", "van Berg", "John", "van Dyke van Berg",
         "van Dyke", "van Berg"},
        {"two surnames", "Doe", "Jane", "Roe", "John", "Doe Roe", "Doe", "Roe"},
        {"a first name missing", "Doe", "Jane", "Doe", "", "Doe Doe", "Doe", "Doe"},
        {"the same first name", "Doe", "John", "Doe", "john", "Doe Doe", "Doe", "Doe"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TBaseForm& natal = natalWindow(kBirths[0], row.surname1, row.first1);
        tChart second;
        computed(second, kBirths[1], row.surname2, row.first2);
        OpenWindowKind(WindowKind::Compare2, {.owner = &natal, .pair = TChartParm{natal.CHART, &second}});
        TBaseForm& synastry = lastOwned(natal);
        EXPECT_EQ(synastry.windowTitle().toStdString(), "Synastry: " + std::string(row.caption));
        const QString whole = page(synastry);
        const QString named1 = QString::fromUtf8(row.named1), named2 = QString::fromUtf8(row.named2);
        EXPECT_TRUE(whole.contains(QStringLiteral("<table><tr><th colspan=2>%1</th>").arg(named1)));
        EXPECT_TRUE(whole.contains(QStringLiteral("</th><th colspan=2>%1</th><th>").arg(named2)));
        const QList<Entry> entries = entriesOf(whole);
        ASSERT_FALSE(entries.isEmpty());
        const auto named = [&](const Entry& e) {
            return e.label.contains(QStringLiteral(" of %1's ").arg(named1))
                && e.label.contains(QStringLiteral(" and %1's ").arg(named2));
        };
        const auto wrong = std::find_if_not(entries.begin(), entries.end(), named);
        EXPECT_TRUE(wrong == entries.end()) << wrong->label.toStdString();
    }
}

// A couple who share a surname are named by their first names; a contact met
// the other way round says who plays which part; every entry says what its
// two bodies do together and who does what; two slow planets carry the
// caveat that a generation shares them.
TEST_F(ClientReadings, SynastryNamesWhoDoesWhatToWhom)
{
    // John's chart saved, then Chart 2, Compare 2 charts from Jane's, and
    // John chosen in the list of stored charts.
    natalWindow(kBirths[1], "Doe", "John").item("FileSaveItem")->trigger();
    messages.shown.clear();  // "Chart saved!"
    TBaseForm& natal = natalWindow(kBirths[0], "Doe", "Jane");
    dialogs.onExec = [](QDialog& d) {
        if (!qobject_cast<TOpenChartDlg*>(&d))
            return 0;
        test::showActive(d);
        test::typeInto(d, "FindEd", QStringLiteral("Doe"));
        test::click(d, "OkBtn");
        return d.result();
    };
    TBaseForm& synastry = pressed(natal, "Compare2Item");
    ASSERT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
    ASSERT_EQ(synastry.CHART2->FIRSTNAME, QStringLiteral("John"));
    EXPECT_EQ(synastry.windowTitle(), QStringLiteral("Synastry: Jane Doe, John Doe"));
    // The aspect table's columns too: "Doe | Aspect | Doe" told them apart by nothing.
    const QString whole = page(synastry);
    EXPECT_TRUE(whole.contains(QLatin1String("<th colspan=2>Jane</th>")) && whole.contains(QLatin1String("<th colspan=2>John</th>")))
        << whole.left(whole.indexOf(QLatin1String("</tr>"), whole.indexOf(QLatin1String("<th colspan=2>")))).toStdString();
    const QList<Entry> entries = entriesOf(whole);
    ASSERT_GT(entries.size(), 10);
    static const QRegularExpression other(QStringLiteral("here (Jane|John) is the [\\w ]+ person and (Jane|John) the"));
    static const QRegularExpression pairOf(QStringLiteral(" of \\w+'s (.+) and \\w+'s (.+)$"));
    // Each part goes by the person's name: "Jane restrains John", not "the
    // Saturn person restrains the other".
    static const QRegularExpression part(QStringLiteral(
        "\\b[Tt]he (Sun|Moon|Mercury|Venus|Mars|Jupiter|Saturn|Uranus|Neptune|Pluto|Lilith|lunar node|Ascendant|"
        "Midheaven) person\\b|(?<!in )\\bthe other\\b(?!'s| way)"));
    static const QRegularExpression otherWay(QStringLiteral("[^.]* the other way round: [^.]*\\."));
    int reversed = 0, generational = 0, named = 0;
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.label.toStdString());
        const QString own = QString(e.text()).remove(otherWay);
        EXPECT_FALSE(part.match(own).hasMatch()) << own.toStdString();
        named += own.contains(QLatin1String("Jane")) && own.contains(QLatin1String("John"));
        EXPECT_TRUE(e.label.contains(QLatin1String("Jane's")) && e.label.contains(QLatin1String("John's")));
        EXPECT_FALSE(e.html.contains(QLatin1String("from the other side")));
        if (e.html.contains(QLatin1String("the other way round"))) {
            ++reversed;
            EXPECT_TRUE(other.match(e.html).hasMatch()) << e.html.toStdString();
        }
        const auto bodies = pairOf.match(e.label);
        const QSet<QString> slow{QStringLiteral("Uranus"), QStringLiteral("Neptune"), QStringLiteral("Pluto")};
        const bool slowPair = slow.contains(bodies.captured(1)) && slow.contains(bodies.captured(2));
        if (slowPair) {
            ++generational;
            EXPECT_TRUE(e.text().contains(QLatin1String("generation"))) << e.text().toStdString();
        }
    }
    const FrameFigures f(entries, FrameMask(analysisFile(), section(AM_SYNASTRY)));
    std::cout << "synastry: " << f.entries << " entries, " << f.percent(f.framesOnly)
              << "% say nothing of their pair, the most common frame in " << f.percent(f.mostCommon) << "%; "
              << reversed << " met the other way round, " << generational << " generational\n";
    EXPECT_LE(f.percent(f.framesOnly), 10) << f.frameOnlyExample.toStdString();
    EXPECT_GT(reversed, 0);
    EXPECT_GT(named * 2, f.entries) << named << " of " << f.entries << " entries name both";
}

// Between two people every contact says what the two do to each other: a
// planet on the other's Ascendant or Midheaven how one meets the other, or
// what one does to the other's aims and standing. No sentence is borrowed
// from the transit or progression written for a planet crossing one's own
// chart ("Openings for your career", "A refreshing change, a new person or
// an unusual event lifts the mood").
TEST_F(ClientReadings, SynastryReadsNoSentenceOfTheTransits)
{
    // The sentences of each section's rows on an angle, by pair (either
    // order) and aspect.
    using Key = std::tuple<int32_t, int32_t, int32_t>;
    const auto sentences = [&](std::initializer_list<AnalysisModule> modules) {
        std::map<Key, QSet<QString>> found;
        for (const AnalysisModule m : modules) {
            test::StoredRows r(analysisFile(),
                               QStringLiteral("select PLANET1, PLANET2, ASPECT, TEXT from ANALYSIS where LANGUAGE = 1 "
                                              "and SECTION = ? and TYP = 3"),
                               {section(m)});
            while (r.next()) {
                const int32_t p = r.value(0).toInt(), q = r.value(1).toInt();
                QSet<QString>& s = found[{std::min(p, q), std::max(p, q), r.value(2).toInt()}];
                for (const QString& sentence : sentencesOf(HtmlToText(r.value(3).toString()).simplified()))
                    s.insert(sentence);
            }
        }
        return found;
    };
    const auto synastry = sentences({AM_SYNASTRY});
    // A progressed angle moves too: the Ascendant on the Midheaven.
    const auto ownChart = sentences({AM_TRANSITS, AM_COMPAREPROG});
    const std::vector<int32_t> bodies = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 22};
    int pairs = 0, borrowing = 0;
    for (size_t i = 0; i < bodies.size(); ++i)
        for (size_t j = i + 1; j < bodies.size(); ++j)
            for (const int32_t a : {1, 4, 3}) {  // conjunction, trine, square
                const int32_t p = bodies[i], q = bodies[j];
                SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                                 .arg(LText->GetPlanetName(p), LText->GetAspectName(a), LText->GetPlanetName(q))
                                 .toStdString());
                const Key key{p, q, a};
                ASSERT_TRUE(synastry.count(key) && ownChart.count(key));
                const QSet<QString> shared = QSet<QString>(synastry.at(key)).intersect(ownChart.at(key));
                ++pairs;
                borrowing += !shared.isEmpty();
                EXPECT_TRUE(shared.isEmpty()) << shared.values().join(QLatin1Char(' ')).toStdString();
            }
    std::cout << "synastry: " << borrowing << " of " << pairs << " contacts borrow a sentence of the transits\n";
}

// A period reads what has changed. A progressed planet within a degree of
// its place at birth is not the period's theme, nor is a slow one still in
// its birth sign, nor an aspect of two unmoved ones;
// nothing contradicts itself ("most visible behind the scenes", "especially
// when young" to someone of 41, a wide conjunction as "one voice"); four or
// more planets in one sign are named once as a stellium, and no clause of
// their texts comes back.
TEST_F(ClientReadings, PeriodReadingsReadWhatTheChartChanged)
{
    static const QRegularExpression contradiction(
        QStringLiteral("most visible behind|especially when young|one voice|act as one|hard to tell apart|"
                       "chapter of your life"));
    static const QRegularExpression paragraph(QStringLiteral("<p>([^<]*)</p>"));
    static const QRegularExpression slowBody(QStringLiteral("\\b(Saturn|Uranus|Neptune|Pluto)\\b"));
    int unchangedRead = 0, stelliums = 0;
    for (const Birth& b : kBirths) {
        SCOPED_TRACE(b.first);
        TBaseForm& natal = natalWindow(b);
        std::vector<TBaseForm*> periods;
        for (const TDT& dt : {TDT{static_cast<uint16_t>(b.dt.YEAR + 2), 6, 1, 0, 0}, TDT{2003, 3, 1, 0, 0},
                              TDT{2026, 6, 1, 0, 0}})
            periods.push_back(&openDated(natal, ChartType::Progression, WindowKind::Progression, dt));
        periods.push_back(&sunReturn(natal, 2026 - b.dt.YEAR));
        periods.push_back(&openDated(natal, ChartType::LunarReturn, WindowKind::MoonReturn, TDT{2026, 6, 1, 0, 0}));
        for (TBaseForm* w : periods) {
            const QString reading = page(*w);
            EXPECT_FALSE(contradiction.match(reading).hasMatch()) << contradiction.match(reading).captured().toStdString();
            if (w->CHART->CHARTTYPE == ChartType::Progression) {
                for (int32_t body = 1; body <= 12; ++body) {
                    const double moved = std::remainder(w->CHART->GetPlanetLG(body) - w->CHART2->GetPlanetLG(body), 360.0);
                    // Jupiter to the node move a few degrees in a life: in the sign
                    // they had at birth they are the birth chart's, whatever the degree.
                    const bool birthSign = body >= 6 && Compute.Sign_Number(w->CHART->GetPlanetLG(body))
                        == Compute.Sign_Number(w->CHART2->GetPlanetLG(body));
                    if (std::fabs(moved) >= 1.0 && !birthSign)
                        continue;
                    const QString where = std::fabs(moved) < 1.0
                        ? QString()
                        : LText->GetSignName(Compute.Sign_Number(w->CHART->GetPlanetLG(body)));
                    const QRegularExpression placed(QStringLiteral("\\b%1 in %2").arg(LText->GetPlanetName(body), where),
                                                    QRegularExpression::CaseInsensitiveOption);
                    for (auto m = paragraph.globalMatch(reading); m.hasNext();)
                        if (placed.match(m.next().captured(1)).hasMatch())
                            ++unchangedRead;
                }
            }
            // The signs: a stellium is named once, and no run of six words
            // stands in more than two of their sentences (a sign's phrases
            // stood in three and four).
            const qsizetype from = reading.indexOf(QLatin1String("<h2>The planets in the signs</h2>"));
            const QString signs = from < 0 ? QString() : reading.mid(from, reading.indexOf(QLatin1String("<h2>"), from + 4) - from);
            stelliums += signs.count(QLatin1String("stellium"));
            QMap<QString, int> runs;
            for (const QString& sentence : sentencesOf(HtmlToText(signs).simplified())) {
                const QStringList w6 = wordsOf(sentence);
                QSet<QString> own;
                for (qsizetype i = 0; i + 6 <= w6.size(); ++i)
                    own.insert(w6.mid(i, 6).join(QLatin1Char(' ')));
                for (const QString& run : own)
                    ++runs[run];
            }
            for (auto it = runs.cbegin(); it != runs.cend(); ++it)
                EXPECT_LE(it.value(), 2) << "\"" << it.key().toStdString() << "\" in " << w->windowTitle().toStdString();
            // Saturn to Pluto meet for a year and more: an aspect among them is
            // the background of the years, not news of this period.
            const qsizetype aspects = reading.indexOf(QLatin1String("<h2>The aspects</h2>"));
            const QString section = aspects < 0 ? QString() : reading.mid(aspects, reading.indexOf(QLatin1String("<h2>"), aspects + 4) - aspects);
            for (auto m = paragraph.globalMatch(section); m.hasNext();) {
                const QString text = m.next().captured(1);
                const QString opening = text.left(text.indexOf(QLatin1Char('.')));
                QSet<QString> slow;
                for (auto n = slowBody.globalMatch(opening); n.hasNext();)
                    slow.insert(n.next().captured());
                if (slow.size() == 2) {
                    EXPECT_TRUE(text.contains(QLatin1String("both move slowly")))
                        << text.toStdString() << " in " << w->windowTitle().toStdString();
                }
            }
        }
    }
    std::cout << "period readings: " << unchangedRead << " paragraphs read a planet that has not moved, "
              << stelliums << " stelliums named\n";
    EXPECT_EQ(unchangedRead, 0);
    EXPECT_GT(stelliums, 0);
}

// Labels and paragraphs read as sentences: a common noun keeps its small
// letter inside a label ("your lunar node"), every paragraph starts with a
// capital, and the windows call a return what the labels and the help call
// it.
TEST_F(ClientReadings, LabelsAndParagraphsReadAsSentences)
{
    static const QRegularExpression lowerStart(QStringLiteral("<p>[a-z]"));
    TBaseForm& natal = natalWindow(kBirths[2]);
    TBaseForm& transits = transitsYear(natal);
    TBaseForm& solar = sunReturn(natal, 2026 - kBirths[2].dt.YEAR);
    TBaseForm& lunar = openDated(natal, ChartType::LunarReturn, WindowKind::MoonReturn, TDT{2026, 6, 1, 0, 0});
    EXPECT_TRUE(solar.windowTitle().startsWith(QLatin1String("Solar return: "))) << solar.windowTitle().toStdString();
    EXPECT_TRUE(lunar.windowTitle().startsWith(QLatin1String("Lunar return: "))) << lunar.windowTitle().toStdString();
    const std::vector<TBaseForm*> windows = {
        &transits, &pressed(solar, "Compare2charts"), &pressed(lunar, "Compare2charts"),
        &pressed(openDated(natal, ChartType::Progression, WindowKind::Progression, TDT{2003, 3, 1, 0, 0}),
                 "Compare2charts")};
    int nodeLabels = 0;
    for (TBaseForm* w : windows) {
        SCOPED_TRACE(w->windowTitle().toStdString());
        const QString reading = page(*w);
        EXPECT_FALSE(lowerStart.match(reading).hasMatch()) << lowerStart.match(reading).captured().toStdString();
        for (const Entry& e : entriesOf(reading)) {
            nodeLabels += e.label.contains(QLatin1String("lunar node"));
            EXPECT_FALSE(e.label.contains(QLatin1String("Lunar node"))) << e.label.toStdString();
        }
    }
    EXPECT_GT(nodeLabels, 0);
}

}  // namespace
}  // namespace selvanta
