// Whole readings of generated charts as the program assembles them, read the
// way a reader does: a sentence frame that comes back again and again, or a
// slot that breaks the English, shows at once.
#include "ContentData.h"
#include "GeneratedCharts.h"

#include "calc/AspectOptions.h"
#include "calc/Calc2.h"
#include "calc/Progression.h"
#include "calc/TransitSearch.h"
#include "interpretation/Analysis.h"
#include "interpretation/AnalysisKinds.h"
#include "interpretation/AnalysisLookup.h"
#include "interpretation/ComputedAspects.h"
#include "interpretation/HtmlText.h"
#include "interpretation/Placeholders.h"
#include "model/ChartOptions.h"
#include "model/Parms.h"
#include "model/Formats.h"
#include "storage/Options.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <iostream>
#include <random>

using namespace selvanta;
using namespace selvanta::test;

namespace {

constexpr int kNatal = 0, kSynastry = 2;

// The installed orbs, taken as the program takes them before a computation.
AspectOrbs installedOrbs()
{
    return AspectOrbs::of(AspectOptions::current());
}

// The section each kind of reading takes when the user has chosen none.
int32_t defaultSection(AnalysisModule module)
{
    return TOptions::Create(Formats::current())->GetAnalysisSection(module);
}

const ContentData& content() { return shippedContent(); }

// Generated charts and what the text builder reads besides them.
struct ReadingSetup {
    GeneratedCharts charts;
    const EnglishNames names;
    const ComputedAspects aspects;
    AnalysisLookupOf<TData> lookup{charts.data()};
    const AnalysisEnv env{lookup, names, aspects, 1, 0};
};

int medianOf(std::vector<int> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// The reading as a reader sees it: tags and worth labels gone, one sentence
// per entry.
QStringList sentences(const QString& page)
{
    // "Worth 12: Aspect4 of your Sun and your Moon ": right after a closing tag
    static const QRegularExpression label(QStringLiteral("(?<=>)\\s*Worth -?\\d+: [^<]*(?=<p>)"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression split(QStringLiteral("(?<=[.!?])\\s+|\\n+"));
    const QString text = HtmlToText(QString(page).remove(label).replace(tag, QStringLiteral("\n")));
    QStringList out;
    for (const QString& s : text.split(split, Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty())
            out << s.trimmed();
    return out;
}

// Words that name a body, sign, house or aspect: a run of words holding one
// is a slot of its frame, not the frame (a reading names the trine each time
// it speaks of one).
bool slotWord(const QString& w)
{
    static const QSet<QString> names = [] {
        QSet<QString> s;
        for (const char* n :
             {"sun", "moon", "mercury", "venus", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto", "lilith",
              "node", "lunar", "ascendant", "midheaven", "descendant", "imum", "coeli", "chiron", "ceres", "pallas",
              "juno", "vesta", "fortune", "aries", "taurus", "gemini", "cancer", "leo", "virgo", "libra", "scorpio",
              "sagittarius", "capricorn", "aquarius", "pisces", "first", "second", "third", "fourth", "fifth",
              "sixth", "seventh", "eighth", "ninth", "tenth", "eleventh", "twelfth", "sextile", "square", "trine",
              "squares", "trines",
              "semisextile", "semisquare", "quintile", "sesquiquadrate", "quincunx", "biquintile", "septile"})
            s.insert(QString::fromLatin1(n));
        return s;
    }();
    return names.contains(w);
}

struct Repeat {
    int sentences = 0;  // how many sentences of the reading share the frame
    QString words;      // four words of it
};

// The frame repeated most in one reading: the run of four words (no slot
// word among them) that stands in the most sentences.
Repeat mostRepeated(const QStringList& reading)
{
    static const QRegularExpression word(QStringLiteral("[a-z']+"));
    QMap<QString, int> count;
    for (const QString& s : reading) {
        QStringList w;
        for (auto m = word.globalMatch(s.toLower()); m.hasNext();)
            w << m.next().captured();
        QSet<QString> grams;
        for (qsizetype i = 0; i + 4 <= w.size(); ++i) {
            const QStringList g = w.mid(i, 4);
            if (std::none_of(g.begin(), g.end(), slotWord))
                grams.insert(g.join(QLatin1Char(' ')));
        }
        for (const QString& g : grams)
            ++count[g];
    }
    Repeat r;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > r.sentences)
            r = {it.value(), it.key()};
    return r;
}

struct Figure {
    std::vector<int> perReading;
    Repeat worst;
    int sentences = 0;

    void add(const QStringList& reading)
    {
        const Repeat r = mostRepeated(reading);
        perReading.push_back(r.sentences);
        sentences += reading.size();
        if (r.sentences > worst.sentences)
            worst = r;
    }
    int median() const { return medianOf(perReading); }
};

// "Fear and rigidity meets": two nouns joined by "and", then a verb in the
// singular. Not after a preposition ("the square of the Sun and the Moon is"),
// where the pair is no subject.
QRegularExpression pluralSubject()
{
    QString notAfter;
    for (const char* prep : {"of", "between", "in", "with", "for", "to", "through", "on", "by", "from", "into"})
        for (const char* article : {"", " the", " your", " a"})
            notAfter += QStringLiteral("(?<!\\b%1%2 )").arg(QLatin1String(prep), QLatin1String(article));
    return QRegularExpression(notAfter + QStringLiteral("\\b\\w+ and (?:\\w+ ){1,2}(?:meets|is|has|was|seems|gives|"
                                                        "comes|brings|makes|shows|lies|acts|asks|pulls|turns|becomes)\\b"),
                              QRegularExpression::CaseInsensitiveOption);
}

// "Your vitality draws ... good vitality": a word of five letters or more
// said twice within one clause, other than a slot word (a body, a sign, an
// ordinal) or a word a frame may fairly repeat ("again and again"). Gives
// the word, or nothing.
QString nounTwice(const QString& text)
{
    static const QSet<QString> allowed = [] {
        QSet<QString> s;
        for (const char* w : {"yourself", "others", "other", "their", "there", "which", "about", "where", "between",
                              "through", "planets", "people", "house", "things", "again", "suits", "something",
                              "trust", "after", "friends", "words", "return", "until", "think", "wisdom", "sense"})
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    static const QRegularExpression clause(QStringLiteral("[.;:\\n]"));
    static const QRegularExpression word(QStringLiteral("\\b\\w{5,}\\b"));
    for (const QString& part : text.split(clause)) {
        QSet<QString> seen;
        for (auto m = word.globalMatch(part.toLower()); m.hasNext();) {
            const QString w = m.next().captured();
            if (allowed.contains(w) || slotWord(w))
                continue;
            if (seen.contains(w))
                return w + QStringLiteral(" in \"") + part.trimmed() + QLatin1Char('"');
            seen.insert(w);
        }
    }
    return {};
}

}  // namespace

// Three hundred natal readings (about 150 sentences each) and a hundred
// synastries (about 50) of generated charts. A sentence frame may come back a
// few times in one reading, never as a refrain: in the worst reading at most 6
// sentences share a run of four frame words. The wordings are spread by a hash
// of the key, so a few readings reach 6 while the median reading stays at 3
// or 4; the old texts gave 21 in the median reading and 44 at worst.
TEST(Readings, NoSentenceFrameComesBackAsARefrain)
{
    ReadingSetup setup;
    GeneratedCharts& charts = setup.charts;
    const AnalysisEnv& env = setup.env;

    Figure natal, synastry;
    for (int i = 0; i < 300; ++i) {
        const auto chart = charts.next(QStringLiteral("Reader %1").arg(i));
        natal.add(sentences(tAnalysis(*chart, kNatal, env).ChartAll()));
    }
    for (int i = 0; i < 100; ++i) {
        const auto one = charts.next(QStringLiteral("One %1").arg(i));
        const auto other = charts.next(QStringLiteral("Other %1").arg(i));
        tAspectsCollection list;
        Compute.Compare2(*one, *other, list, installedOrbs(), ChartOptions::current());
        Compute.Compare2Worth(list, installedOrbs());
        synastry.add(sentences(tAnalysis(*one, kSynastry, env).Compare2(list, *other)));
    }
    for (auto* f : {&natal, &synastry}) {
        std::cout << (f == &natal ? "natal" : "synastry") << ": " << f->perReading.size() << " readings, "
                  << f->sentences / f->perReading.size() << " sentences each; the most repeated frame stands in "
                  << f->median() << " sentences of the median reading, " << f->worst.sentences
                  << " at worst (\"" << f->worst.words.toStdString() << "\")\n";
        EXPECT_LE(f->worst.sentences, 6) << f->worst.words.toStdString();
    }
}

// Every interpretation text rendered once for a chart, as a reader meets it:
// no word twice in a row, no plural subject with a singular verb, no "a"
// before a vowel, no adjective said of both sides of a "while".
TEST(Readings, EveryTextRendersAsEnglish)
{
    GeneratedCharts charts;
    const auto chart = charts.next(QStringLiteral("Sample"));
    const EnglishNames names;
    const Placeholders fill(*chart, names);
    struct Rule {
        const char* name;
        QRegularExpression pattern;
    };
    const Rule rules[] = {
        {"doubled word", QRegularExpression(QStringLiteral("\\b(\\w+)\\s+\\1\\b"),
                                            QRegularExpression::CaseInsensitiveOption)},
        {"plural subject, singular verb", pluralSubject()},
        {"a before a vowel", QRegularExpression(QStringLiteral("\\b[Aa] [aeioAEIO]\\w"))},
        {"same adjective on both sides of while",
         QRegularExpression(QStringLiteral("\\b(\\w{4,}),? while [^.;]*\\b\\1\\b"))},
        // "keep clinging to what is familiar ... in check": a slot that is an
        // action cannot be kept in check.
        {"keep an action in check", QRegularExpression(QStringLiteral("\\bkeep \\w+ing\\b[^.;]* in check\\b"))},
    };
    QStringList faults;
    for (auto it = content().texts.cbegin(); it != content().texts.cend(); ++it) {
        const QString text = HtmlToText(fill.Replace(it.value()));
        if (const QString twice = nounTwice(text); !twice.isEmpty()) {
            const auto [s, t, p1, p2, a] = it.key();
            faults << QStringLiteral("(%1,%2,%3,%4,%5) noun twice in a sentence: \"%6\"")
                          .arg(s).arg(t).arg(p1).arg(p2).arg(a).arg(twice);
        }
        for (const Rule& r : rules) {
            const auto m = r.pattern.match(text);
            if (m.hasMatch()) {
                const auto [s, t, p1, p2, a] = it.key();
                faults << QStringLiteral("(%1,%2,%3,%4,%5) %6: \"%7\"")
                              .arg(s).arg(t).arg(p1).arg(p2).arg(a)
                              .arg(QLatin1String(r.name), m.captured());
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " slips, first: "
                                  << faults.mid(0, 40).join(QStringLiteral("\n  ")).toStdString();
}

namespace {

// How often the sentence printed most often in one reading stands in it, and
// how many sentences repeat one printed before.
struct SentenceRepeats {
    std::vector<int> most;  // per reading
    int sentences = 0, copies = 0, worst = 0;
    QString worstSentence;

    void add(const QStringList& reading)
    {
        QMap<QString, int> count;
        for (const QString& s : reading)
            ++count[s];
        int m = 0;
        QString which;
        for (auto it = count.cbegin(); it != count.cend(); ++it) {
            copies += it.value() - 1;
            if (it.value() > m)
                m = it.value(), which = it.key();
        }
        sentences += reading.size();
        most.push_back(m);
        if (m > worst)
            worst = m, worstSentence = which;
    }
    int median() const { return medianOf(most); }
};

std::unique_ptr<tTransitParms> transitParms(int32_t months, int firstBody)
{
    auto p = std::make_unique<tTransitParms>();
    p->DT = TDT::fromFields(2026, 1, 1, 0, 0);
    p->PERIOD = months;
    for (int b = firstBody; b <= 10; ++b)
        p->YESNO[b] = true;
    return p;
}

}  // namespace

// The readings of time as the windows make them, each with the section its
// module takes by default: a transit year of Mars to Pluto, two months with
// the fast bodies, a progression against the birth chart and a solar return.
// A sentence printed again in one reading is a refrain the reader notices at
// once; the natal and synastry readings are measured the same way.
TEST(Readings, NoSentenceIsPrintedAgainAndAgain)
{
    ReadingSetup setup;
    GeneratedCharts& charts = setup.charts;
    const AnalysisEnv& env = setup.env;
    std::mt19937 random(46);
    auto within = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };

    struct Kind {
        const char* name;
        int bound;  // the most repeated sentence, in the worst reading
        SentenceRepeats repeats;
    };
    // The synastry's tone sentences are few per aspect and shared by all pairs.
    Kind kinds[] = {{"natal", 2, {}},         {"synastry", 5, {}},          {"transits 12 months", 2, {}},
                    {"transits 2 months", 2, {}}, {"progression compared", 2, {}}, {"solar return", 2, {}}};
    const auto year = transitParms(12, 5);
    const auto twoMonths = transitParms(2, 1);
    for (int i = 0; i < 40; ++i) {
        const auto natal = charts.next(QStringLiteral("Reader %1").arg(i));
        kinds[0].repeats.add(sentences(tAnalysis(*natal, defaultSection(AM_NATAL), env).ChartAll()));

        const auto other = charts.next(QStringLiteral("Other %1").arg(i));
        tAspectsCollection pair;
        Compute.Compare2(*natal, *other, pair, installedOrbs(), ChartOptions::current());
        Compute.Compare2Worth(pair, installedOrbs());
        kinds[1].repeats.add(sentences(tAnalysis(*natal, defaultSection(AM_SYNASTRY), env).Compare2(pair, *other)));

        for (auto [kind, parms] : {std::pair{&kinds[2], year.get()}, std::pair{&kinds[3], twoMonths.get()}}) {
            tTransitsCollection trans;
            tTransits().Calc(*natal, trans, *parms, installedOrbs());
            Compute.TransitsWorth(trans, installedOrbs());
            kind->repeats.add(sentences(tAnalysis(*natal, defaultSection(AM_TRANSITS), env).Transits(trans)));
        }

        tChart progressed(charts.data());
        progressed.Assign(*natal);
        const TDT chosen = TDT::fromFields(natal->DT.YEAR + within(15, 70), within(1, 12), within(1, 28), 0, 0);
        progressed.DT = ProgressedMoment(natal->DT, chosen);
        Compute.Calc_Chart(progressed);
        progressed.CHARTTYPE = ChartType::Progression;
        // As the comparison window does: the progressed chart first.
        tAspectsCollection prog;
        Compute.Compare2(progressed, *natal, prog, installedOrbs(), ChartOptions::current());
        Compute.CompareDayWorth(prog, installedOrbs());
        kinds[4].repeats.add(
            sentences(tAnalysis(progressed, defaultSection(AM_COMPAREPROG), env).CompareProg(prog, *natal)));

        tChart solar(charts.data());
        solar.Assign(*natal);
        Compute.SunReturn(*natal, solar, within(10, 70));
        solar.CHARTTYPE = ChartType::SolarReturn;
        kinds[5].repeats.add(sentences(tAnalysis(solar, defaultSection(AM_SOLARRETURN), env).ChartAll()));
    }
    for (const Kind& k : kinds) {
        const SentenceRepeats& r = k.repeats;
        std::cout << k.name << ": " << r.most.size() << " readings, " << r.sentences / int(r.most.size())
                  << " sentences each, " << r.copies * 100 / std::max(r.sentences, 1)
                  << "% printed before in the same reading; the most repeated sentence stands " << r.median()
                  << " times in the median reading, " << r.worst << " at worst (\"" << r.worstSentence.toStdString()
                  << "\")\n";
        EXPECT_LE(r.worst, k.bound) << k.name << ": " << r.worstSentence.toStdString();
    }
}

// A year's forecast of every body, Sun to Pluto: a contact that comes back
// (the Moon's monthly round, a slow planet's three passes) is read once, at
// its first date, and no sentence stands in the reading more than three
// times. The old reading referred back to an earlier date in three entries
// of four, the same sentence up to fourteen times.
TEST(Readings, AYearOfAllBodiesReadsEachContactOnce)
{
    ReadingSetup setup;
    const auto parms = transitParms(12, 1);
    static const QRegularExpression label(QStringLiteral("Worth -?\\d+: \\S+ ([^<]*)<"));
    for (int i = 0; i < 5; ++i) {
        const auto natal = setup.charts.next(QStringLiteral("Reader %1").arg(i));
        tTransitsCollection trans;
        const AspectOrbs orbs = installedOrbs();
        tTransits().Calc(*natal, trans, *parms, orbs);
        Compute.TransitsWorth(trans, orbs);
        ASSERT_GT(trans.Count(), 300);
        const QString page = tAnalysis(*natal, defaultSection(AM_TRANSITS), setup.env).Transits(trans);
        // The label without worth and date names the contact.
        QMap<QString, int> contacts;
        for (auto m = label.globalMatch(page); m.hasNext();)
            ++contacts[m.next().captured(1)];
        ASSERT_GT(contacts.size(), 50);
        for (auto it = contacts.cbegin(); it != contacts.cend(); ++it)
            EXPECT_EQ(it.value(), 1) << it.key().toStdString();
        QMap<QString, int> count;
        for (const QString& s : sentences(page))
            ++count[s];
        for (auto it = count.cbegin(); it != count.cend(); ++it)
            EXPECT_LE(it.value(), 3) << it.key().toStdString();
    }
}
