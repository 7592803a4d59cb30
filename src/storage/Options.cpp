/*
 * Holds user settings in memory: date, time and language choices that also update the shared
 * Formats and the language texts, and two lazily filled lists of display items from the PLANETS
 * rows. Objects come from Create, which runs build() after construction so its virtual calls reach
 * the derived class. Item accessors map numbers onto list positions and refill both lists when the
 * texts report a language change. A number without an item gets a fresh default copy, and the orb
 * getters combine object and aspect orbs taken from these items.
 */
#include "Options.h"

#include "model/Error.h"
#include "model/Formats.h"
#include "model/Numeric.h"
#include "storage/Language.h"

namespace selvanta {

std::unique_ptr<TOptions> TOptions::Create(Formats& formats, OptionRows* rows)
{
    // Inside a constructor the virtual calls of build() would stay in this class, so they run only
    // once the object is complete.
    std::unique_ptr<TOptions> options(new TOptions(formats, rows));
    options->build();
    return options;
}

TOptions::TOptions(Formats& formats, OptionRows* rows) : m_formats(formats), m_rows(rows) {}

void TOptions::build()
{
    SetDBCharts(QStringLiteral("charts"));
    ReadIniFile(QStringLiteral("global"));
}

int32_t TOptions::GetAnalysisSection(int32_t I)
{
    // Progressed and return charts take the texts worded for a period (3),
    // not the birth chart's; compared with the birth chart, each its own
    // (4 to 6): a contact lasts as long as its moving body stays.
    switch (I) {
    // Example: I = 7 gives section 3, I = 10 gives 6, and any number outside 1 to 10 gives 0.
    case 1: case 2: case 4:
        return 1;
    case 3:
        return 2;
    case 5: case 7: case 9:
        return 3;
    case 6:
        return 4;
    case 8:
        return 5;
    case 10:
        return 6;
    default:
        return 0;
    }
}

void TOptions::SetAnalysisSection(int32_t, int32_t) {}

QString TOptions::GetAnalysisTable()
{
    return m_analysisTable;
}

void TOptions::SetAnalysisTable(const QString& S)
{
    m_analysisTable = S;
}

QString TOptions::GetDBCharts()
{
    return m_dbCharts;
}

void TOptions::SetDBCharts(const QString& S)
{
    m_dbCharts = S;
}

QString TOptions::GetDocumentRoot()
{
    return m_documentRoot;
}

void TOptions::SetDocumentRoot(const QString& S)
{
    m_documentRoot = S;
}

void TOptions::SetFont(const OptionFont&) {}

OptionFont TOptions::GetFont()
{
    return FFONT;
}

void TOptions::SetMargins(const QMargins&) {}

int32_t TOptions::GetDateFormat()
{
    return FDATEFORMAT;
}

void TOptions::SetDateFormat(int32_t F)
{
    FDATEFORMAT = F;
    switch (F) {
    case 0: m_formats.shortDateFormat = QStringLiteral("mm/dd/yyyy"); break;
    case 1: m_formats.shortDateFormat = QStringLiteral("dd/mm/yyyy"); break;
    case 2: m_formats.shortDateFormat = QStringLiteral("yyyy/mm/dd"); break;
    default: break;
    }
}

QChar TOptions::GetDateSep()
{
    return m_formats.dateSeparator;
}

void TOptions::SetDateSep(QChar F)
{
    m_formats.dateSeparator = F;
}

int32_t TOptions::GetTimeFormat()
{
    return FTIMEFORMAT;
}

void TOptions::SetTimeFormat(int32_t F)
{
    FTIMEFORMAT = F;
    // 0 selects 24-hour formats and 1 selects am/pm; any other F is only stored and the previous
    // formats stay.
    if (F == 0) {
        m_formats.shortTimeFormat = QStringLiteral("hh:nn");
        m_formats.longTimeFormat = QStringLiteral("hh:nn:ss");
    } else if (F == 1) {
        m_formats.shortTimeFormat = QStringLiteral("hh:nn am/pm");
        m_formats.longTimeFormat = QStringLiteral("hh:nn:ss am/pm");
    }
}

int32_t TOptions::GetMeasureUnit()
{
    return FMEASUREUNIT;
}

int32_t TOptions::GetLanguage()
{
    // FLANGUAGE starts at -1, so before any SetLanguage call the start language is reported.
    return FLANGUAGE >= 0 ? FLANGUAGE : m_startLanguage;
}

void TOptions::SetLanguage(int32_t L)
{
    // Storing first matters: for L = -1, GetLanguage() then returns the start language, e.g. 49,
    // and the texts switch to it.
    FLANGUAGE = L;
    // English until the language dialog switches the texts to L itself;
    // with no language (a reset) the texts stay in the one started with.
    if (m_texts)
        m_texts->SetLanguage(L >= 0 ? 1 : GetLanguage());
}

// Does nothing here, since the base keeps its settings in memory only.
void TOptions::ReadIniFile(const QString&) {}

// ---- display items ----

tOptionItem& TOptions::fallback()
{
    // Each call resets the one shared copy, so edits to a reference handed out earlier are undone
    // by the next fallback.
    m_fallback = m_defaultItem;
    return m_fallback;
}

void TOptions::FillOptionList()
{
    if (m_rows)
        m_rows->FillOptionList(OPTIONLIST);
}

void TOptions::FillPlanetList()
{
    if (m_rows)
        m_rows->FillPlanetList(PLANETLIST);
}

void TOptions::LanguageChanged()
{
    // Without texts or a reported change nothing happens; the flag is cleared only after both
    // lists are refilled.
    if (!m_texts || !m_texts->GetLanguageChanged())
        return;
    OPTIONLIST.clear();
    FillOptionList();
    PLANETLIST.clear();
    FillPlanetList();
    m_texts->SetLanguageChanged(false);
}

void TOptions::prepareOptionList()
{
    LanguageChanged();
    if (OPTIONLIST.empty())
        FillOptionList();
}

tOptionItem& TOptions::settingsItem(int64_t pos)
{
    prepareOptionList();
    // A position at or past the end, including any position in an empty list, gives the fallback,
    // while a negative position raises RangeError even for an empty list.
    if (pos >= static_cast<int64_t>(OPTIONLIST.size()))
        return fallback();
    if (pos < 0)
        throw RangeError(QStringLiteral("List index (%1) out of bounds").arg(pos));
    return OPTIONLIST[pos];
}

tOptionItem& TOptions::GetPlanet(int32_t n)
{
    LanguageChanged();
    if (PLANETLIST.empty())
        FillPlanetList();
    for (auto& item : PLANETLIST)
        if (item.NUM == n)
            return item;
    return fallback();
}

tOptionItem& TOptions::GetAspect(int32_t i)
{
    // Aspect 1 is position 11, i.e. row -11; aspects below -10 give the fallback without an error.
    const int64_t pos = int64_t{i} + 10;
    if (pos < 0) {  // unlike the other settings, no list error below position 0
        prepareOptionList();
        return fallback();
    }
    return settingsItem(pos);
}

tOptionItem& TOptions::GetSign(int32_t s)
{
    prepareOptionList();
    // Sign 1 is position 51. With an empty list every sign gets the fallback; otherwise a position
    // outside the list raises.
    const int64_t pos = int64_t{s} + 50;
    if (!OPTIONLIST.empty() && (pos < 0 || pos >= static_cast<int64_t>(OPTIONLIST.size())))
        throw RangeError(QStringLiteral("List index (%1) out of bounds").arg(pos));
    tOptionItem& item = OPTIONLIST.empty() ? fallback() : OPTIONLIST[pos];
    if (m_texts) {
        // Sign s takes text s as its name and text s + 60 as its short name, written into the list
        // item itself.
        item.NAME = m_texts->GetString(s);
        item.SHORTNAME = m_texts->GetString(s + 60);
    }
    return item;
}

// Positions can coincide: GetPrev(0) and Background() both give position 3, and GetPie(9) and
// DegreeText() both give 40.
tOptionItem& TOptions::GetPrev(int32_t i) { return settingsItem(int64_t{i} + 3); }
tOptionItem& TOptions::GetBar(int32_t i) { return settingsItem(int64_t{i} + 6); }
tOptionItem& TOptions::GetPie(int32_t i) { return settingsItem(int64_t{i} + 31); }
tOptionItem& TOptions::BaseItem() { return settingsItem(1); }
tOptionItem& TOptions::TextItem() { return settingsItem(2); }
tOptionItem& TOptions::Background() { return settingsItem(3); }
tOptionItem& TOptions::DegreeText() { return settingsItem(40); }
tOptionItem& TOptions::WheelBG() { return settingsItem(41); }

QStringList TOptions::PlanetNames()
{
    LanguageChanged();
    if (PLANETLIST.empty())
        FillPlanetList();
    QStringList names;
    for (const auto& item : PLANETLIST)
        names << item.NAME;
    return names;
}

// ---- orbs and transit flags ----

int32_t TOptions::combinedOrb(int32_t P, int32_t A, int32_t tOptionItem::*orb)
{
    if (P == 0)
        return GetAspect(A).*orb;
    const int32_t planetOrb = GetPlanet(P).*orb;
    if (A == 0)
        return planetOrb;
    // Example: object orb 7 with aspect orb 6 gives 42 / 10 = 4, and orb -7 gives -4; the product
    // is formed in 64 bits before checkedInt32.
    return checkedInt32(int64_t{planetOrb} * GetAspect(A).*orb / 10);  // truncates toward zero
}

int32_t TOptions::GetOrb(int32_t P, int32_t A)
{
    return combinedOrb(P, A, &tOptionItem::ORB);
}

int32_t TOptions::GetCompareOrb(int32_t P, int32_t A)
{
    return combinedOrb(P, A, &tOptionItem::COMPAREORB);
}

int32_t TOptions::GetTransitOrb(int32_t P, int32_t A)
{
    return combinedOrb(P, A, &tOptionItem::TRANSITORB);
}

// When P is not 0, A is ignored and the object's item is set. A number without an item sets only
// the fallback copy, which the next lookup resets.
void TOptions::setOrbOf(int32_t P, int32_t A, int32_t I, int32_t tOptionItem::*orb)
{
    (P == 0 ? GetAspect(A) : GetPlanet(P)).*orb = I;
}

void TOptions::SetOrb(int32_t Pl, int32_t Asp, int32_t I)
{
    setOrbOf(Pl, Asp, I, &tOptionItem::ORB);
}

void TOptions::SetCompareOrb(int32_t Pl, int32_t Asp, int32_t I)
{
    setOrbOf(Pl, Asp, I, &tOptionItem::COMPAREORB);
}

void TOptions::SetTransitOrb(int32_t Pl, int32_t Asp, int32_t I)
{
    setOrbOf(Pl, Asp, I, &tOptionItem::TRANSITORB);
}

bool TOptions::GetShowTransit(int32_t Asp)
{
    return GetAspect(Asp).SHOWPLANET;
}

void TOptions::SetShowTransit(int32_t Asp, bool B)
{
    GetAspect(Asp).SHOWPLANET = B;
}

void TOptions::ResetOptions()
{
    // Only aspects 1 and 5 are flagged; the transit flags of other aspects keep their values.
    SetShowTransit(1, true);
    SetShowTransit(5, true);

    // Objects 1 to 13 and 22 get 10 for each orb kind, except object 22's transit orb.
    const int32_t objects[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 22};
    const int32_t natal[] = {10, 4, 6, 8, 9};
    const int32_t compare[] = {5, 2, 3, 4, 4};
    const int32_t transit[] = {3, 1, 1, 2, 2};

    for (const int32_t p : objects)
        SetOrb(p, 0, 10);
    // Aspects 1 to 5 take the natal orbs 10, 4, 6, 8, 9 and aspects 6 to 21 take 2. Compare and
    // transit orbs follow the same pattern with their own tables and 1.
    for (int32_t a = 1; a <= 21; ++a)
        SetOrb(0, a, a <= 5 ? natal[a - 1] : 2);

    for (const int32_t p : objects)
        SetCompareOrb(p, 0, 10);
    for (int32_t a = 1; a <= 21; ++a)
        SetCompareOrb(0, a, a <= 5 ? compare[a - 1] : 1);

    for (const int32_t p : objects)
        if (p != 22)  // the Midheaven keeps its transit orb
            SetTransitOrb(p, 0, 10);
    for (int32_t a = 1; a <= 21; ++a)
        SetTransitOrb(0, a, a <= 5 ? transit[a - 1] : 1);
}

void TOptions::WriteIniFile() {}

}  // namespace selvanta
