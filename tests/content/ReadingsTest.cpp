// Whole readings of generated charts as the program assembles them, read the
// way a reader does: a sentence frame that comes back again and again, or a
// slot that breaks the English, shows at once.
#include "ContentData.h"
#include "GeneratedCharts.h"

#include "calc/Calc2.h"
#include "interpretation/Analysis.h"
#include "interpretation/AnalysisLookup.h"
#include "interpretation/ComputedAspects.h"
#include "interpretation/HtmlText.h"
#include "interpretation/Placeholders.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <iostream>

using namespace selvanta;
using namespace selvanta::test;

namespace {

constexpr int kNatal = 0, kSynastry = 2;

const ContentData& content() { return shippedContent(); }

// The reading as a reader sees it: tags and worth labels gone, one sentence
// per entry.
QStringList sentences(const QString& page)
{
    // "  12 Aspect4 ", "-45 Smith Aspect3 Brown ": right after a closing tag
    static const QRegularExpression label(
        QStringLiteral("(?<=>)\\s*-?\\d+ (?:\\S+ ){0,3}Aspect\\d+ (?:\\S+ ){0,4}(?=<p>)"));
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
    int median()
    {
        std::vector<int> v = perReading;
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    }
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

}  // namespace

// Three hundred natal readings (about 150 sentences each) and a hundred
// synastries (about 50) of generated charts. A sentence frame may come back a
// few times in one reading, never as a refrain: in the worst reading at most 6
// sentences share a run of four frame words. The wordings are spread by a hash
// of the key, so a few readings reach 6 while the median reading stays at 3
// or 4; the old texts gave 21 in the median reading and 44 at worst.
TEST(Readings, NoSentenceFrameComesBackAsARefrain)
{
    GeneratedCharts charts;
    const EnglishNames names;
    const ComputedAspects aspects;
    AnalysisLookupOf<TData> lookup(charts.data());
    const AnalysisEnv env{lookup, names, aspects, 1, 0};

    Figure natal, synastry;
    for (int i = 0; i < 300; ++i) {
        const auto chart = charts.next(QStringLiteral("Reader %1").arg(i));
        natal.add(sentences(tAnalysis(*chart, kNatal, env).ChartAll()));
    }
    for (int i = 0; i < 100; ++i) {
        const auto one = charts.next(QStringLiteral("One %1").arg(i));
        const auto other = charts.next(QStringLiteral("Other %1").arg(i));
        tAspectsCollection list;
        Compute.Compare2(*one, *other, list);
        Compute.Compare2Worth(list);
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
    };
    QStringList faults;
    for (auto it = content().texts.cbegin(); it != content().texts.cend(); ++it) {
        const QString text = HtmlToText(fill.Replace(it.value()));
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
