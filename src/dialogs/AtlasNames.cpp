/*
 * Caches the names of countries and states by code. The first request asks the data module, and
 * later requests read the hash, so a code is looked up only once even when its name comes back
 * empty. The latitude and longitude texts show the absolute value in degrees, followed by the
 * language text for the positive or the negative side.
 */
#include "dialogs/AtlasNames.h"

#include "dialogs/LanguageText.h"
#include "model/AngleFunctions.h"
#include "storage/Data.h"

#include <cmath>

namespace selvanta {

QString AtlasNames::Country(int32_t code)
{
    auto it = countries_.find(code);
    if (it == countries_.end())
        it = countries_.insert(code, Data->FindCountry(code, language_));
    return *it;
}

QString AtlasNames::State(int32_t country, int32_t code)
{
    if (code == 0)
        return QString();
    // The country fills the high 32 bits and the code, cast to unsigned, the low 32 bits. For
    // example, country 1 with state 2 gives the key 0x100000002.
    const qint64 key = (qint64(country) << 32) | quint32(code);
    auto it = states_.find(key);
    if (it == states_.end())
        it = states_.insert(key, Data->FindState(country, code));
    return *it;
}

namespace {

QString positionText(double packed, int32_t positive, int32_t negative)
{
    // Zero counts as positive.
    return DegreeStr(std::fabs(packed)) + QLatin1Char(' ') + LanguageText(packed >= 0 ? positive : negative);
}

}  // namespace

QString LatitudeText(double packed)
{
    return positionText(packed, 923, 924);
}

QString LongitudeText(double packed)
{
    return positionText(packed, 925, 926);
}

}  // namespace selvanta
