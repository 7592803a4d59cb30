#pragma once

#include <QMargins>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace selvanta {

class tChart;

// What the windows use of the settings, language texts and data module. The
// program installs adapters over MainOptions, LText and Data; tests install fixtures. Each is reached through current(), which
// raises SelvantaError while nothing is installed.

// The user's text font as the options keep it.
struct WindowFont {
    QString name;
    int32_t size = 12;
};

class WindowOptions {
public:
    virtual ~WindowOptions() = default;
    virtual QString GetDBCharts() = 0;
    virtual int32_t GetLanguage() = 0;
    virtual int32_t GetDateFormat() = 0;
    virtual QString GetBirthPlace() = 0;
    virtual QString GetDocumentRoot() = 0;  // ends with "/"
    virtual WindowFont GetFont() = 0;
    virtual void SetFont(const WindowFont& font) = 0;
    virtual bool Toolbar() = 0;
    virtual void SetToolbar(bool on) = 0;
    virtual bool SideMenu() = 0;
    virtual void SetSideMenu(bool on) = 0;
    virtual bool GraphicBar() = 0;
    virtual int32_t DefaultGraphic() = 0;
    virtual void SetDefaultGraphic(int32_t code) = 0;
    virtual bool Header() = 0;
    virtual QString Footer() = 0;
    // Print margins from the paper's edges, in hundredths of a millimetre.
    virtual QMargins Margins() = 0;
    virtual int32_t HouseOrb() = 0;
    virtual bool HouseCentered() = 0;
    virtual void SetLastChart(int32_t index) = 0;
    virtual void ResetOptions() = 0;
    // The section keys of a display type, read again on every call.
    virtual QStringList GetDisplayContent(int32_t displayType) = 0;
    // FONTCHAR of the display item of chart object n and of sign s.
    virtual QString PlanetGlyph(int32_t n) = 0;
    virtual QString SignGlyph(int32_t s) = 0;

    static WindowOptions& current();
    static WindowOptions* install(WindowOptions* options);
};

class WindowTexts {
public:
    virtual ~WindowTexts() = default;
    // Text n in the chosen language, else English, else "*" and the number.
    virtual QString GetString(int32_t n) = 0;
    virtual QString GetSignName(int32_t s) = 0;

    static WindowTexts& current();
    static WindowTexts* install(WindowTexts* texts);
};

// The chart table and the lookups of the data module.
class ChartStore {
public:
    virtual ~ChartStore() = default;
    // Table name of the current chart table.
    virtual QString ChartTableName() = 0;
    // Opens the chart table and positions it on the row with key index.
    virtual bool LocateChart(int32_t index) = 0;
    virtual void EditCurrent() = 0;
    virtual void Append() = 0;
    // Writes the chart into the edited or appended row; an appended row gives
    // the chart its new key. Then posts the row.
    virtual void UnloadAndPost(tChart& chart) = 0;
    virtual QString FindCountry(int32_t code, int32_t language) = 0;
    // The state's name; empty when the chart has none or the atlas lacks it.
    virtual QString FindState(int32_t country, int32_t code) = 0;
    // Help page idx in language, else in English; nothing when neither has it.
    virtual std::optional<QString> HelpPage(int32_t language, int32_t idx) = 0;

    static ChartStore& current();
    static ChartStore* install(ChartStore* store);
};

}  // namespace selvanta
