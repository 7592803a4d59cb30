#pragma once

#include "calc/AspectOptions.h"
#include "model/ChartOptions.h"
#include "storage/OptionItem.h"
#include "storage/PlaceColumns.h"

#include <QLocale>
#include <QMargins>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

namespace selvanta {

struct Formats;
class IniFile;
class tLanguage;

// Display type of a text window; selects its section list.
enum TOptionDisplayType {
    DTNATAL = 0,
    DTCOMPAREDAY = 1,
    DTCOMPARE2 = 2,
    DTTRANSITS = 3,
    DTRETURN = 4,
    DTPROGRESSION = 5,
    DTMIDPOINTS = 6,
};

// The font of text windows and graphics as the options keep it; the windows
// turn it into a real font.
struct OptionFont {
    QString name = QStringLiteral("Serif");
    int32_t size = 12;
    int32_t charSet = 0;  // 0..255

    bool operator==(const OptionFont&) const = default;
};

// All user settings. The base keeps them in memory only; TPCOptions keeps
// them in the configuration file. Objects are made by a factory, because
// construction calls virtual operations.
class TOptions : public ChartOptions, public AspectOptions {
public:
    // rows: the PLANETS table (not owned; nullptr leaves every list empty).
    static std::unique_ptr<TOptions> Create(Formats& formats, OptionRows* rows = nullptr);
    ~TOptions() override = default;

    TOptions(const TOptions&) = delete;
    TOptions& operator=(const TOptions&) = delete;

    // Settings without accessors of their own; the configuration file keys
    // are those of TPCOptions::ReadIniFile.
    int32_t COUNTRY = 0;
    int32_t STATE = 0;
    bool SHOWDEGREE = false;
    bool SHOWSYMBOL = true;
    bool TOOLBAR = false;
    bool SIDEMENU = false;
    bool FORMATBAR = false;
    bool GRAPHICBAR = false;
    int32_t ASPECTTYPES = 3;
    int32_t DEFAULTGRAPHIC = 0;
    int32_t STARTGRAPHIC = 1;
    int32_t HOUSEORB = 0;
    int32_t ZODIAC = 0;
    int32_t HOUSETYPE = 0;
    int32_t PRINTLINEFACTOR = 0;
    int32_t LASTCHART = 0;
    bool HEADER = false;
    bool HOUSECENTERED = false;
    QString FOOTER;
    QString BIRTHPLACE;
    double LONG = 0.0;  // degrees.minutes, west positive
    double LAT = 0.0;   // degrees.minutes, north positive
    double ZOOM = 0.0;
    int32_t DISPLAY = 0;
    QMargins MARGINS;  // hundredths of a millimetre
    int32_t FMEASUREUNIT = 1;  // 0 inches, 1 centimetres; written by the language dialog

    // Default interpretation-section variant of analysis module I.
    virtual int32_t GetAnalysisSection(int32_t I);
    virtual void SetAnalysisSection(int32_t I, int32_t F);
    virtual QString GetAnalysisTable();
    virtual void SetAnalysisTable(const QString& S);
    virtual QString GetDBCharts();
    virtual void SetDBCharts(const QString& S);
    virtual QString GetDocumentRoot();
    virtual void SetDocumentRoot(const QString& S);
    virtual void SetFont(const OptionFont& font);
    virtual OptionFont GetFont();
    virtual void SetMargins(const QMargins& margins);
    virtual int32_t GetDateFormat();
    // 0, 1, 2 also set the process-wide short date format; other numbers are only stored.
    virtual void SetDateFormat(int32_t F);
    virtual QChar GetDateSep();
    virtual void SetDateSep(QChar F);
    virtual int32_t GetTimeFormat();
    virtual void SetTimeFormat(int32_t F);
    virtual int32_t GetMeasureUnit();
    // The formats dates and times are shown in, whether or not a number is set.
    const Formats& FormatsInUse() const { return m_formats; }
    // The language set; with none set (a reset leaves none until one is
    // chosen), the language the program started with, so no lookup by
    // language comes back empty.
    virtual int32_t GetLanguage();
    virtual void SetLanguage(int32_t L);
    bool LanguageSet() const { return FLANGUAGE >= 0; }
    virtual void ReadIniFile(const QString& F);
    virtual void WriteIniFile();

    // Orb and transit-flag setters; TPCOptions also posts the PLANETS row.
    virtual void SetShowTransit(int32_t Asp, bool B);
    virtual void SetOrb(int32_t Pl, int32_t Asp, int32_t I);
    virtual void SetCompareOrb(int32_t Pl, int32_t Asp, int32_t I);
    virtual void SetTransitOrb(int32_t Pl, int32_t Asp, int32_t I);
    // Refills both item lists when the language texts report a change.
    virtual void LanguageChanged();
    // Transit flags and the three kinds of orbs back to their defaults.
    virtual void ResetOptions();

    // Display items. A list item is handed out for reading and changing in
    // place; a number without an item gets a fresh copy of DefaultItem, so
    // changing it changes no later lookup.
    tOptionItem& GetPlanet(int32_t n);
    tOptionItem& GetAspect(int32_t i);
    // Renamed from the language texts on every call; a sign outside the
    // filled list raises RangeError.
    tOptionItem& GetSign(int32_t s);
    tOptionItem& GetPrev(int32_t i);
    tOptionItem& GetBar(int32_t i);
    tOptionItem& GetPie(int32_t i);
    tOptionItem& BaseItem();
    tOptionItem& TextItem();
    tOptionItem& Background();
    tOptionItem& DegreeText();
    tOptionItem& WheelBG();
    const tOptionItem& DefaultItem() const { return m_defaultItem; }
    QStringList PlanetNames();

    // Empties a list; the next accessor reads it again from PLANETS.
    void ClearOptionList() { OPTIONLIST.clear(); }
    void ClearPlanetList() { PLANETLIST.clear(); }
    void FillOptionList();
    void FillPlanetList();

    bool GetShowTransit(int32_t Asp) override;
    // Natal orb: of aspect A when P is 0, of object P when A is 0, else
    // object orb times aspect orb divided by 10, truncated.
    int32_t GetOrb(int32_t P, int32_t A) override;
    int32_t GetCompareOrb(int32_t P, int32_t A) override;
    int32_t GetTransitOrb(int32_t P, int32_t A) override;

    // The language texts (LText) once they exist; not owned.
    void SetLanguageTexts(tLanguage* texts) { m_texts = texts; }

    int32_t AspectTypes() const override { return ASPECTTYPES; }
    int32_t HouseOrb() const override { return HOUSEORB; }
    bool HouseCentered() const override { return HOUSECENTERED; }

protected:
    TOptions(Formats& formats, OptionRows* rows);
    // The second construction step: the virtual calls of construction.
    virtual void build();

    Formats& m_formats;  // the process-wide formats
    int32_t FDATEFORMAT = 1;
    int32_t FTIMEFORMAT = 1;
    int32_t FLANGUAGE = -1;
    int32_t m_startLanguage = 1;  // the language the program started with
    OptionFont FFONT;
    OptionRows* m_rows;
    tLanguage* m_texts = nullptr;

private:
    // Settings item at position pos of OPTIONLIST, or the fallback when pos
    // is not below the count.
    tOptionItem& settingsItem(int64_t pos);
    tOptionItem& fallback();
    void prepareOptionList();
    int32_t combinedOrb(int32_t P, int32_t A, int32_t tOptionItem::*orb);
    void setOrbOf(int32_t P, int32_t A, int32_t I, int32_t tOptionItem::*orb);

    std::vector<tOptionItem> OPTIONLIST;  // position k holds row -k
    std::vector<tOptionItem> PLANETLIST;
    const tOptionItem m_defaultItem = tOptionItem::defaultItem();
    tOptionItem m_fallback;

    QString m_analysisTable = QStringLiteral("analysis");
    QString m_dbCharts;
    QString m_documentRoot;
};

// The options of the program (MainOptions): settings kept in "astro.cfg"
// in the document root.
class TPCOptions : public TOptions {
public:
    // DocRoot ends with "/". The locale stands for the system's on a first start.
    static std::unique_ptr<TPCOptions> Create(const QString& DocRoot, Formats& formats,
                                              const QLocale& systemLocale,
                                              OptionRows* rows = nullptr);
    // Writes the file when Free() has not (a failure is only logged here).
    ~TPCOptions() override;
    // Writes the configuration file at shut-down; raises on failure.
    void Free();

    int32_t PRINTCH = 0;
    bool BW = false;

    const QString& INIFILENAME() const { return m_iniFileName; }
    // The folder of the four database files; construction hands it to the
    // data module (Data) when that exists.
    QString DatabaseFolder() const { return m_docRoot + QStringLiteral("dbfiles-2.5/"); }

    QString GetBirthPlace() const { return BIRTHPLACE; }
    // A home coordinate of the file that no editor would take (Latitude
    // 48.85: 85 minutes), as written there; the home place was then set
    // aside, as if the file had none.
    struct RefusedCoordinate {
        QString key;
        QString value;
        PlaceQuantity quantity;
    };
    const std::optional<RefusedCoordinate>& RefusedHomeCoordinate() const { return m_refusedHome; }
    QStringList GetDisplayContent(TOptionDisplayType D);
    void SetDisplayContent(TOptionDisplayType D, const QStringList& S);

    int32_t GetAnalysisSection(int32_t I) override;
    void SetAnalysisSection(int32_t I, int32_t F) override;
    QString GetAnalysisTable() override;
    void SetAnalysisTable(const QString& S) override;
    // The configured chart table in upper case; a name that breaks the
    // table-name rule gives "CHARTS".
    QString GetDBCharts() override;
    // Refuses a name that breaks the table-name rule (SelvantaError).
    void SetDBCharts(const QString& S) override;
    void SetFont(const OptionFont& font) override;
    OptionFont GetFont() override;
    void SetMargins(const QMargins& margins) override;
    void SetShowTransit(int32_t Asp, bool B) override;
    void SetOrb(int32_t Pl, int32_t Asp, int32_t I) override;
    void SetCompareOrb(int32_t Pl, int32_t Asp, int32_t I) override;
    void SetTransitOrb(int32_t Pl, int32_t Asp, int32_t I) override;
    // Deletes the configuration file, reads the defaults back, then resets
    // the PLANETS rows.
    void ResetOptions() override;
    void ReadIniFile(const QString& F) override;
    void WriteIniFile() override;
    virtual void GetDefaults();

    // Telephone code of a language, English (1) for one the program has no code for.
    static int32_t languageCode(QLocale::Language language);

protected:
    TPCOptions(const QString& DocRoot, Formats& formats, const QLocale& systemLocale,
               OptionRows* rows);
    void build() override;

private:
    void forgetStaleLastChart(const QString& previousTable);
    // The [Parameters] keys of the options held in memory.
    void putParameters(IniFile& ini);
    // The file as read at start (or after a reset), with every change since.
    IniFile& ini();
    void loadIniFile();
    // Writes the file when its text differs from what was last read or written.
    void saveIfChanged();
    // The PLANETS row of object Pl, or of aspect Asp when Pl is 0.
    static int32_t rowNumber(int32_t Pl, int32_t Asp);
    void post(int32_t NUM, const char* column, int32_t value);

    QString m_docRoot;
    QString m_iniFileName;
    QLocale m_systemLocale;
    bool m_freed = false;
    std::unique_ptr<IniFile> m_ini;
    QString m_savedText;
    // The file's parameters as the start left them (see build()); a file
    // missing at start is written in full at shut-down.
    QString m_startText;
    bool m_fileWasThere = false;
    std::optional<RefusedCoordinate> m_refusedHome;
};

}  // namespace selvanta
