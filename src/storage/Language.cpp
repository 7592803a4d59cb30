/*
 * Serves numbered texts from an in-memory hash built from the rows of a LanguageSource and keyed
 * by language, kind and number packed into 64 bits. The source's change callback only marks the
 * hash stale, and the next Locate rebuilds it, so many edits cost one reload. The named getters
 * map their index ranges onto text numbers through GetString.
 */
#include "Language.h"

namespace selvanta {

tLanguage::tLanguage(LanguageSource& source, int32_t L) : m_source(source)
{
    SetLanguage(L);
    m_source.OnRowsChanged([this] { m_stale = true; });
    m_source.Activate();
}

tLanguage::~tLanguage()
{
    // Clears the callback so the source stops calling into this object once it is gone.
    m_source.OnRowsChanged({});
}

// Example: key(49, 1, 5) puts 49 in bits 48–63, 1 in bits 32–47 and 5 in the low 32 bits; a
// negative number keeps its two's-complement low bits.
quint64 tLanguage::key(int32_t language, int32_t typ, int32_t num)
{
    // Language codes and kinds are small; numbers take the low 32 bits.
    return (quint64(quint16(language)) << 48) | (quint64(quint16(typ)) << 32) | quint32(num);
}

void tLanguage::reload() const
{
    m_texts.clear();
    for (const LanguageRow& row : m_source.ReadAllRows()) {
        // Skipping empty texts lets the lookup fall through to language 0 or 1.
        if (row.TEXT.isEmpty())
            continue;  // an empty text counts as missing
        m_texts.insert(key(row.LANGUAGE, row.TYP, row.NUM), row.TEXT);  // first row wins
    }
    m_stale = false;
}

const QString* tLanguage::find(int32_t language, int32_t TYP, int32_t NUM) const
{
    const auto it = m_texts.constFind(key(language, TYP, NUM));
    return it == m_texts.cend() ? nullptr : &*it;
}

QString tLanguage::Locate(int32_t TYP, int32_t NUM) const
{
    if (m_stale)
        reload();
    // The editable table shows the current language and the shared rows of
    // language 0; the current language wins when both hold the number.
    for (const int32_t language : {m_language, 0, 1}) {
        if (const QString* text = find(language, TYP, NUM))
            return *text;
    }
    // With no text in any of the three languages, number 7 shows as '*7'.
    return u'*' + QString::number(NUM);
}

QString tLanguage::GetString(int32_t I) const
{
    return Locate(1, I);
}

QString tLanguage::GetPlanetName(int32_t I)
{
    return Locate(2, I);
}

QString tLanguage::GetPlanetShortName(int32_t I)
{
    return Locate(3, I);
}

QStringList tLanguage::GetLanguageNames()
{
    // Fetched from the source only while the cached list is empty.
    if (FLANGUAGENAMES.isEmpty())
        FLANGUAGENAMES = m_source.LanguageNames();
    return FLANGUAGENAMES;
}

QStringList tLanguage::GetPlanetNameList()
{
    return {};
}

QString tLanguage::GetChineseAnimal(int32_t I)
{
    // Animals 1 to 12 are texts 470 to 481, and sign types 1 to 5 (next method) are texts 482 to
    // 486; other indexes give an empty string.
    return (I >= 1 && I <= 12) ? GetString(469 + I) : QString();
}

QString tLanguage::GetChineseSignType(int32_t I)
{
    return (I >= 1 && I <= 5) ? GetString(481 + I) : QString();
}

void tLanguage::SetLanguage(int32_t L)
{
    m_language = L;
    m_source.SetLanguageFilter(L);
}

QStringList tLanguage::GetNavHints()
{
    // Built on the first call and returned unchanged afterwards.
    if (FNAVHINTS.isEmpty()) {
        for (const int32_t n : {235, 236, 237, 238, 218, 230, 133, 41, 223, 239})
            FNAVHINTS << GetString(n);
    }
    return FNAVHINTS;
}

QString tLanguage::GetAspectName(int32_t I)
{
    // Aspects 1 to 20 are texts 141 to 160; signs 1 to 12 (below) are texts 1 to 12.
    return (I >= 1 && I <= 20) ? GetString(140 + I) : QString();
}

QString tLanguage::GetSignName(int32_t I)
{
    return (I >= 1 && I <= 12) ? GetString(I) : QString();
}

}  // namespace selvanta
