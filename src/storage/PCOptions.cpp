/*
 * Keeps the program's settings in an ini file named astro.cfg under the document root, on top of
 * the option store in TOptions, and passes per-planet and per-aspect orb and visibility changes on
 * to a row table when one is given. Create constructs the object and then runs build. build reads
 * the file, fills unset formats from the system locale, and records the text that writing the
 * options would give at start. Fonts, margins, analysis and display settings are saved as they are
 * set. The Parameters section is written back by Free or the destructor, and skipped when the file
 * existed and matches that recorded start.
 */
#include "Options.h"

#include "calc/Houses.h"
#include "model/Chart.h"
#include "model/Error.h"
#include "model/Formats.h"
#include "model/Numeric.h"
#include "storage/ChartTableSql.h"
#include "storage/Data.h"
#include "storage/IniFile.h"

#include <QFile>
#include <QtDebug>

#include <array>
#include <cmath>

namespace selvanta {

namespace {

// Section and key names in the ini file; kDefaultChartTable is used whenever a stored chart table
// name fails normalization.
const QString kParameters = QStringLiteral("Parameters");
const QString kFont = QStringLiteral("Font");
const QString kDisplay = QStringLiteral("Display");
const QString kAnalysisSection = QStringLiteral("AnalysisSection");
const QString kChartTable = QStringLiteral("ChartTable");
const QString kLastChart = QStringLiteral("LastChart");
const QString kDefaultChartTable = QStringLiteral("CHARTS");

// Display-section key of one view and its default comma-separated section list, which
// GetDisplayContent returns when the file has no entry.
struct DisplayKey {
    const char* key;
    const char* sections;
};

// Indexed by TOptionDisplayType. Progressions and returns show their period
// reading from the start: it is what the user opened them for.
constexpr std::array<DisplayKey, 7> kDisplayKeys{{
    {"natal", "header,table"},
    {"compareday", "name,aspects,analysis"},
    {"compare2", "name,aspects,analysis"},
    {"transits", "name,aspects,analysis"},
    {"return", "header,planets,analysis"},
    {"progression", "header,planets,analysis"},
    {"midpoints", "header,planets"},
}};

// A negative enum value wraps to a huge size_t on the cast, so the same bound check refuses it as
// well as 7 or more.
const DisplayKey& displayKey(TOptionDisplayType D)
{
    const auto i = static_cast<size_t>(D);
    if (i >= kDisplayKeys.size())
        throw RangeError(QStringLiteral("Display type %1 out of range").arg(int(D)));
    return kDisplayKeys[i];
}

// A value beyond ±limit takes the default: no place or window can use it.
double readReal(const IniFile& ini, const QString& key, double def, double limit)
{
    // A missing or unparsable value yields def, and NaN also ends at def because fabs(NaN) <=
    // limit is false.
    const double v = ini.readReal(kParameters, key).value_or(def);
    return std::fabs(v) <= limit ? v : def;
}

constexpr double kMinZoom = 0.1;         // the graphic windows' zoom range
constexpr double kMaxZoom = 10.0;

// A name for the chart table, or CHARTS when the text breaks the table-name rule.
QString chartTableOrDefault(const QString& text)
{
    // normalizedChartTableName returns an empty string for a name it rejects, which is what
    // selects the fallback.
    const QString name = normalizedChartTableName(text);
    return name.isEmpty() ? kDefaultChartTable : name;
}

}  // namespace

// build runs only after construction has finished, so any virtual call it makes reaches this
// class's overrides.
std::unique_ptr<TPCOptions> TPCOptions::Create(const QString& DocRoot, Formats& formats,
                                               const QLocale& systemLocale, OptionRows* rows)
{
    std::unique_ptr<TPCOptions> options(new TPCOptions(DocRoot, formats, systemLocale, rows));
    options->build();
    return options;
}

// DocRoot is joined to the file name with no separator added, so it must already end in one.
TPCOptions::TPCOptions(const QString& DocRoot, Formats& formats, const QLocale& systemLocale,
                       OptionRows* rows)
    : TOptions(formats, rows)
    , m_docRoot(DocRoot)
    , m_iniFileName(DocRoot + QStringLiteral("astro.cfg"))
    , m_systemLocale(systemLocale)
{
}

void TPCOptions::loadIniFile()
{
    // Taken before IniFile opens the path, and kept as the start of the baseline that
    // saveIfChanged compares against; after ResetOptions deletes the file it becomes false.
    m_fileWasThere = QFile::exists(m_iniFileName);
    m_ini = std::make_unique<IniFile>(m_iniFileName);
    m_savedText = m_ini->text();
}

IniFile& TPCOptions::ini()
{
    // The file is read on first use rather than in the constructor.
    if (!m_ini)
        loadIniFile();
    return *m_ini;
}

void TPCOptions::saveIfChanged()
{
    const QString text = ini().text();
    // Saves when the text differs from the last loaded or saved text, or when the file has gone
    // from disk, so a deleted file is written again even with no change.
    if (text == m_savedText && QFile::exists(m_iniFileName))
        return;
    m_ini->save();
    m_savedText = text;
}

void TPCOptions::build()
{
    // The table that "LastChart" belongs to, before construction resets it.
    const QString previousTable = chartTableOrDefault(ini().readString(kParameters, kChartTable, kDefaultChartTable));
    TOptions::build();
    forgetStaleLastChart(previousTable);
    SetDocumentRoot(m_docRoot);
    // Data may be null, and the database folder is passed on only when it is not.
    if (Data)
        Data->SetDatabaseFolder(DatabaseFolder());
    GetDefaults();
    m_startLanguage = GetLanguage();
    // What shut-down would write if nothing changed: a file that merely lacks
    // keys, or spells a value differently, is then left alone.
    IniFile start = ini();
    putParameters(start);
    m_startText = start.text();
}

// Every start opens CHARTS, so a row number kept from another table would
// open somebody else's chart: drop it, in the file too.
void TPCOptions::forgetStaleLastChart(const QString& previousTable)
{
    // Example: ChartTable=people with LastChart=42 gives LastChart=0, written and saved at once
    // rather than at shutdown.
    if (previousTable == kDefaultChartTable || LASTCHART == 0)
        return;
    LASTCHART = 0;
    ini().writeInteger(kParameters, kLastChart, 0);
    saveIfChanged();
}

TPCOptions::~TPCOptions()
{
    // Free has already written; without this check the file would be written twice.
    if (m_freed)
        return;
    // Exceptions are only logged, since one escaping a destructor would end the program.
    try {
        WriteIniFile();
    } catch (const std::exception& e) {
        qWarning() << e.what();
    }
}

void TPCOptions::Free()
{
    // Unlike the destructor, Free lets a write error reach its caller, and m_freed is set only
    // after a successful write, so a failed Free is tried again by the destructor.
    WriteIniFile();
    m_freed = true;
}

void TPCOptions::ReadIniFile(const QString&)
{
    // The argument is ignored; every key that is missing takes the default written beside it.
    const IniFile& ini = this->ini();
    auto integer = [&ini](const char* key, int32_t def) {
        return ini.readInteger(kParameters, QLatin1String(key), def);
    };
    auto boolean = [&ini](const char* key, bool def) {
        return ini.readBool(kParameters, QLatin1String(key), def);
    };
    SetLanguage(integer("Language", -1));
    FMEASUREUNIT = integer("MeasureUnit", 1);
    // -1 leaves the time and date formats unset, for GetDefaults to derive from the system locale.
    SetTimeFormat(integer("TimeFormat", -1));
    SetDateFormat(integer("DateFormat", -1));
    const QString sep = ini.readString(kParameters, QStringLiteral("DateSep"), QStringLiteral("/"));
    // Only the first character is kept: "-." gives '-', and an empty value gives '/'.
    SetDateSep(sep.isEmpty() ? QChar(u'/') : sep.at(0));
    COUNTRY = integer("Country", 0);
    STATE = integer("State", 0);
    SHOWDEGREE = boolean("ShowDegree", false);
    SHOWSYMBOL = boolean("ShowSymbol", true);
    TOOLBAR = boolean("Toolbar", true);
    SIDEMENU = boolean("SideMenu", true);
    FORMATBAR = boolean("Formatbar", true);
    GRAPHICBAR = boolean("Graphicbar", true);
    ASPECTTYPES = integer("AspectTypes", 3);
    DEFAULTGRAPHIC = integer("DefaultGraphic", 11);
    STARTGRAPHIC = integer("StartGraphic", 0);
    HOUSEORB = integer("HouseOrb", 0);
    ZODIAC = integer("Zodiac", 0);
    HOUSETYPE = integer("HouseType", 0);
    // A stored house type that houseSystem does not know, other than NO_HOUSES, falls back to 0.
    if (!houseSystem(HOUSETYPE) && HOUSETYPE != NO_HOUSES)
        HOUSETYPE = 0;
    PRINTLINEFACTOR = integer("PrintLineFactor", 0);
    PRINTCH = integer("PrintCh", 0);
    LASTCHART = integer("LastChart", 0);
    BW = boolean("bw", false);
    HEADER = boolean("Header", true);
    HOUSECENTERED = boolean("HouseCentered", false);
    FOOTER = ini.readString(kParameters, QStringLiteral("Footer"),
                            QStringLiteral("Printed with Selvanta"));
    BIRTHPLACE = ini.readString(kParameters, QStringLiteral("Birthplace"), QString());
    // The home coordinates follow the editors' range rule. One that cannot be
    // would put every chart of the home place elsewhere: the place is set
    // aside and asked for again, as on a first start.
    m_refusedHome.reset();
    // Each entry binds a key to the member it fills by reference, so the loop writes LONG and LAT
    // directly.
    const struct {
        const char* key;
        PlaceQuantity quantity;
        double& value;
    } home[] = {{"Longitude", PlaceQuantity::Longitude, LONG}, {"Latitude", PlaceQuantity::Latitude, LAT}};
    for (const auto& c : home) {
        const QString key = QLatin1String(c.key);
        // text tells a missing key from a present one: a missing key reads as 0.0, which fits, and
        // is not refused.
        const std::optional<QString> text = ini.value(kParameters, key);
        const std::optional<double> read = ini.readReal(kParameters, key);
        c.value = read.value_or(0.0);
        // A value that is there but reads as no number ("abc", "48,51", an
        // empty one) is as impossible as 95 degrees: 0 would be the equator.
        const bool unreadable = text && !read;
        // Only the first refusal is kept, so with both wrong Longitude is reported. Example:
        // Latitude=95 is 9500 hundredths, above 9000, and is refused.
        if (!m_refusedHome && (unreadable || !PlaceValueFits(c.quantity, c.value)))
            m_refusedHome = RefusedCoordinate{key, text ? *text : QString(), c.quantity};
    }
    if (m_refusedHome) {
        BIRTHPLACE.clear();
        COUNTRY = 0;
        STATE = 0;
        LONG = 0.0;
        LAT = 0.0;
    }
    // readReal turns anything beyond ±10 into 1.0, as with 25 or -25; a value such as -3 or 0.05
    // passes that and is set to 1.0 below.
    ZOOM = readReal(ini, QStringLiteral("Zoom"), 1.0, kMaxZoom);
    if (ZOOM < kMinZoom)
        ZOOM = 1.0;
    DISPLAY = integer("Display", 0);
    // Each margin defaults to 1500; QMargins takes left, top, right, bottom in that order.
    MARGINS = QMargins(integer("LeftMargin", 1500), integer("TopMargin", 1500),
                       integer("RightMargin", 1500), integer("BottomMargin", 1500));
}

void TPCOptions::WriteIniFile()
{
    // If the file was there at load and the text now equals what start would have written, nothing
    // is saved; a file that was absent, as after ResetOptions, always reaches saveIfChanged.
    putParameters(ini());
    if (m_fileWasThere && ini().text() == m_startText)
        return;
    saveIfChanged();
}

// Writes each Parameters key ReadIniFile reads except the margins, which SetMargins writes on
// every change; build calls it on a copy, WriteIniFile on the live ini.
void TPCOptions::putParameters(IniFile& ini)
{
    auto integer = [&ini](const char* key, int32_t v) {
        ini.writeInteger(kParameters, QLatin1String(key), v);
    };
    auto boolean = [&ini](const char* key, bool v) {
        ini.writeBool(kParameters, QLatin1String(key), v);
    };
    // As set: a reset's -1 lets the next start take the system's language.
    integer("Language", FLANGUAGE);
    integer("MeasureUnit", FMEASUREUNIT);
    integer("TimeFormat", GetTimeFormat());
    integer("DateFormat", GetDateFormat());
    ini.writeString(kParameters, QStringLiteral("DateSep"), QString(GetDateSep()));
    integer("Country", COUNTRY);
    integer("State", STATE);
    boolean("ShowDegree", SHOWDEGREE);
    boolean("ShowSymbol", SHOWSYMBOL);
    boolean("Toolbar", TOOLBAR);
    boolean("SideMenu", SIDEMENU);
    boolean("Formatbar", FORMATBAR);
    boolean("Graphicbar", GRAPHICBAR);
    integer("AspectTypes", ASPECTTYPES);
    integer("DefaultGraphic", DEFAULTGRAPHIC);
    integer("StartGraphic", STARTGRAPHIC);
    integer("HouseOrb", HOUSEORB);
    integer("Zodiac", ZODIAC);
    integer("HouseType", HOUSETYPE);
    integer("PrintLineFactor", PRINTLINEFACTOR);
    integer("PrintCh", PRINTCH);
    integer("LastChart", LASTCHART);
    boolean("bw", BW);
    boolean("Header", HEADER);
    boolean("HouseCentered", HOUSECENTERED);
    ini.writeString(kParameters, QStringLiteral("Footer"), FOOTER);
    ini.writeString(kParameters, QStringLiteral("Birthplace"), BIRTHPLACE);
    ini.writeReal(kParameters, QStringLiteral("Longitude"), LONG);
    ini.writeReal(kParameters, QStringLiteral("Latitude"), LAT);
    ini.writeReal(kParameters, QStringLiteral("Zoom"), ZOOM);
    integer("Display", DISPLAY);
}

void TPCOptions::ResetOptions()
{
    // With the file gone ReadIniFile sees no keys, so every option takes its default, and
    // m_fileWasThere turns false, so the next WriteIniFile saves.
    QFile::remove(m_iniFileName);
    loadIniFile();
    ReadIniFile(QStringLiteral("global"));
    if (m_rows)
        m_rows->Open();
    TOptions::ResetOptions();
}

int32_t TPCOptions::rowNumber(int32_t Pl, int32_t Asp)
{
    // Planet rows are keyed by their own number and aspect rows by -(Asp+10), so aspect 3 is row
    // -13; the sum is taken in 64 bits so it cannot wrap before checkedInt32 narrows it.
    return Pl != 0 ? Pl : checkedInt32(-(int64_t{Asp} + 10));
}

void TPCOptions::post(int32_t NUM, const char* column, int32_t value)
{
    // Without a row table the change is kept only by TOptions.
    if (m_rows)
        m_rows->PostValue(NUM, QLatin1String(column), value);
}

void TPCOptions::SetShowTransit(int32_t Asp, bool B)
{
    TOptions::SetShowTransit(Asp, B);
    // Pl is 0 here, so the visibility goes to the aspect's row.
    post(rowNumber(0, Asp), "VISIBLE", B ? 1 : 0);
}

void TPCOptions::SetOrb(int32_t Pl, int32_t Asp, int32_t I)
{
    TOptions::SetOrb(Pl, Asp, I);
    post(rowNumber(Pl, Asp), "ORB", I);
}

void TPCOptions::SetCompareOrb(int32_t Pl, int32_t Asp, int32_t I)
{
    TOptions::SetCompareOrb(Pl, Asp, I);
    post(rowNumber(Pl, Asp), "COMPAREORB", I);
}

void TPCOptions::SetTransitOrb(int32_t Pl, int32_t Asp, int32_t I)
{
    TOptions::SetTransitOrb(Pl, Asp, I);
    post(rowNumber(Pl, Asp), "TRANSITORB", I);
}

int32_t TPCOptions::GetAnalysisSection(int32_t I)
{
    // -1 marks a missing key, so a stored -1 also falls back to the TOptions value.
    const int32_t v = ini().readInteger(kAnalysisSection, QString::number(I), -1);
    return v == -1 ? TOptions::GetAnalysisSection(I) : v;
}

void TPCOptions::SetAnalysisSection(int32_t I, int32_t F)
{
    ini().writeInteger(kAnalysisSection, QString::number(I), F);
    saveIfChanged();
}

QString TPCOptions::GetAnalysisTable()
{
    return ini().readString(kParameters, QStringLiteral("AnalysisTable"), QStringLiteral("analysis"));
}

void TPCOptions::SetAnalysisTable(const QString& S)
{
    ini().writeString(kParameters, QStringLiteral("AnalysisTable"), S);
    saveIfChanged();
}

QString TPCOptions::GetDBCharts()
{
    // The stored name defaults to "charts" and goes through normalization, and an invalid one
    // reads back as CHARTS.
    const QString stored = ini().readString(kParameters, kChartTable, QStringLiteral("charts"));
    return chartTableOrDefault(stored);
}

void TPCOptions::SetDBCharts(const QString& S)
{
    if (normalizedChartTableName(S).isEmpty())
        throw SelvantaError(QStringLiteral("\"%1\" is not a valid chart table name: use a letter "
                                           "followed by at most 26 letters, digits or underscores.")
                                .arg(S));
    // Every start names CHARTS: a file that already means it is not rewritten.
    if (QFile::exists(m_iniFileName) && GetDBCharts() == normalizedChartTableName(S))
        return;
    // The trimmed text is stored, not the normalized form, and GetDBCharts normalizes it again
    // when reading.
    ini().writeString(kParameters, kChartTable, S.trimmed());
    saveIfChanged();
}

OptionFont TPCOptions::GetFont()
{
    const IniFile& ini = this->ini();
    // The default-constructed OptionFont supplies each value the file lacks.
    const OptionFont def;
    FFONT.name = ini.readString(kFont, QStringLiteral("Name"), def.name);
    FFONT.size = ini.readInteger(kFont, QStringLiteral("Size"), def.size);
    const int32_t charSet = ini.readInteger(kFont, QStringLiteral("CharSet"), def.charSet);
    // A CharSet outside 0..255, such as 300 or -1, takes the default.
    FFONT.charSet = (charSet >= 0 && charSet <= 255) ? charSet : def.charSet;
    return FFONT;
}

void TPCOptions::SetFont(const OptionFont& font)
{
    FFONT = font;
    IniFile& ini = this->ini();
    ini.writeString(kFont, QStringLiteral("Name"), font.name);
    ini.writeInteger(kFont, QStringLiteral("Size"), font.size);
    ini.writeInteger(kFont, QStringLiteral("CharSet"), font.charSet);
    saveIfChanged();
}

void TPCOptions::SetMargins(const QMargins& margins)
{
    MARGINS = margins;
    IniFile& ini = this->ini();
    ini.writeInteger(kParameters, QStringLiteral("LeftMargin"), margins.left());
    ini.writeInteger(kParameters, QStringLiteral("RightMargin"), margins.right());
    ini.writeInteger(kParameters, QStringLiteral("TopMargin"), margins.top());
    ini.writeInteger(kParameters, QStringLiteral("BottomMargin"), margins.bottom());
    saveIfChanged();
}

QStringList TPCOptions::GetDisplayContent(TOptionDisplayType D)
{
    const DisplayKey& k = displayKey(D);
    // Example: " header, ,table" splits into " header", " " and "table"; empty parts are dropped
    // before trimming, so the blank middle part stays as an empty string.
    const QString text = ini().readString(kDisplay, QLatin1String(k.key), QLatin1String(k.sections));
    QStringList list = text.split(u',', Qt::SkipEmptyParts);
    for (auto& s : list)
        s = s.trimmed();
    return list;
}

void TPCOptions::SetDisplayContent(TOptionDisplayType D, const QStringList& S)
{
    // displayKey throws for an out-of-range type before anything is written.
    ini().writeString(kDisplay, QLatin1String(displayKey(D).key), S.join(u','));
    saveIfChanged();
}

int32_t TPCOptions::languageCode(QLocale::Language language)
{
    // Gives the numeric code passed to SetLanguage; both Norwegian forms share one code, and
    // English and every unlisted language give 1.
    switch (language) {
    case QLocale::Bulgarian: return 359;
    case QLocale::Chinese: return 86;
    case QLocale::Czech: return 42;
    case QLocale::Danish: return 45;
    case QLocale::German: return 49;
    case QLocale::Greek: return 30;
    case QLocale::English: return 1;
    case QLocale::Spanish: return 34;
    case QLocale::Finnish: return 358;
    case QLocale::French: return 33;
    case QLocale::Hungarian: return 36;
    case QLocale::Icelandic: return 354;
    case QLocale::Italian: return 39;
    case QLocale::Japanese: return 81;
    case QLocale::Korean: return 82;
    case QLocale::Dutch: return 31;
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk: return 47;
    case QLocale::Polish: return 48;
    case QLocale::Portuguese: return 351;
    case QLocale::Romanian: return 40;
    case QLocale::Russian: return 7;
    case QLocale::Swedish: return 46;
    case QLocale::Turkish: return 90;
    case QLocale::Slovenian: return 386;
    default: return 1;  // no texts of its own: everything comes from English anyway
    }
}

void TPCOptions::GetDefaults()
{
    // Only settings still unset after reading the file are taken from the system locale.
    if (!LanguageSet())
        SetLanguage(languageCode(m_systemLocale.language()));
    if (GetDateFormat() < 0) {
        // A short date pattern in another order or with another separator matches none of the
        // cases, and falls to the language rule: language 1 gets format 0, any other format 1.
        const QString key =
            Formats::dateFormatFromQt(m_systemLocale.dateFormat(QLocale::ShortFormat)).toLower();
        if (key == u"mm/dd/yy")
            FDATEFORMAT = 0;
        else if (key == u"dd/mm/yy" || key == u"dd/mm/yyyy")
            FDATEFORMAT = 1;
        else if (key == u"yy/mm/dd" || key == u"yyyy/mm/dd")
            FDATEFORMAT = 2;
        else if (GetLanguage() == 1)
            FDATEFORMAT = 0;
        else
            SetDateFormat(1);
    }
    if (GetTimeFormat() < 0) {
        const QString key =
            Formats::timeFormatFromQt(m_systemLocale.timeFormat(QLocale::ShortFormat)).toLower();
        // Only hh:nn selects format 0; any other short time pattern selects 1.
        if (key == u"hh:nn")
            FTIMEFORMAT = 0;
        else
            SetTimeFormat(1);
    }
}

}  // namespace selvanta
