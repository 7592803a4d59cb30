/*
 * Checks the options object against its ini file. Each test builds it through Create over a
 * temporary folder, a locale and a Formats value, which Create and the format setters write into.
 * The file is then read back with readAll or IniFile. The file is read once at start. Free
 * rewrites it only when a value changed, while margins, font, analysis and display settings reach
 * the file as soon as they are set. Values that fail to parse or fall outside their range take
 * defaults, and locale defaults fill only the keys the file lacks. A last test covers the document
 * root and its override.
 */
#include "storage/Options.h"

#include "model/Error.h"
#include "model/Formats.h"
#include "storage/DocumentRoot.h"
#include "storage/IniFile.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace selvanta;
using selvanta::test::readAll;
using selvanta::test::writeAll;

namespace {

// Stands for the process-wide formats; starts with the system's.
Formats systemFormats()
{
    Formats f;
    // The chained assignment marks all three patterns as "system", so a test can tell whether
    // opening or a setter replaced a pattern or left the process's own in place.
    f.shortDateFormat = f.shortTimeFormat = f.longTimeFormat = QStringLiteral("system");
    return f;
}


class OptionsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Create writes into this value, so tests read it after open to see which patterns reached the
    // process formats; it is reset before each open whose patterns are checked.
    Formats formats = systemFormats();
    // Ends in a slash because the file name and the database folder are appended to it directly.
    QString root() const { return dir.path() + u'/'; }
    QString cfg() const { return root() + QStringLiteral("astro.cfg"); }
    // Each call creates a new instance over the same folder. The default locale is en_GB, whose
    // patterns the program knows, so the process formats stay "system" under it.
    std::unique_ptr<TPCOptions> open(const char* locale = "en_GB")
    {
        return TPCOptions::Create(root(), formats, QLocale(QLatin1String(locale)));
    }
};

}  // namespace

TEST_F(OptionsTest, FirstStartWritesEveryDefaultInTheFileFormat)
{
    auto options = open("en_GB");
    EXPECT_TRUE(options->GetBirthPlace().isEmpty());
    // On a first start nothing was there to read, and Free creates the file with every value.
    options->Free();
    // The expected text fixes the key order, a single [Parameters] section, booleans as 0 or 1 and
    // reals with two decimals. Under en_GB, Language=1, DateFormat=1 and TimeFormat=0 come from
    // the locale.
    EXPECT_EQ(readAll(cfg()),
              "[Parameters]\nChartTable=charts\nLanguage=1\nMeasureUnit=1\nTimeFormat=0\n"
              "DateFormat=1\nDateSep=/\nCountry=0\nState=0\nShowDegree=0\nShowSymbol=1\n"
              "Toolbar=1\nSideMenu=1\nFormatbar=1\nGraphicbar=1\nAspectTypes=3\n"
              "DefaultGraphic=11\nStartGraphic=0\nHouseOrb=0\nZodiac=0\nHouseType=0\n"
              "PrintLineFactor=0\nPrintCh=0\nLastChart=0\nbw=0\nHeader=1\nHouseCentered=0\n"
              "Footer=Printed with Selvanta\nBirthplace=\nLongitude=0.00\nLatitude=0.00\n"
              "Zoom=1.00\nDisplay=0\n");
}

TEST_F(OptionsTest, EveryKeySurvivesWriteAndRead)
{
    {
        auto o = open();
        // Every key gets a value other than its default, through a setter where one exists and
        // through the public field otherwise, so a key that is not written or not read back fails
        // below.
        o->SetLanguage(33);
        o->FMEASUREUNIT = 0;
        o->SetTimeFormat(1);
        o->SetDateFormat(2);
        o->SetDateSep(u'-');
        o->COUNTRY = 41;
        o->STATE = 7;
        o->SHOWDEGREE = true;
        o->SHOWSYMBOL = false;
        o->TOOLBAR = false;
        o->SIDEMENU = false;
        o->FORMATBAR = false;
        o->GRAPHICBAR = false;
        o->ASPECTTYPES = 1;
        o->DEFAULTGRAPHIC = 14;
        o->STARTGRAPHIC = 2;
        o->HOUSEORB = 5;
        o->ZODIAC = 1;
        o->HOUSETYPE = 4;
        o->PRINTLINEFACTOR = 3;
        o->PRINTCH = 2;
        o->LASTCHART = 42;
        o->BW = true;
        o->HEADER = false;
        o->HOUSECENTERED = true;
        // Non-ASCII text in two keys checks that strings are written and read in an encoding that
        // keeps them.
        o->FOOTER = QStringLiteral("Zürich, Übersicht");
        o->BIRTHPLACE = QStringLiteral("São Paulo");
        o->LONG = 5.5;
        o->LAT = -52.22;
        // 1.0 is the default zoom; it is here to check the two-decimal form in the file.
        o->ZOOM = 1.0;
        o->DISPLAY = 3;
        // Values changed, so Free writes the file here.
        o->Free();
    }
    const QString text = readAll(cfg());
    // Reals are written with two decimals, so 5.5 appears as 5.50.
    EXPECT_TRUE(text.contains("\nLongitude=5.50\n")) << qPrintable(text);
    EXPECT_TRUE(text.contains("\nZoom=1.00\n")) << qPrintable(text);

    // Resetting the formats to "system" shows that opening again applies the stored time and date
    // format numbers to the process formats, not only to the getters.
    formats = systemFormats();
    // A locale with different defaults shows that the stored values win over the locale.
    auto o = open("de_DE");
    EXPECT_EQ(o->GetLanguage(), 33);
    EXPECT_EQ(o->GetMeasureUnit(), 0);
    EXPECT_EQ(o->GetTimeFormat(), 1);
    // Time format 1 maps to the twelve-hour pattern, as the format-number test below also shows.
    EXPECT_EQ(formats.shortTimeFormat, "hh:nn am/pm");
    EXPECT_EQ(o->GetDateFormat(), 2);
    EXPECT_EQ(formats.shortDateFormat, "yyyy/mm/dd");
    EXPECT_EQ(o->GetDateSep(), u'-');
    EXPECT_EQ(o->COUNTRY, 41);
    EXPECT_EQ(o->STATE, 7);
    EXPECT_TRUE(o->SHOWDEGREE);
    EXPECT_FALSE(o->SHOWSYMBOL);
    EXPECT_FALSE(o->TOOLBAR);
    EXPECT_FALSE(o->SIDEMENU);
    EXPECT_FALSE(o->FORMATBAR);
    EXPECT_FALSE(o->GRAPHICBAR);
    EXPECT_EQ(o->ASPECTTYPES, 1);
    EXPECT_EQ(o->DEFAULTGRAPHIC, 14);
    EXPECT_EQ(o->STARTGRAPHIC, 2);
    EXPECT_EQ(o->HOUSEORB, 5);
    EXPECT_EQ(o->ZODIAC, 1);
    EXPECT_EQ(o->HOUSETYPE, 4);
    EXPECT_EQ(o->PRINTLINEFACTOR, 3);
    EXPECT_EQ(o->PRINTCH, 2);
    EXPECT_EQ(o->LASTCHART, 42);
    EXPECT_TRUE(o->BW);
    EXPECT_FALSE(o->HEADER);
    EXPECT_TRUE(o->HOUSECENTERED);
    EXPECT_EQ(o->FOOTER, QStringLiteral("Zürich, Übersicht"));
    EXPECT_EQ(o->GetBirthPlace(), QStringLiteral("São Paulo"));
    // Exact equality holds because both values have at most two decimals, so the written text
    // parses back to the same doubles.
    EXPECT_EQ(o->LONG, 5.5);
    EXPECT_EQ(o->LAT, -52.22);
    EXPECT_EQ(o->ZOOM, 1.0);
    EXPECT_EQ(o->DISPLAY, 3);
}

TEST_F(OptionsTest, DefaultsComeFromTheSystemLocaleOnlyWhenUnset)
{
    // Qt's short patterns, in the program's notation, compared with the
    // three known date orders and with "hh:nn".
    struct Row {
        const char* locale;
        int32_t language, dateFormat, timeFormat;
        const char* processDate;  // "system" when the system's format stays
        const char* processTime;
    };
    // Each row gives the expected language number, the date and time format numbers, and the
    // process patterns. A pattern stays "system" or is replaced by the program's own, as the row
    // comments explain.
    const Row rows[] = {
        {"en_US", 1, 0, 1, "system", "hh:nn am/pm"},  // M/d/yy matches nothing; English keeps it
        {"en_GB", 1, 1, 0, "system", "system"},       // dd/MM/yyyy, HH:mm
        {"de_DE", 49, 1, 0, "system", "system"},      // dd.MM.yy
        {"nl_NL", 31, 1, 0, "system", "system"},      // dd-MM-yyyy
        {"sv_SE", 46, 2, 0, "system", "system"},      // yyyy-MM-dd
        {"hu_HU", 36, 1, 1, "dd/mm/yyyy", "hh:nn am/pm"},  // yyyy. MM. dd. keeps its blanks; H:mm
        {"ar_EG", 1, 0, 1, "system", "hh:nn am/pm"},  // no code of its own: English
        {"pl_PL", 48, 1, 0, "dd/mm/yyyy", "system"},  // d.MM.yyyy: no match, not English
        {"zh_CN", 86, 1, 0, "dd/mm/yyyy", "system"},  // yyyy/M/d
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.locale);
        // Removing the file leaves every key unset, so the locale decides, and the formats are
        // reset so each row starts from the system patterns.
        QFile::remove(cfg());
        formats = systemFormats();
        auto o = open(r.locale);
        EXPECT_EQ(o->GetLanguage(), r.language);
        EXPECT_EQ(o->GetDateFormat(), r.dateFormat);
        EXPECT_EQ(o->GetTimeFormat(), r.timeFormat);
        EXPECT_EQ(formats.shortDateFormat, QLatin1String(r.processDate));
        EXPECT_EQ(formats.shortTimeFormat, QLatin1String(r.processTime));
    }

    // Stored values win over the locale.
    writeAll(cfg(), "[Parameters]\nLanguage=31\nDateFormat=0\nTimeFormat=1\n");
    // Only three keys are stored. de_DE would give 49, 1 and 0 for them, so each check shows the
    // stored number kept.
    formats = systemFormats();
    auto o = open("de_DE");
    EXPECT_EQ(o->GetLanguage(), 31);
    EXPECT_EQ(o->GetDateFormat(), 0);
    EXPECT_EQ(o->GetTimeFormat(), 1);
}

TEST_F(OptionsTest, UnparsableRealsTakeTheirDefaults)
{
    // The same text goes to all three reals, so each row checks one parse rule for longitude,
    // latitude and zoom at once.
    struct Row { const char* name; const char* text; double lon, lat, zoom; };
    // Only a plain decimal point parses. A comma, a word, an empty value or trailing text fails
    // the whole value, giving the defaults 0, 0 and 1.
    const Row rows[] = {
        {"with point", "2.30", 2.30, 2.30, 2.30},  // within every range, zoom 0.1 to 10 among them
        {"decimal comma", "12,30", 0.0, 0.0, 1.0},
        {"word", "north", 0.0, 0.0, 1.0},
        {"empty", "", 0.0, 0.0, 1.0},
        {"trailing text", "5.5x", 0.0, 0.0, 1.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const QByteArray t(r.text);
        // The file can be overwritten before each open because each new instance reads it at its
        // own start.
        writeAll(cfg(), "[Parameters]\nLongitude=" + t + "\nLatitude=" + t + "\nZoom=" + t + "\n");
        auto o = open();
        EXPECT_EQ(o->LONG, r.lon);
        EXPECT_EQ(o->LAT, r.lat);
        EXPECT_EQ(o->ZOOM, r.zoom);
    }
}

// Values no chart or window can use take their defaults.
TEST_F(OptionsTest, OutOfRangeValuesTakeTheirDefaults)
{
    struct Row { const char* key; const char* text; double expected; };
    // Bounds are inclusive: latitude from -90 to 90, longitude from -180 to 180, house type not
    // negative and at most 255, zoom at most 10 with 0.05 below its lower end. 1e308 parses but
    // fails its range, and -8.32 shows that a negative value within range is kept.
    const Row rows[] = {
        {"Latitude", "95", 0.0}, {"Latitude", "-90.5", 0.0}, {"Latitude", "90", 90.0}, {"Latitude", "1e308", 0.0},
        {"Longitude", "-181", 0.0}, {"Longitude", "180", 180.0}, {"Longitude", "-8.32", -8.32},
        {"HouseType", "999", 0.0}, {"HouseType", "-1", 0.0}, {"HouseType", "8", 8.0}, {"HouseType", "255", 255.0},
        {"Zoom", "1e308", 1.0}, {"Zoom", "0.05", 1.0}, {"Zoom", "10", 10.0}, {"Zoom", "0.5", 0.5},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.key) + "=" + r.text);
        writeAll(cfg(), QByteArray("[Parameters]\n") + r.key + "=" + r.text + "\n");
        auto o = open();
        const QString key = QLatin1String(r.key);
        // The key picks the field to compare, and house type is widened to double so one expected
        // column serves all four keys.
        const double value = key == "Latitude"    ? o->LAT
                             : key == "Longitude" ? o->LONG
                             : key == "HouseType" ? double(o->HOUSETYPE)
                                                  : o->ZOOM;
        EXPECT_EQ(value, r.expected);
    }
}

// The file is read once, at start: later reads use what was read, a file
// changed behind the program's back is not read again, and nothing is
// written while nothing changed (bytes that are not UTF-8 survive).
TEST_F(OptionsTest, TheFileIsReadOnceAndWrittenOnlyWhenSomethingChanged)
{
    // Free on a first start writes every default, giving a full file to extend.
    open()->Free();  // every default in the file
    // The checks below compare raw bytes, so any rewrite, including one that re-encodes this
    // comment line, shows up as a difference.
    QByteArray original = "; caf\xe9 in Latin-1\n";
    {
        QFile f(cfg());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        original += f.readAll();
    }
    // These sections hold stored values that the getters below must return from the start-up read.
    original += "[Display]\nnatal=header,planets\n[Font]\nName=DejaVu Sans\nSize=11\nCharSet=1\n";
    writeAll(cfg(), original);
    auto o = open();
    auto rawFile = [this] {
        QFile f(cfg());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_EQ(rawFile(), original) << "written at start-up";

    // The file is replaced behind the object's back. The getters still give the values read at
    // start, and the analysis table gives its default because the original file had no
    // AnalysisTable key.
    writeAll(cfg(), "[Parameters]\nAnalysisTable=Other\n[Display]\nnatal=chinese\n[Font]\nSize=30\n");
    EXPECT_EQ(o->GetDisplayContent(DTNATAL), QStringList({"header", "planets"}));
    EXPECT_EQ(o->GetAnalysisTable(), "analysis");
    EXPECT_EQ(o->GetFont().size, 11);

    // Restoring the original bytes before Free lets the next check tell whether Free wrote
    // anything.
    writeAll(cfg(), original);
    o->Free();
    EXPECT_EQ(rawFile(), original) << "written at shut-down though nothing changed";

    auto changed = open();
    // SetFont writes at once: another instance opened while this one is still alive already reads
    // size 14.
    changed->SetFont({QStringLiteral("DejaVu Serif"), 14, 1});
    EXPECT_EQ(open()->GetFont().size, 14);
}

// Another tool's file: a Latin-1 value and only a few keys. Start and Quit
// leave it byte for byte; the value reads as the place it names, and the
// first real change writes it back in UTF-8.
TEST_F(OptionsTest, AnUnchangedFileOfAnotherToolIsNotRewritten)
{
    // The byte after Z is not valid UTF-8, yet reading it still yields the place name. The house
    // type is within range, so nothing needs a default at start.
    const QByteArray original = "[Parameters]\nBirthplace=Z\xFCrich\nLongitude=8.32\nHouseType=99\n";
    writeAll(cfg(), original);
    auto rawFile = [this] {
        QFile f(cfg());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        auto o = open();
        EXPECT_EQ(o->GetBirthPlace(), QStringLiteral("Zürich"));
        EXPECT_EQ(rawFile(), original) << "written at start-up";
        o->Free();
        EXPECT_EQ(rawFile(), original) << "written at shut-down though nothing changed";
    }
    auto o = open();
    // Changing a public field directly is enough for Free to write the file, and the place name
    // then goes out in its UTF-8 form.
    o->SHOWDEGREE = true;
    o->Free();
    EXPECT_TRUE(rawFile().contains("Birthplace=Z\xC3\xBCrich\n")) << rawFile().toStdString();
    EXPECT_TRUE(rawFile().contains("ShowDegree=1\n"));
}

TEST_F(OptionsTest, StartAlwaysUsesChartsAndDropsARowOfAnotherTable)
{
    // lastChart is the value expected both in the object and in the file after open.
    struct Row { const char* name; const char* table; int32_t lastChart; };
    const Row rows[] = {
        {"same table", "charts", 7},
        {"same table upper case", "CHARTS", 7},
        {"no table key", nullptr, 7},
        {"other table", "mycharts", 0},
        {"invalid name counts as CHARTS", "bad name;drop", 7},
    };
    // Each row writes LastChart=7, with or without a ChartTable key. The name is compared without
    // case, and a missing or invalid name counts as CHARTS. Only a different valid table resets
    // LastChart to 0.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        QByteArray text = "[Parameters]\nLastChart=7\n";
        if (r.table)
            text += QByteArray("ChartTable=") + r.table + "\n";
        writeAll(cfg(), text);
        auto o = open();
        EXPECT_EQ(o->GetDBCharts(), "CHARTS");
        EXPECT_EQ(o->LASTCHART, r.lastChart);
        // The default -5 would show a missing key, so a match proves the key is in the file after
        // start; for the other-table row, that means 0 was written back.
        EXPECT_EQ(IniFile(cfg()).readInteger("Parameters", "LastChart", -5), r.lastChart);
    }
}

TEST_F(OptionsTest, ChartTableNameFollowsTheTableNameRule)
{
    auto o = open();
    // Stored names are upper case.
    o->SetDBCharts(QStringLiteral("mycharts"));
    EXPECT_EQ(o->GetDBCharts(), "MYCHARTS");

    // Rejected: empty, a leading digit, a blank, a semicolon and 28 characters. Each throws
    // SelvantaError and leaves the previous name in place.
    for (const char* bad : {"", "1ABC", "MY CHARTS", "X;DROP TABLE CHARTS",
                            "ABCDEFGHIJKLMNOPQRSTUVWXYZAB"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(o->SetDBCharts(QLatin1String(bad)), SelvantaError);
        EXPECT_EQ(o->GetDBCharts(), "MYCHARTS");
    }
    // A bad name in the file itself counts as CHARTS: see
    // StartAlwaysUsesChartsAndDropsARowOfAnotherTable (the file is read once, at start).
    o->SetDBCharts(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZA"));  // 27 characters fit
    // Set against the rejected 28-character name, this fixes the longest accepted name at 27
    // characters.
    EXPECT_EQ(o->GetDBCharts(), "ABCDEFGHIJKLMNOPQRSTUVWXYZA");
}

TEST_F(OptionsTest, SingleSettingsReachTheFileAtOnce)
{
    auto o = open();
    // QMargins takes left, top, right and bottom, so 2000 is the BottomMargin checked in the file
    // below.
    o->SetMargins(QMargins(1000, 1100, 1200, 2000));
    o->SetAnalysisTable(QStringLiteral("MyAnalysis"));
    o->SetAnalysisSection(3, 0);
    o->SetFont({QStringLiteral("DejaVu Serif"), 14, 1});
    o->SetDisplayContent(DTNATAL, {"header", "planets", "chinese"});

    // The second instance reads the file at its start, and the first is never freed, so what it
    // sees is what each setter wrote.
    auto again = open();
    EXPECT_EQ(again->MARGINS, QMargins(1000, 1100, 1200, 2000));
    EXPECT_EQ(again->GetAnalysisTable(), "MyAnalysis");
    EXPECT_EQ(again->GetAnalysisSection(3), 0);
    EXPECT_EQ(again->GetFont(), (OptionFont{QStringLiteral("DejaVu Serif"), 14, 1}));
    EXPECT_EQ(again->GetDisplayContent(DTNATAL), QStringList({"header", "planets", "chinese"}));
    const IniFile ini(cfg());
    // A display list is stored as one comma-joined string.
    EXPECT_EQ(ini.readString("Display", "natal", ""), "header,planets,chinese");
    EXPECT_EQ(ini.readString("Parameters", "BottomMargin", ""), "2000");
}

TEST_F(OptionsTest, SingleSettingDefaults)
{
    auto o = open();
    EXPECT_EQ(o->MARGINS, QMargins(1500, 1500, 1500, 1500));
    EXPECT_EQ(o->GetAnalysisTable(), "analysis");
    EXPECT_EQ(o->GetFont(), (OptionFont{QStringLiteral("Serif"), 12, 0}));

    const QStringList three = {"name", "aspects", "analysis"};
    const QStringList two = {"header", "planets"};
    // Progressions and returns show their period reading from the start.
    const QStringList period = {"header", "planets", "analysis"};
    struct DisplayRow { TOptionDisplayType d; QStringList sections; };
    const DisplayRow displays[] = {
        {DTNATAL, {"header", "table"}}, {DTCOMPAREDAY, three}, {DTCOMPARE2, three},
        {DTTRANSITS, three}, {DTRETURN, period}, {DTPROGRESSION, period}, {DTMIDPOINTS, two}};
    for (const auto& r : displays) {
        SCOPED_TRACE(int(r.d));
        EXPECT_EQ(o->GetDisplayContent(r.d), r.sections);
    }

    // Analysis modules 1, 2, 4 take variant 1, module 3 variant 2, the
    // progressed and return charts (5, 7, 9) the period texts 3, their
    // comparisons with the birth chart (6, 8, 10) 4, 5 and 6, others 0.
    const int32_t expected[] = {0, 1, 1, 2, 1, 3, 4, 3, 5, 3, 6, 0, 0};
    for (int32_t i = 0; i <= 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(o->GetAnalysisSection(i), expected[i]);
    }
    // A negative module number gives 0.
    EXPECT_EQ(o->GetAnalysisSection(-1), 0);

    // Bad font values written after start are never read, so the font stays as read at start.
    writeAll(cfg(), "[Font]\nCharSet=300\nSize=big\n");
    EXPECT_EQ(o->GetFont(), (OptionFont{QStringLiteral("Serif"), 12, 0}));
}

TEST_F(OptionsTest, FormatNumbersSetProcessFormatsOnlyWhenKnown)
{
    auto o = open();
    // Reset after open, so only the setters below can change the patterns.
    formats = systemFormats();
    // An unknown format number is stored and returned but leaves the process pattern as it was.
    o->SetDateFormat(5);
    EXPECT_EQ(o->GetDateFormat(), 5);
    EXPECT_EQ(formats.shortDateFormat, "system");
    o->SetDateFormat(0);
    EXPECT_EQ(formats.shortDateFormat, "mm/dd/yyyy");
    // Time format 0 sets the short and the long pattern together.
    o->SetTimeFormat(0);
    EXPECT_EQ(formats.shortTimeFormat, "hh:nn");
    EXPECT_EQ(formats.longTimeFormat, "hh:nn:ss");
    o->SetTimeFormat(1);
    EXPECT_EQ(formats.longTimeFormat, "hh:nn:ss am/pm");
    // The unknown number 7 keeps the long pattern that format 1 set.
    o->SetTimeFormat(7);
    EXPECT_EQ(o->GetTimeFormat(), 7);
    EXPECT_EQ(formats.longTimeFormat, "hh:nn:ss am/pm");
}

TEST_F(OptionsTest, DatabaseFilesAndResetFollowTheDocumentRoot)
{
    auto o = open();
    EXPECT_EQ(o->GetDocumentRoot(), root());
    // The database folder is a fixed subfolder of the document root.
    EXPECT_EQ(o->DatabaseFolder(), root() + "dbfiles-2.5/");

    o->HOUSEORB = 4;
    // Writing first puts a file on disk, so the check after ResetOptions shows that the reset
    // deletes it.
    o->WriteIniFile();
    const int32_t started = o->GetLanguage();
    // ResetOptions deletes the file and returns the fields checked here to their defaults, without
    // writing a new file until WriteIniFile.
    o->ResetOptions();
    EXPECT_FALSE(QFile::exists(cfg()));
    EXPECT_EQ(o->HOUSEORB, 0);
    // No language is set; what is looked up by language takes the one the
    // program started with, and the file keeps -1 for the next start.
    EXPECT_FALSE(o->LanguageSet());
    EXPECT_EQ(o->GetLanguage(), started);
    o->WriteIniFile();
    EXPECT_TRUE(readAll(cfg()).contains("Language=-1\n"));
    // The date format also reads -1 after a reset, rather than a locale default.
    EXPECT_EQ(o->GetDateFormat(), -1);
}

TEST(DocumentRoot, DocumentsFolderOrOverride)
{
    // Without an override, the root is a Selvanta9 folder ending in a slash.
    EXPECT_TRUE(documentRoot().endsWith("/Selvanta9/"));
    setDocumentRootOverride(QStringLiteral("/tmp/root"));
    // The override gets a trailing slash appended.
    EXPECT_EQ(documentRoot(), "/tmp/root/");
    // An empty override switches back to the default root.
    setDocumentRootOverride(QString());
    EXPECT_TRUE(documentRoot().endsWith("/Selvanta9/"));
}
