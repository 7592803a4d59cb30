// Interpretation texts checked for what a practising astrologer would notice:
// a text that names another aspect than the one it stands for, a direction
// that the lookup's key order loses, and slips of the traditional rules.
#include "ContentData.h"
#include "GeneratedCharts.h"

#include "interpretation/HtmlText.h"
#include "interpretation/LanguageNames.h"
#include "interpretation/Placeholders.h"
#include "support/TestDocRoot.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <vector>

using namespace selvanta;
using namespace selvanta::test;

namespace {

constexpr int kNatal = 0, kMoment = 1, kSynastry = 2, kPeriod = 3, kProgressed = 4, kSolar = 5, kLunar = 6;

const ContentData& content() { return shippedContent(); }

QString describe(const ContentKey& k)
{
    const auto [s, t, p1, p2, a] = k;
    return QStringLiteral("(%1,%2,%3,%4,%5)").arg(s).arg(t).arg(p1).arg(p2).arg(a);
}

// The words that name aspect 1..12 in a text.
const QRegularExpression& aspectWords(int a)
{
    static const std::vector<QRegularExpression> words = [] {
        std::vector<QRegularExpression> w;
        for (const char* p : {"conjunctions?|conjunct|joins?", "sextiles?", "squares?", "trines?", "oppositions?|opposes",
                              "semi-?sextiles?", "semi-?squares?", "quintiles?", "sesqui-?quadrates?", "quincunx(es)?",
                              "bi-?quintiles?", "septiles?"})
            w.emplace_back(QStringLiteral("\\b(%1)\\b").arg(QLatin1String(p)), QRegularExpression::CaseInsensitiveOption);
        return w;
    }();
    return words[a - 1];
}

}  // namespace

// The search finds aspects 1 to 12; each has rows of its own in the natal,
// moment and synastry sections wherever the pair has rows, and a text names
// no aspect but its own. Rows 1 and 5 are also what any other aspect falls
// back on, so they name none at all.
TEST(TextFaults, EachAspectRowNamesOnlyItsOwnAspect)
{
    QStringList missing, wrong;
    for (auto it = content().texts.cbegin(); it != content().texts.cend(); ++it) {
        const auto [s, t, p1, p2, a] = it.key();
        if (t != 3 || a == 0 || s > kLunar)
            continue;
        if (a == 1)
            for (int other = 2; other <= 12; ++other)
                if (!content().texts.contains({s, t, p1, p2, other}))
                    missing << describe({s, t, p1, p2, other});
        for (int named = 1; named <= 12; ++named) {
            const bool fallback = a == 1 || a == 5;
            if ((fallback || named != a) && aspectWords(named).match(it.value()).hasMatch())
                wrong << describe(it.key()) + QStringLiteral(" names aspect %1").arg(named);
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " missing, first: " << missing.mid(0, 6).join(' ').toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " wrong, first: " << wrong.mid(0, 6).join('\n').toStdString();
}

// A contact text is keyed moving body first and says how long the contact
// lasts, which follows the moving body: hours for the Moon, days for the Sun
// to Mars, weeks for Jupiter and Saturn, months with their passes for Uranus
// to Pluto; months for the progressed Moon, years for the other progressed
// bodies; the year of a solar return, the month of a lunar one (its slow
// planets: the months around it). A hard contact is never offered as a
// resource. The natal section's title calls no chart a birth chart.
TEST(TextFaults, ContactTextsLastAsLongAsTheirMoverStays)
{
    struct Row {
        const char* name;
        int section;
        std::vector<int> movers;
        const char* lasts;
    };
    const std::vector<int> fast = {1, 3, 4, 5, 13, 22}, slow = {6, 7, 8, 9, 10};
    const Row rows[] = {
        {"transiting Moon", kMoment, {2}, "\\bhours\\b"},
        {"transiting Sun to Mars", kMoment, {1, 3, 4, 5}, "\\b(days?|a week)\\b"},
        {"transiting Jupiter and Saturn", kMoment, {6, 7}, "\\bweeks\\b.*\\b(pass|times)\\b"},
        {"transiting Uranus to Pluto", kMoment, {8, 9, 10}, "\\bmonths\\b.*\\bpass"},
        {"progressed Moon", kProgressed, {2}, "\\bmonths\\b"},
        {"progressed Sun to Venus and the angles", kProgressed, {1, 3, 4, 13, 22}, "\\btwo years\\b"},
        {"progressed Mars to the node", kProgressed, {5, 6, 7, 8, 9, 10, 11, 12}, "\\b(several|many) years\\b"},
        {"solar return", kSolar, fast, "\\byear\\b.*\\bbirthday\\b"},
        {"solar return, slow planets", kSolar, slow, "\\bmuch of the year\\b"},
        {"lunar return", kLunar, fast, "\\bmonth\\b"},
        {"lunar return, slow planets", kLunar, slow, "\\bthe months around\\b"},
    };
    static const QRegularExpression resource(
        QStringLiteral("\\b(within easier reach|draw on|at hand when|come to you more readily)\\b"));
    QStringList faults;
    for (const Row& r : rows) {
        const QRegularExpression lasts(QString::fromLatin1(r.lasts), QRegularExpression::CaseInsensitiveOption);
        int read = 0;
        for (int p : r.movers)
            for (int q : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 22})
                for (int a = 1; a <= 12; ++a) {
                    if (p == q)
                        continue;
                    const ContentKey key{r.section, 3, p, q, a};
                    const QString text = HtmlToText(content().texts.value(key));
                    ++read;
                    if (!lasts.match(text).hasMatch())
                        faults << QStringLiteral("%1 %2 does not last as its mover: %3")
                                      .arg(QLatin1String(r.name), describe(key), text);
                    const bool hard = a == 3 || a == 5 || a == 7 || a == 9 || a == 10;
                    if (hard && resource.match(text).hasMatch())
                        faults << describe(key) + QStringLiteral(" offers a hard contact as a resource: ") + text;
                }
        EXPECT_GT(read, 0) << r.name;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, first: " << faults.mid(0, 6).join('\n').toStdString();
    const QString title = content().texts.value({kNatal, 0, 0, 0, 0});
    EXPECT_FALSE(title.isEmpty());
    EXPECT_FALSE(title.contains(QLatin1String("birth chart"), Qt::CaseInsensitive)) << title.toStdString();
    EXPECT_FALSE(title.contains(QLatin1String("born"), Qt::CaseInsensitive)) << title.toStdString();
}

// What practice teaches: the north node warns against the south node's sign
// (the opposite one); the outer planets' exaltations are a modern addition;
// Lilith's transits last days to weeks; a text that speaks to "you" does not
// switch to "he" or "she"; a title with no name and no birthplace leaves no gap.
TEST(TextFaults, TraditionAndAddressHold)
{
    static const QRegularExpression warning(
        QStringLiteral("[^.]*\\b(beware|leave behind|guard against|avoid|pitfall|trap|old habit)[^.]*\\."),
        QRegularExpression::CaseInsensitiveOption);
    GeneratedCharts charts;
    const auto chart = charts.next(QStringLiteral("Sample"));
    chart->BIRTHPLACE.clear();
    chart->FIRSTNAME.clear();
    chart->NAME.clear();  // the program's first window: a chart of the moment, without a name
    const EnglishNames names;
    const Placeholders fill(*chart, names);
    const ContentData& c = content();
    static const char* signs[] = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
                                  "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    for (int s = 1; s <= 12; ++s) {
        SCOPED_TRACE(signs[s - 1]);
        const QString text = HtmlToText(c.texts.value({kNatal, 1, 12, s, 0}));
        const QString opposite = QLatin1String(signs[(s + 5) % 12]);
        int warnings = 0;
        for (auto m = warning.globalMatch(text); m.hasNext(); ++warnings) {
            const QString w = m.next().captured();
            EXPECT_TRUE(w.contains(opposite) && !w.contains(QLatin1String(signs[s - 1]))) << w.toStdString();
        }
        EXPECT_GT(warnings, 0) << text.toStdString();
    }
    static const QRegularExpression exalted(QStringLiteral("[^.]*\\bexalt(ed|ation)\\b[^.]*\\."));
    static const QRegularExpression longStay(QStringLiteral("\\b(months?|years?)\\b"));
    static const QRegularExpression pronoun(QStringLiteral("\\[(he|his|him|himself)\\|(she|her|hers|herself)\\]"));
    static const QRegularExpression you(QStringLiteral("\\byou(r)?\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression gap(
        QStringLiteral("\\s[.,;:]|\\bin\\s*[.,]|\\(\\s*\\)|\\b(of|for)\\s+(for|at|of)\\b"));
    QStringList faults;
    for (auto it = c.texts.cbegin(); it != c.texts.cend(); ++it) {
        const auto [s, t, p1, p2, a] = it.key();
        const QString& text = it.value();
        if (t == 1 && p1 >= 8 && p1 <= 10)
            for (auto m = exalted.globalMatch(HtmlToText(text)); m.hasNext();) {
                const QString e = m.next().captured();
                if (!e.contains(QLatin1String("modern")))
                    faults << describe(it.key()) + QStringLiteral(" states as fact: ") + e;
            }
        if (s == kMoment && p1 == 11 && longStay.match(text).hasMatch())
            faults << describe(it.key()) + QStringLiteral(" lets Lilith stay: ") + longStay.match(text).captured();
        if (pronoun.match(text).hasMatch() && you.match(QString(text).remove(pronoun)).hasMatch())
            faults << describe(it.key()) + QStringLiteral(" mixes you and ") + pronoun.match(text).captured();
        if (t == 0) {
            const QString shown = HtmlToText(fill.Replace(text)).simplified();
            if (gap.match(shown).hasMatch())
                faults << describe(it.key()) + QStringLiteral(" without a name or birthplace: ") + shown;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, first: " << faults.mid(0, 8).join('\n').toStdString();
}

// Progressed and return charts are read as a period: their texts speak of
// the time the chart covers, never of a lifetime or of a generation, and
// they cover every key the natal reading can print.
TEST(TextFaults, PeriodTextsSpeakOfAPeriod)
{
    static const QRegularExpression lifelong(
        QStringLiteral("\\b(lifelong|life-long|lifetime|all your life|generations?|born|birth chart)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList faults, missing;
    for (auto it = content().texts.cbegin(); it != content().texts.cend(); ++it) {
        const auto [s, t, p1, p2, a] = it.key();
        if (s == kPeriod) {
            const QString text = HtmlToText(it.value());
            if (const auto m = lifelong.match(text); m.hasMatch())
                faults << describe(it.key()) + QStringLiteral(" says ") + m.captured();
        } else if (s == kNatal && t <= 5 && !content().texts.contains({kPeriod, t, p1, p2, a})) {
            missing << describe(it.key());
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, first: " << faults.mid(0, 6).join('\n').toStdString();
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " natal keys without a period text, first: "
                                   << missing.mid(0, 6).join(' ').toStdString();
}

// A body at an angle to its own birth place speaks of itself: no other
// person is meant when it stands opposite ("others mirror what is at
// stake"), and a return's Sun to Mars or angle on its place is no event of
// the sky's rounds ("as about once a year"); Jupiter's and the slower ones'
// are. The fourth cusp is spelt as the tables spell it.
TEST(TextFaults, ABodyAgainstItsOwnPlaceSpeaksOfItself)
{
    static const QRegularExpression others(QStringLiteral("\\b(others|other people)\\b"));
    static const QRegularExpression often(QStringLiteral("\\b(once a year|as every|about every)\\b"));
    QStringList faults;
    for (auto it = content().texts.cbegin(); it != content().texts.cend(); ++it) {
        const auto [s, t, p1, p2, a] = it.key();
        const QString text = HtmlToText(it.value());
        if (text.contains(QLatin1String("Imum Coeli")))
            faults << describe(it.key()) + QStringLiteral(" spells Imum Coeli");
        if (t != 3 || p1 != p2 || s == kSynastry || s == kNatal || s == kPeriod)
            continue;
        if (const auto m = others.match(text); m.hasMatch())
            faults << describe(it.key()) + QStringLiteral(" speaks of ") + m.captured() + QStringLiteral(": ") + text;
        const bool fast = p1 <= 5 || p1 == 13 || p1 == 22;
        if (const auto m = often.match(text); (s == kSolar || s == kLunar) && fast && m.hasMatch())
            faults << describe(it.key()) + QStringLiteral(" in a return says ") + m.captured() + QStringLiteral(": ") + text;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, first: " << faults.mid(0, 8).join('\n').toStdString();
}
