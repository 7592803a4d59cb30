#pragma once

#include "model/ChartParm.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace selvanta {

class TBaseForm;
struct KindMenus;
class WindowOwner;
class tParms;
class tTransitParms;
class tTransitsCollection;
struct tPrevisionRec;
struct tValueRec;

// The window kinds a command opens. The single wheels and the two-chart
// graphics keep the codes the options store as the default graphic
// (1..4, 11..14, 21..24) and the frame's items name (31, 32); the text
// windows' codes (from 101) are stored nowhere.
enum class WindowKind : int32_t {
    Wheel01 = 1,
    Wheel02 = 2,
    Wheel03 = 3,
    Wheel04 = 4,
    Wheel11 = 11,
    Wheel12 = 12,
    Wheel13 = 13,
    Wheel14 = 14,
    Wheel21 = 21,
    Wheel22 = 22,
    Wheel23 = 23,
    Wheel24 = 24,
    MidpointWheel = 31,
    MidpointUsWheel = 32,
    TransitsBiWheel = 41,
    TransitsUsBiWheel = 42,
    CompareDayBiWheel = 43,
    CompareDayUsBiWheel = 44,
    Compare2BiWheel = 45,
    Compare2UsBiWheel = 46,
    SideBySide = 51,
    UsSideBySide = 52,
    ValuePie = 61,
    ValueBars = 62,
    PrevisionsCurve = 63,
    MoonPhases = 64,
    AspectTable = 65,
    Clock = 71,
    LineGraph = 72,
    TransitLineGraph = 73,
    Natal = 101,
    List = 102,
    Aspects = 103,
    Analysis = 104,
    CompareDay = 111,
    Compare2 = 112,
    Midpoints = 113,
    MoonReturn = 114,
    SunReturn = 115,
    Progression = 116,
    ProgressionCompared = 117,
    ReturnCompared = 118,
    Transits = 119,
    TransitsAnalysis = 120,
    PeriodAnalysis = 121,
    Previsions = 122,
};

// The code of a kind, as the options store it.
constexpr int32_t graphicCode(WindowKind kind)
{
    return static_cast<int32_t>(kind);
}

// The twelve single wheels: the Graphics menu's radio item of each (and the
// side menu's button of the landscape ones), the language text on both, and
// the wheel the natal window prints when it is the default graphic: a
// square wheel as it is, the others on a portrait page.
struct WheelRow {
    WindowKind kind;
    const char* item;
    const char* sideButton;  // nullptr: none
    int32_t text;
    WindowKind printed;
};
extern const std::array<WheelRow, 12> kWheels;

// The row of a single wheel's code; nullptr for any other code.
const WheelRow* FindWheel(int32_t code);
// The wheel a stored default graphic opens: its own, or the landscape
// wheel for a code that is no single wheel.
const WheelRow& DefaultWheel(int32_t code);

// What a kind is opened with: always its owner and chart pair, then what
// the kind needs of the rest. Nothing is kept: the windows copy it.
struct WindowRequest {
    WindowOwner* owner = nullptr;
    TChartParm pair{};
    const tValueRec* plus = nullptr;  // life-area values
    const tValueRec* minus = nullptr;
    const std::vector<tPrevisionRec>* series = nullptr;  // previsions curve
    int32_t step = 0;                                    // time graphs, in hours
    const tParms* start = nullptr;                       // clock, line graph and previsions
    int32_t point = 0;                                   // transit line graph; 0 follows every point
    int32_t age = 0;                                     // sun return
    const tTransitParms* transits = nullptr;             // transits window
    const tTransitsCollection* found = nullptr;          // transits' analysis
    std::function<QString()> reading{};                  // period analysis
};

// A row of the window-kind table: the kind, the language text its caption
// starts with (0: a caption of its own), how it opens (built and given to
// the request's owner; a graphic kind is not shown yet), and the menu items
// it shows (applied at each activation; null: the frame's alone).
struct WindowKindRow {
    WindowKind kind;
    int32_t titleText;
    TBaseForm* (*open)(const WindowRequest& request);
    const KindMenus* menus;
};

// The rows of a table by kind; nullptr for a kind it has no row for.
const WindowKindRow* FindWindowKind(std::span<const WindowKindRow> rows, WindowKind kind);

// The graphic kinds live above this library: the program installs their
// table once at start-up (an empty table uninstalls it). Until then every
// kind is not available.
void InstallWindowKinds(std::span<const WindowKindRow> rows);
// The text kinds: every window of this library, always there.
std::span<const WindowKindRow> TextWindowKinds();
// The row of a text kind or an installed one; NotAvailableError without one.
const WindowKindRow& InstalledWindowKind(WindowKind kind);
// Opens a kind for the request, as its row does.
TBaseForm& OpenWindowKind(WindowKind kind, const WindowRequest& request);
// Opens the row's window for the request and shows it.
TBaseForm& ShowWindowKind(const WindowKindRow& row, const WindowRequest& request);
// A two-chart graphic or a wheel on a pair, owned by owner and shown.
void OpenPairWheel(WindowOwner* owner, const TChartParm& pair, WindowKind kind);

}  // namespace selvanta
