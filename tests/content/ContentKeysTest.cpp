// The interpretation texts, life-area values, fixed stars and help pages as the
// set-up puts them into the data files, checked against the lookups that use them.
#include "ContentData.h"
#include "GeneratedCharts.h"

#include "calc/Calc2.h"
#include "interpretation/Analysis.h"
#include "interpretation/AnalysisLookup.h"
#include "interpretation/ComputedAspects.h"
#include "interpretation/LanguageNames.h"
#include "interpretation/Values.h"
#include "interpretation/ValuesLookup.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/Numeric.h"
#include "storage/Data.h"
#include "support/TestDocRoot.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace selvanta;
using namespace selvanta::test;

namespace {

// Default sections of the analysis modules.
constexpr int kNatal = 0, kMoment = 1, kSynastry = 2, kProgressed = 4, kSolar = 5, kLunar = 6;

const ContentData& content() { return shippedContent(); }

std::vector<int> objects(const std::function<bool(const PlanetRow&)>& keep)
{
    std::vector<int> out;
    for (const PlanetRow& p : content().planets)
        if (keep(p))
            out.push_back(p.num);
    return out;
}

bool isCusp(int n) { return n >= 13 && n <= 24; }

std::vector<ContentKey> headings(int section, std::initializer_list<int> kinds)
{
    std::vector<ContentKey> keys;
    for (int t : kinds)
        keys.push_back({section, t, 0, 0, 0});
    return keys;
}

void addGrid(std::vector<ContentKey>& keys, int section, int typ, const std::vector<int>& firsts)
{
    for (int p : firsts)
        for (int x = 1; x <= 12; ++x)
            keys.push_back({section, typ, p, x, 0});
}

void addAspects(std::vector<ContentKey>& keys, int section, int p, int q)
{
    for (int a = 1; a <= 5; ++a)
        keys.push_back({section, 3, p, q, a});
}

QString describe(const ContentKey& k)
{
    const auto [s, t, p1, p2, a] = k;
    return QStringLiteral("(%1,%2,%3,%4,%5)").arg(s).arg(t).arg(p1).arg(p2).arg(a);
}

// The natal-module lookups for a computed chart, in the order of the whole-chart
// interpretation; an aspect key holds its fallback as a second choice.
struct NatalLookup {
    ContentKey key;
    ContentKey fallback;
};

int signOf(double lon)
{
    int32_t sign = 0;
    double inSign = 0.0;
    Compute.Convert_Sign(lon, sign, inSign, 2);
    return sign;
}

std::vector<NatalLookup> natalLookups(const tChart& chart)
{
    std::vector<NatalLookup> out;
    auto one = [&](int typ, int p1, int p2) { out.push_back({{kNatal, typ, p1, p2, 0}, {}}); };
    one(0, 0, 0);
    one(1, 0, 0);
    for (const auto& item : chart.LIST)
        if (!isCusp(item->NUM) && item->SHOWPLANET && chart.GetPlanetLG(item->NUM) >= 0.0)
            one(1, item->NUM, signOf(chart.GetPlanetLG(item->NUM)));
    one(5, 0, 0);
    one(5, signOf(chart.GetPlanetLG(1)), signOf(chart.GetPlanetLG(13)));
    one(2, 0, 0);
    for (const auto& item : chart.LIST)
        if (!isCusp(item->NUM) && item->SHOWPLANET && item->GetInHouse(ChartOptions::current()) > 0)
            one(2, item->NUM, item->GetInHouse(ChartOptions::current()));
    one(4, 0, 0);
    for (int h = 1; h <= 12; ++h)
        one(4, h, signOf(chart.GetHouseLG(h)));
    one(3, 0, 0);
    // Aspects by falling rounded worth, list order within one worth.
    tAspectsCollection list = ComputedAspects().Aspects(chart);
    std::stable_sort(list.begin(), list.end(), [](const tAspectrec& a, const tAspectrec& b) {
        return std::abs(roundEven(a.WORTH)) > std::abs(roundEven(b.WORTH));
    });
    for (const tAspectrec& r : list) {
        const int w = std::abs(roundEven(r.WORTH));
        if (w < 1 || w > 800)
            continue;
        const int p1 = std::min(r.PLANET1, r.PLANET2), p2 = std::max(r.PLANET1, r.PLANET2);
        out.push_back({{kNatal, 3, p1, p2, r.SORT}, {kNatal, 3, p1, p2, r.WORTH > 0 ? 1 : 5}});
    }
    return out;
}

struct ChartCase {
    const char* name;
    TDT dt;
    double zone, lg, lt;  // hours.minutes west positive; degrees.minutes west and north positive
};

const ChartCase kCharts[] = {
    {"Amsterdam 1990", TDT{1990, 6, 15, 14, 30}, -2.00, -4.53, 52.22},
    {"New York 1975", TDT{1975, 11, 3, 8, 10}, 5.00, 73.59, 40.43},
    {"Tokyo 2003", TDT{2003, 2, 20, 22, 45}, -9.00, -139.45, 35.41},
};

}  // namespace

// Every key that the default analysis modules can look up has a text: the
// natal module's objects in signs and houses, cusps, Sun with Ascendant,
// descriptions and aspects; the moment module's moving bodies to every natal
// object (transits, day comparisons); every object of a progression or a
// return to every natal one; the synastry module's pairs. The value search's
// keys have scores.
TEST(ContentKeys, DefaultModulesFindARowForEveryKey)
{
    const auto shown = objects([](const PlanetRow& p) { return p.visible && !isCusp(p.num); });
    const auto aspecting = objects([](const PlanetRow& p) { return p.visible && p.aspects; });
    const auto described = objects([](const PlanetRow& p) { return p.num <= 49; });
    const auto scored = objects([](const PlanetRow& p) { return p.num < 12 || (p.num > 24 && (p.num < 36 || p.num > 48)); });
    const std::vector<int> moving = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ASSERT_FALSE(shown.empty());
    ASSERT_GE(aspecting.size(), 10u);

    auto natalAspects = [&](int section, std::vector<ContentKey>& keys) {
        for (size_t i = 0; i < aspecting.size(); ++i)
            for (size_t j = i + 1; j < aspecting.size(); ++j)
                if (!(aspecting[i] >= 12 && aspecting[j] >= 12 && aspecting[i] <= 24 && aspecting[j] <= 24))
                    addAspects(keys, section, aspecting[i], aspecting[j]);
    };
    struct Case {
        const char* name;
        bool values;  // VAL rather than ANALYSIS
        std::function<std::vector<ContentKey>()> keys;
    };
    const Case cases[] = {
        {"natal headings", false, [] { return headings(kNatal, {0, 1, 2, 3, 4, 5}); }},
        {"natal objects in signs and houses", false, [&] {
             std::vector<ContentKey> k;
             addGrid(k, kNatal, 1, shown);
             addGrid(k, kNatal, 2, shown);
             return k;
         }},
        {"natal cusps and Sun with Ascendant", false, [] {
             std::vector<ContentKey> k;
             addGrid(k, kNatal, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
             addGrid(k, kNatal, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
             return k;
         }},
        {"natal descriptions", false, [&] {
             std::vector<ContentKey> k;
             for (int p : described)
                 k.push_back({kNatal, 6, p, 0, 0});
             return k;
         }},
        {"natal aspects", false, [&] {
             std::vector<ContentKey> k;
             natalAspects(kNatal, k);
             return k;
         }},
        {"moment: moving bodies in signs and houses, aspects to natal objects", false, [&] {
             std::vector<ContentKey> k = headings(kMoment, {3});
             addGrid(k, kMoment, 1, moving);
             addGrid(k, kMoment, 2, moving);
             for (int p : aspecting)
                 for (int q : aspecting)
                     if (!isCusp(p))  // the angles of the sky do not move in a transit
                         addAspects(k, kMoment, p, q);
             return k;
         }},
        {"progressions and returns compared: every derived object to every natal one", false, [&] {
             std::vector<ContentKey> k;
             for (int section : {kProgressed, kSolar, kLunar}) {
                 for (const ContentKey& h : headings(section, {3}))
                     k.push_back(h);
                 for (int p : aspecting)
                     for (int q : aspecting)
                         addAspects(k, section, p, q);
             }
             return k;
         }},
        {"synastry aspects", false, [&] {
             std::vector<ContentKey> k = headings(kSynastry, {3});
             for (size_t i = 0; i < aspecting.size(); ++i)
                 for (size_t j = i; j < aspecting.size(); ++j)
                     addAspects(k, kSynastry, aspecting[i], aspecting[j]);
             return k;
         }},
        {"values of a chart", true, [&] {
             std::vector<ContentKey> k;
             for (int section : {0, 1}) {
                 addGrid(k, section, 1, scored);
                 addGrid(k, section, 2, scored);
                 addGrid(k, section, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
                 addGrid(k, section, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
                 natalAspects(section, k);
             }
             return k;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList missing;
        for (const ContentKey& k : c.keys()) {
            const bool found = c.values ? content().values.contains(k) : !content().texts.value(k).trimmed().isEmpty();
            if (!found)
                missing << describe(k);
        }
        EXPECT_TRUE(missing.isEmpty()) << missing.size() << " missing, first: "
                                       << missing.mid(0, 12).join(QLatin1Char(' ')).toStdString();
    }
}

// Placeholder groups must close and mean something: an unclosed group eats
// the rest of the text, and a group without "|" vanishes for a woman. No two
// keys of a section share a text.
TEST(ContentKeys, TextsAreWellFormed)
{
    QMap<std::pair<int, QString>, ContentKey> seen;
    static const QRegularExpression group(QStringLiteral("\\[([^\\[\\]]*)\\]"));
    static const QRegularExpression field(QStringLiteral("^\\$(?:[BDFNST]|PS\\d+|HS(?:[1-9]|1[0-2]))$"));
    for (auto it = content().texts.cbegin(); it != content().texts.cend(); ++it) {
        const QString& t = it.value();
        SCOPED_TRACE(describe(it.key()).toStdString());
        EXPECT_LE(t.size(), 8100);
        EXPECT_EQ(t.count(QLatin1Char('[')), t.count(QLatin1Char(']')));
        EXPECT_EQ(t.count(QLatin1String("<p>")), t.count(QLatin1String("</p>")));
        for (auto m = group.globalMatch(t); m.hasNext();) {
            const QString g = m.next().captured(1);
            EXPECT_TRUE(field.match(g).hasMatch() || g.contains(QLatin1Char('|'))) << g.toStdString();
        }
        const std::pair<int, QString> sectionText{std::get<0>(it.key()), t};
        EXPECT_FALSE(seen.contains(sectionText)) << "same text as " << describe(seen.value(sectionText)).toStdString();
        seen.insert(sectionText, it.key());
    }
}

// A computed chart on generated files, as the program builds it.
class ComputedChart {
public:
    explicit ComputedChart(const ChartCase& c)
    {
        data_.SetDatabaseFolder(root_.dbDir());
        previous_ = Data;
        Data = &data_;
        chart = std::make_unique<tChart>(data_);
        chart->DT = c.dt;
        chart->ADJUST = c.zone;
        chart->LG = c.lg;
        chart->LT = c.lt;
        Compute.Calc_Chart(*chart);
    }
    ~ComputedChart()
    {
        chart.reset();
        Data = previous_;
    }
    ComputedChart(const ComputedChart&) = delete;
    ComputedChart& operator=(const ComputedChart&) = delete;

    TData& data() { return data_; }
    std::unique_ptr<tChart> chart;

private:
    TestDocRoot root_;
    TData data_;
    TData* previous_ = nullptr;
};

// The whole-chart interpretation of computed charts holds, in the order of
// its lookups, a text for every object in its sign and house, every cusp,
// the Sun with the Ascendant and every aspect it selects (at least through
// the fallback of the pair).
TEST(ContentKeys, NatalPageOfComputedChartsHoldsEveryTextInOrder)
{
    const EnglishNames names;
    const ComputedAspects aspects;
    for (const ChartCase& c : kCharts) {
        SCOPED_TRACE(c.name);
        ComputedChart computed(c);
        AnalysisLookupOf<TData> lookup(computed.data());
        const AnalysisEnv env{lookup, names, aspects, 1, 0};
        const QString page = tAnalysis(*computed.chart, kNatal, env).ChartAll();

        qsizetype at = 0;
        int aspectTexts = 0;
        for (const NatalLookup& l : natalLookups(*computed.chart)) {
            const bool own = content().texts.contains(l.key);
            const QString text = content().texts.value(own ? l.key : l.fallback);
            ASSERT_FALSE(text.isEmpty()) << "no row for " << describe(l.key).toStdString();
            // Up to the first placeholder, the text stands in the page as stored.
            const QString fixed = text.left(text.indexOf(QLatin1Char('[')));
            const qsizetype found = page.indexOf(fixed, at);
            ASSERT_GE(found, 0) << describe(l.key).toStdString() << " missing or out of order";
            at = found + 1;
            aspectTexts += std::get<1>(l.key) == 3 && std::get<2>(l.key) > 0;
        }
        EXPECT_GT(aspectTexts, 5);
        EXPECT_FALSE(page.contains(QLatin1String("[$"))) << "placeholders are resolved";
    }
}

// The life-area totals of computed charts are not all zero and differ from
// chart to chart.
TEST(ContentKeys, LifeAreaTotalsOfComputedChartsDiffer)
{
    const ComputedAspects aspects;
    std::vector<std::pair<tValueRec, tValueRec>> totals;
    for (const ChartCase& c : kCharts) {
        SCOPED_TRACE(c.name);
        ComputedChart computed(c);
        ValuesLookupOf<TData> lookup(computed.data());
        tValueRec plus, minus;
        tValues(computed.chart.get(), kNatal, lookup, aspects).Totals(plus, minus);
        bool plusAny = false, minusAny = false;
        for (int j = 1; j <= 8; ++j) {
            plusAny = plusAny || plus.GetVals(j) != 0;
            minusAny = minusAny || minus.GetVals(j) != 0;
        }
        EXPECT_TRUE(plusAny);
        EXPECT_TRUE(minusAny);
        totals.push_back({plus, minus});
    }
    for (size_t i = 0; i < totals.size(); ++i)
        for (size_t j = i + 1; j < totals.size(); ++j)
            EXPECT_FALSE(totals[i] == totals[j]) << kCharts[i].name << " and " << kCharts[j].name;
}

// Published tropical positions for 2000 (degrees and minutes in the sign),
// against the catalogue's stored J2000 ecliptic longitudes.
TEST(ContentKeys, FixedStarsStandWhereTheTablesPutThem)
{
    struct Star {
        const char* name;
        int sign, deg, min;
    };
    const Star published[] = {
        {"Algol", 2, 26, 10}, {"Aldebaran", 3, 9, 47}, {"Sirius", 4, 14, 5}, {"Regulus", 5, 29, 50},
        {"Spica", 7, 23, 50}, {"Antares", 9, 9, 46}, {"Vega", 10, 15, 19}, {"Fomalhaut", 12, 3, 52},
    };
    QMap<QString, QVariantList> byName;
    int stars = 0;
    QSet<int> nums;
    for (const QVariantList& r : content().stars) {
        byName.insert(r[0].toString(), r);
        EXPECT_GE(r[1].toInt(), 100) << r[0].toString().toStdString();
        nums.insert(r[1].toInt());
        if (r[2].toInt() == 2) {
            ++stars;
            EXPECT_TRUE(r[6].toDouble() >= 0.0 && r[6].toDouble() < 360.0);
            EXPECT_LT(std::abs(r[7].toDouble()), 90.0);
            EXPECT_TRUE(r[8].toDouble() > -1.5 && r[8].toDouble() < 3.5);
        } else {
            EXPECT_EQ(r[2].toInt(), 1) << "an Arabic part";
            for (int j : {3, 4, 5})
                EXPECT_TRUE(r[j].toInt() >= 1 && r[j].toInt() <= 24) << r[0].toString().toStdString();
        }
    }
    EXPECT_GE(stars, 30);
    EXPECT_EQ(nums.size(), content().stars.size()) << "numbers are unique";
    for (const Star& s : published) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(byName.contains(QLatin1String(s.name)));
        const double expected = (s.sign - 1) * 30.0 + s.deg + s.min / 60.0;
        EXPECT_NEAR(byName[QLatin1String(s.name)][6].toDouble(), expected, 1.0 / 60.0);
    }
}

// Every help context the program sets has a page, and every link of a page
// leads to a page.
TEST(ContentKeys, HelpPagesCoverEveryContextAndTheirLinksResolve)
{
    QSet<int> contexts = {0,    101,  102,  106,  107,  108,  110,  131,  301,  302,  303,  304,  306,  307,
                          308,  309,  310,  401,  402,  403,  404,  501,  502,  503,  504,  506,  507,  508,
                          509,  511,  512,  521,  601,  620,  903,  904,  905,  1081, 1082, 1083, 1084, 1085,
                          1087, 1088, 3011, 3015, 3016, 3081, 5011, 5012, 5031, 6010, 6012, 6014, 6015, 6111};
    // setHelpContext(404), HelpContext = 601, kHelpContext{6015} and the like.
    static const QRegularExpression set(QStringLiteral("[Hh]elp[Cc]ontext\\w*\\s*(?:=|\\(|\\{)\\s*(\\d+)"));
    QDirIterator it(QStringLiteral(SELVANTA_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (auto m = set.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();)
            contexts.insert(m.next().captured(1).toInt());
    }
    for (int n : contexts)
        EXPECT_FALSE(content().help.value(n).isEmpty()) << "no English help page " << n;

    static const QRegularExpression link(QStringLiteral("href=\"#?(\\d+)\""));
    for (auto page = content().help.cbegin(); page != content().help.cend(); ++page) {
        int links = 0;
        for (auto m = link.globalMatch(page.value()); m.hasNext(); ++links) {
            const int target = m.next().captured(1).toInt();
            EXPECT_TRUE(content().help.contains(target)) << "page " << page.key() << " links to " << target;
        }
        EXPECT_GT(links, 0) << "page " << page.key() << " leads nowhere";
    }
}
