#include "interpretation/AnalysisTools.h"

#include "interpretation/AnalysisLookup.h"
#include "interpretation/HtmlText.h"
#include "interpretation/LanguageNames.h"
#include "model/Chart.h"
#include "model/Error.h"
#include "model/Numeric.h"

namespace selvanta {

namespace {
constexpr int32_t TEXT_WORTH = 349;  // "Worth"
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

}  // namespace selvanta
