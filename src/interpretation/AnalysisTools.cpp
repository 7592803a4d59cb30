#include "interpretation/AnalysisTools.h"

#include "interpretation/AnalysisLookup.h"
#include "interpretation/HtmlText.h"
#include "interpretation/LanguageNames.h"
#include "model/Chart.h"
#include "model/DateFunctions.h"
#include "model/Error.h"
#include "model/Numeric.h"
#include "model/TextIds.h"

#include <QRegularExpression>

#include <algorithm>

namespace selvanta {

namespace {

bool derived(const tChart& c)
{
    return c.CHARTTYPE == ChartType::SolarReturn || c.CHARTTYPE == ChartType::LunarReturn
        || c.CHARTTYPE == ChartType::Progression;
}

// Two-chart windows give a chart without a name its date and time as names.
bool nameless(const tChart& c)
{
    return c.NAME.trimmed().isEmpty() || (c.NAME == DToC(c.DT) && c.FIRSTNAME == TToC(c.DT));
}

// A paragraph of plain sentences, or nothing when the text holds other markup.
// A sentence ends at ".", "!" or "?" and white space. The texts are written to
// this rule; data/tools/content/prose.py states it for their writers, so change
// the two together.
QStringList plainSentences(const QString& text)
{
    static const QRegularExpression split(QStringLiteral("(?<=[.!?])\\s+"));
    if (!text.startsWith(QLatin1String("<p>")) || !text.endsWith(QLatin1String("</p>")))
        return {};
    const QString inner = text.mid(3, text.size() - 7);
    if (inner.contains(QLatin1Char('<')))
        return {};
    return inner.split(split, Qt::SkipEmptyParts);
}

}  // namespace

tanalysetools::tanalysetools(const tChart& AChart, int32_t ASection, const AnalysisEnv& env)
    : CHART(&AChart),
      SECTION(ASection),
      env_(env),
      placeholders_(AChart, env.names,
                    [&data = env.data](int32_t country, int32_t code) { return data.StateName(country, code); })
{
    env_.data.ShowSection(env_.language, SECTION);
}

QString tanalysetools::Reading() const
{
    if (BUF.isEmpty()) {
        bool none = false;
        try {
            none = !env_.data.HasTexts(env_.language, SECTION);
        } catch (const std::exception&) {
            // as a lookup's: the page stays as the texts found make it
        }
        if (none)
            return QStringLiteral("<p>") + env_.names.GetString(TEXT_NO_READING_TEXTS) + QStringLiteral("</p>");
    }
    return Replace(BUF);
}

bool tanalysetools::SeekKey(int32_t TYP, int32_t P1, int32_t P2, int32_t ASP)
{
    try {
        return env_.data.Locate(env_.language, SECTION, TYP, P1, P2, ASP);
    } catch (const SelvantaError&) {
        return false;  // a text that cannot be read is left out
    }
}

void tanalysetools::PrintOut()
{
    BUF += env_.data.Text();
}

QStringList tanalysetools::SentencesWithLast(const QString& last) const
{
    QStringList sentences = plainSentences(env_.data.Text());
    if (!last.isEmpty() && sentences.size() > 1)
        sentences.last() = last;
    return sentences;
}

bool tanalysetools::PrintFresh(const QString& last)
{
    const QString text = env_.data.Text();
    const QStringList sentences = SentencesWithLast(last);
    if (sentences.isEmpty()) {
        BUF += text;
        return true;
    }
    QStringList fresh;
    for (const QString& s : sentences)
        if (!sentencesRead_.contains(s)) {
            sentencesRead_.insert(s);
            fresh << s;
        }
    if (fresh.isEmpty())
        return false;
    BUF += QStringLiteral("<p>") + fresh.join(QLatin1Char(' ')) + QStringLiteral("</p>");
    return true;
}

void tanalysetools::PrintContact(const QString& label, std::pair<int32_t, int32_t> bodies, const QString& last)
{
    const QString text = env_.data.Text();
    const QStringList sentences = SentencesWithLast(last);
    const std::pair<int32_t, int32_t> pair{std::min(bodies.first, bodies.second), std::max(bodies.first, bodies.second)};
    QStringList kept;
    bool pointed = false;
    for (const QString& s : sentences) {
        const auto earlier = contactSentences_.constFind(s);
        // Only the same two bodies (met the other way round, or in another
        // aspect of the same kind) share what they do together; a sentence
        // that another pair's text has too is this entry's own.
        if (earlier == contactSentences_.constEnd() || earlier->bodies != pair) {
            if (earlier == contactSentences_.constEnd())
                contactSentences_.insert(s, {label, pair});
            kept << s;
        } else if (!pointed) {
            pointed = true;
            kept << LabelText(env_.names.GetString(TEXT_READ_ABOVE)).arg(earlier->label);
        }
    }
    const bool changed = pointed || (!last.isEmpty() && sentences.size() > 1);
    BUF += changed ? QStringLiteral("<p>") + kept.join(QLatin1Char(' ')) + QStringLiteral("</p>") : text;
}

QString tanalysetools::LastSentence() const
{
    const QStringList sentences = plainSentences(env_.data.Text());
    return sentences.size() > 1 ? sentences.last() : QString();
}

void tanalysetools::Header(int32_t TYP, int32_t P1)
{
    if (SeekKey(TYP, P1, 0, 0))
        PrintOut();
}

QString tanalysetools::LabelText(const QString& s)
{
    return HtmlEscape(s).replace(QLatin1Char('['), QLatin1String("&#91;"));
}

void tanalysetools::WorthLabel(double worth, std::initializer_list<QString> parts)
{
    // Named, so a reader knows what the number is ("Worth 261: Conjunction").
    // The integer, not the rounded real: a worth just below 0 is "0", not "-0".
    QString label = LabelText(env_.names.GetString(TEXT_WORTH)) + QLatin1Char(' ')
        + QString::number(roundEven(worth)) + QLatin1Char(':');
    for (const QString& p : parts)
        label += QLatin1Char(' ') + p;
    Insert(label + QLatin1Char(' '));
}

QString tanalysetools::NameWord() const
{
    const qsizetype blank = CHART->NAME.indexOf(QLatin1Char(' '));
    return LabelText(blank < 0 ? CHART->NAME : CHART->NAME.left(blank));
}

QString tanalysetools::BodyName(int32_t object) const
{
    // "Lunar node" is a common noun, not a name: inside a label it reads
    // "your lunar node". A name whose later words are capitalised stays.
    QString name = env_.names.GetPlanetName(object);
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool common = words.size() > 1 && std::none_of(words.begin() + 1, words.end(), [](const QString& w) {
        return std::any_of(w.begin(), w.end(), [](QChar c) { return c.isUpper(); });
    });
    if (common)
        name[0] = name[0].toLower();
    return name;
}

QString tanalysetools::Whose(const tChart& chart, int32_t object) const
{
    const QString body = BodyName(object);
    auto say = [this, &body](int32_t text) { return env_.names.GetString(text).arg(body); };
    switch (chart.CHARTTYPE) {
    case ChartType::SolarReturn: return say(TEXT_SOLAR_RETURN);
    case ChartType::LunarReturn: return say(TEXT_LUNAR_RETURN);
    case ChartType::Progression: return say(TEXT_PROGRESSED);
    case ChartType::Composite: return say(TEXT_COMPOSITE);
    case ChartType::TransitMoment: return say(TEXT_TRANSITING);
    case ChartType::Day: return say(TEXT_DAY);
    default: break;
    }
    const tChart* other = &chart == CHART ? CHART2 : CHART;
    if (!other || other == &chart || other->CHARTTYPE == ChartType::TransitMoment || other->CHARTTYPE == ChartType::Day)
        return say(TEXT_YOUR);
    if (derived(*other))
        return say(TEXT_NATAL);
    if (nameless(chart))
        return say(TEXT_UNNAMED);
    return env_.names.GetString(TEXT_NAMED).arg(PersonName(chart), body);
}

QString tanalysetools::PersonName(const tChart& chart) const
{
    if (nameless(chart))
        return LabelText(env_.names.GetString(TEXT_UNNAMED_PERSON));
    const tChart* other = &chart == CHART ? CHART2 : CHART;
    if (other && other != &chart && NamedByFirstName(chart, *other))
        return LabelText(chart.FIRSTNAME.simplified());
    return LabelText(chart.NAME.simplified());
}

void tanalysetools::GroupHeading(int32_t text, int32_t note)
{
    Insert(QStringLiteral("<h3>") + LabelText(env_.names.GetString(text)) + QStringLiteral("</h3>"));
    if (note != 0)
        Insert(QStringLiteral("<p>") + LabelText(env_.names.GetString(note)) + QStringLiteral("</p>"));
}

QString tanalysetools::PairLabel(int32_t aspect, const QString& first, const QString& second) const
{
    return env_.names.GetString(TEXT_PAIR).arg(env_.names.GetAspectName(aspect), first, second);
}

}  // namespace selvanta
