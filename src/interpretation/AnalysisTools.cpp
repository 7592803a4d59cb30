#include "interpretation/AnalysisTools.h"

#include "interpretation/AnalysisLookup.h"
#include "interpretation/HtmlText.h"
#include "model/Chart.h"
#include "model/Error.h"
#include "model/Numeric.h"

namespace selvanta {

tanalysetools::tanalysetools(const tChart& AChart, int32_t ASection, const AnalysisEnv& env)
    : CHART(&AChart), SECTION(ASection), env_(env), placeholders_(AChart, env.names)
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
    // The integer, not the rounded real: a worth just below 0 is "0", not "-0".
    QString label = QString::number(roundEven(worth)).rightJustified(4, QLatin1Char(' '));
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
