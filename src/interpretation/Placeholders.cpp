#include "interpretation/Placeholders.h"

#include "calc/Calc.h"
#include "interpretation/HtmlText.h"
#include "interpretation/LanguageNames.h"
#include "model/AngleFunctions.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/DateFunctions.h"
#include "model/Error.h"
#include "model/Formats.h"

#include <limits>

namespace selvanta {

namespace {

// Reads a decimal number of at least one digit at pos and leaves pos on the
// first character after it. False when there is no digit or it overflows.
bool readNumber(QStringView s, qsizetype& pos, int32_t& value)
{
    int64_t v = 0;
    const qsizetype start = pos;
    for (; pos < s.size() && s[pos] >= QLatin1Char('0') && s[pos] <= QLatin1Char('9'); ++pos) {
        v = v * 10 + (s[pos].unicode() - '0');
        if (v > std::numeric_limits<int32_t>::max())
            return false;
    }
    value = static_cast<int32_t>(v);
    return pos > start;
}

}  // namespace

QString Placeholders::Replace(const QString& S) const
{
    const QString text = S + QStringLiteral("  ");
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;  // inserted text is never scanned again
    for (;;) {
        const qsizetype open = text.indexOf(QLatin1Char('['), pos);
        if (open < 0) {
            out += QStringView(text).mid(pos);
            return out;
        }
        // Without its closing bracket a group ends at the first appended blank.
        qsizetype end = text.size() - 2;
        int depth = 1;
        for (qsizetype i = open + 1; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('['))
                ++depth;
            else if (text[i] == QLatin1Char(']') && --depth == 0) {
                end = i;
                break;
            }
        }
        out += QStringView(text).mid(pos, open - pos);
        out += SpecialChar(text.mid(open + 1, end - open - 1));
        pos = end + 1;
    }
}

QString Placeholders::SpecialChar(const QString& S) const
{
    const QString content = S.contains(QLatin1Char('[')) ? Replace(S) : S;
    if (content.isEmpty())
        return {};
    if (content.front() == QLatin1Char('$'))
        return Sign(content);
    if (content.front() == QLatin1Char('?'))
        return ReplaceText(content);
    return Sex(content);
}

QString Placeholders::chartField(QChar letter) const
{
    switch (letter.toUpper().unicode()) {
    case 'B': return chart_.BIRTHPLACE;
    case 'D': return Formats::current().locale.toString(toQDate(chart_.DT), QLocale::LongFormat);
    case 'F': return chart_.FIRSTNAME;
    case 'N': return chart_.NAME;
    case 'S': return stateName();
    case 'T': return TToC(chart_.DT);
    default: return {};
    }
}

QString Placeholders::stateName() const
{
    if (!stateNames_)
        return {};
    try {
        return stateNames_(chart_.COUNTRY, chart_.STATE);
    } catch (const SelvantaError&) {
        return {};  // a text never fails over a name it cannot read
    }
}

// "$" + a letter: a chart field. "$PS" n, "$HS" n: the sign, degrees and
// minutes of object n, the sign and degrees of the cusp of house n; whatever
// follows the number is dropped.
QString Placeholders::Sign(QStringView content) const
{
    if (content.size() == 2)
        return HtmlEscape(chartField(content[1]));

    const QString code = content.mid(1, 2).toString().toUpper();
    qsizetype pos = 3;
    int32_t n = 0;
    if (!readNumber(content, pos, n) || n < 1)
        return {};
    const bool isObject = code == QLatin1String("PS");
    if (!isObject && code != QLatin1String("HS"))
        return {};
    const tPlanet* p = isObject ? chart_.GetPlanet(n) : chart_.GetHouse(n);
    if (!p)
        return {};

    int32_t sign = 0;
    double inSign = 0.0;  // degrees.minutes
    tCalc().Convert_Sign(p->GetLong(), sign, inSign, 2);
    // An object's minutes as the positions table writes them ("8°07'"): bare
    // minutes after the degree sign ("8°7") read as a decimal.
    if (isObject)
        return names_.GetSignName(sign) + QLatin1Char(' ') + DegreeStr(inSign);
    return names_.GetSignName(sign) + QLatin1Char(' ') + QString::number(splitDegMin(inSign).degrees) + QChar(0x00B0);
}

// "?PS" p "," h " " text, or "?HS" ...: the text when object p (the cusp of
// house p) lies in house h. The code is compared as written.
QString Placeholders::ReplaceText(QStringView content) const
{
    const QStringView code = content.mid(1, 2);
    qsizetype pos = 3;
    int32_t p = 0, h = 0;
    if (!readNumber(content, pos, p))
        return {};
    ++pos;  // the comma
    if (!readNumber(content, pos, h))
        return {};
    ++pos;  // the separator before the text
    if (pos >= content.size())
        return {};

    const tPlanet* object = nullptr;
    if (code == QLatin1String("PS"))
        object = chart_.GetPlanet(p);
    else if (code == QLatin1String("HS"))
        object = chart_.GetHouse(p);
    if (!object || object->GetInHouse(ChartOptions::current()) != h)
        return {};
    return content.mid(pos).toString();
}

// "a|b": a for a man, b otherwise; without "|" the words are for a man only.
QString Placeholders::Sex(QStringView content) const
{
    const qsizetype bar = content.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return chart_.SEX ? content.toString() : QString();
    return (chart_.SEX ? content.left(bar) : content.mid(bar + 1)).toString();
}

}  // namespace selvanta
