#pragma once

#include "model/ChartParm.h"
#include "windows/WindowOwner.h"

#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QAction;

namespace Ui {
class BaseWindow;
}

namespace selvanta {

class tChart;
class tParms;
class tHtmlPanel;
struct tPrevisionRec;
enum class ChartType : int32_t;
enum class WindowKind : int32_t;
struct WindowKindRow;

// The common top-level window: menus, tool bar, side menu and help panel,
// its own computed copies of the chart pair, and the table of virtual
// command operations the window kinds override. Parentless, with its own
// task-bar button; the owner given at construction destroys it.
//
// Made in two steps: the constructor only stores its arguments, build()
// (run by makeWindow) does the work, so overrides run during construction.
class TBaseForm : public QMainWindow, public WindowOwner {
    Q_OBJECT
public:
    TBaseForm(WindowOwner* owner, const TChartParm& ChartParm);
    ~TBaseForm() override;

    virtual void build();
    // Runs once build() of the most derived kind has finished (the form's
    // creation handler).
    virtual void afterBuild() {}

    int32_t FLANGUAGE = 0;
    TChartParm CP;
    tChart* CHART = nullptr;   // own copy, owned
    tChart* CHART2 = nullptr;  // own copy, owned, or none

    WindowOwner* Owner() const { return owner_; }
    int HelpContext() const { return helpContext_; }
    void setHelpContext(int context) { helpContext_ = context; }
    tHtmlPanel* HelpHtml() const;

    // Operation table.
    virtual void DoFormCloseQuery(bool& CanClose);
    virtual void SetPreferences();
    virtual void SaveChart() {}
    virtual void ModifyChart() {}
    virtual void ExportFile() {}
    virtual void PrintWindow() {}
    virtual void PrintChart() {}
    virtual void PrintGraph() {}
    virtual void PrintAnalysis() {}
    virtual void PrintAll() {}
    virtual void FontChange() {}
    virtual void CopyToCB() {}
    virtual void CopyAll() {}
    virtual void SetGraphicBar() {}
    virtual void SelectAll() {}
    virtual void ZoomIn() {}
    virtual void ZoomOut() {}
    virtual void NewAnalysis();
    virtual void NewList();
    virtual void NewAspects();
    virtual void NewChart();
    virtual void Compare2();
    virtual void Midpoints() {}
    virtual void SecondChart() {}
    // DisplayGraph01..04, 11..14, 21..24: the wheel window of that code.
    virtual void DisplayGraph(int32_t code);
    virtual void DisplayGraph31() {}
    virtual void DisplayGraph32() {}
    virtual void SideBySide() {}
    virtual void SideBySideUS() {}
    virtual void TransitsGraph() {}
    virtual void ValuePieGraph();
    virtual void ValueBarGraph();
    virtual void Clock();
    virtual void LineGraph();
    virtual void PrevGraph();
    virtual void MoonGraph();
    // What the kind does to its menus beyond its row's show and hide (a
    // caption, the graphic panel); activation then applies the row.
    virtual void UpdateMenuItems();
    virtual void SetLanguage();
    // Opens the information box with its top-left corner at the screen point.
    virtual void InfoWindow(int32_t X, int32_t Y);
    // A middle-button press at the client point.
    virtual void MButtonDown(int32_t X, int32_t Y);
    virtual QString Header();
    virtual QString Footer();

    // The menu commands. The frame's own (save, close, quit, tool bar, side
    // menu, help panel, the wheel items' ticks) are in BaseForm.cpp; those
    // that open dialogs and windows are in a file per menu: FileCommands,
    // ChartCommands (Chart, Chart 2, Chart 3), ResultGraphCommands and
    // TimeGraphCommands (Graphics), DatabaseCommands, OptionsCommands
    // (Utilities), HelpCommands.
    // File New: the chart entry dialog on a chart of now at the default
    // place; on OK the options' zodiac and house system (unless no houses),
    // computed, in a modified natal window of the main form.
    void FileNewItemClick();
    // File Open: the open chart dialog on the chart table by name, without a
    // filter; on OK the chosen row in a natal window of the main form. The
    // table is left without a filter whatever happens.
    void FileOpenItemClick();
    // The chart tables dialog; switches the program to the chosen table,
    // creating it first when the user agrees.
    void DBSelectchartfileClick();
    // A window's caption for the chart table it works on.
    static QString FrameCaption(const QString& chartTable);
    void FileSaveItemClick();
    // Chart 2, Compare to day: the second chart becomes a day chart (a copy
    // of the chart with chart type 6, no stored row); the date and time
    // dialog dates it; on OK a day comparison owned by this window.
    void CompareDayItemClick();
    // Chart 2, Moon return: as Compare to day with a lunar-return chart.
    void MoonreturnItemClick();
    // Chart 2, Sun return: the age reached in the present year, the place
    // and age dialog, on OK a solar return owned by this window.
    void SunreturnItemClick();
    // Chart 2, Progression: a progression chart (never CHART itself) dated
    // by the date and time dialog, on OK a progression owned by this window.
    void ProgressionItemClick();
    // Chart 2, Transits: the transits dialog on the chart's date, time and
    // place; on OK a transits window owned by this window.
    void TransitsItemClick();
    // Chart 2, Previsions: the previsions dialog (start, step, steps); on OK
    // a previsions window owned by this window.
    void PrevisionsItemClick();
    void FileCloseItemClick();
    // File, Page setup: the page setup dialog, modal, owned by this window;
    // it stores its values itself.
    void PagesetupClick();
    // File, Printer setup: the printer set-up on the printer the text
    // windows print on, so a file chosen there takes the next print.
    void PrintersetupClick();
    // Bound to nothing: recomputes every chart of the chart table.
    void Button1Click();
    // Bound to nothing: does nothing.
    void SaveasClick() {}
    // Bound to nothing: asks for an existing chart file ("*.db", "*.4*"),
    // whose name is not used, and then opens the chart file editor as the
    // Database menu does, on the current chart table.
    void DBOpenchartfileClick();
    // Bound to nothing: the field filter, modal, owned by this window's
    // owner; then the chart file editor as the Database menu opens it.
    void FilterChartFileClick();
    void ExitBtnClick();
    void Toolbar1Click();
    void SideMenu1Click();
    void ResetOptionsClick();
    void HelpBtnClick();
    void HelpHtmlHotClick(const QUrl& link);
    void HelpItemClick();
    void Analysisfiles1Click();
    void SelvantaWindowsClick();
    void Help1Click();
    // The Chart menu's display configuration: the sections dialog of a
    // display type, owned by this window's owner.
    void SetupDisplay(int32_t displayType);
    void DaisywheelClick(int32_t code);
    void GraphicBtnClick();
    // Graphics, Aspect grid: the chart's aspect table, owned by this window.
    void Aspectgrid1Click();
    void FormActivate();
    // Database menu: the atlas editors, modeless, owned by this window.
    void DBEditchartfileClick();
    void DBCityClick();
    void DBCountryClick();
    void DBStatesClick();
    void DBTimeFilesClick();
    void DBStarFileClick();
    void ChartSetupItemClick();
    // The language and formats dialog, then the data module's date format
    // and field labels in the language chosen.
    void Language1Click();

    // Runs while the options have no default birthplace, at every
    // activation; installed by the start-up once its dialogs exist.
    static std::function<void(TBaseForm&)>& FirstRunFlow();

    // Finds a named menu item, submenu or button of the frame.
    QAction* item(const char* name) const;
    void setItemShown(const char* name, bool shown);

    // The window's kind, from its class's Kind (set by makeWindow); a frame
    // of no kind shows the frame's menus alone.
    std::optional<WindowKind> Kind() const { return kind_; }
    void setKind(WindowKind kind) { kind_ = kind; }

protected:
    std::unique_ptr<Ui::BaseWindow> ui;
    QWidget* ClientArea() const;
    // Shows chart itself as CHART (and CP.CHART): not a copy, not owned, not
    // computed again. The window's own first copy is freed.
    void ShareFirstChart(tChart* chart);
    // Makes CHART2 a copy of CHART, creating it when there is none or when
    // it would be CHART itself, and CP the pair (CHART, CHART2). The copy
    // never carries the stored row number: saving it cannot overwrite the
    // person's row.
    tChart& CopyChartToChart2();
    // The previsions curve of a series, owned by this window.
    void OpenPrevisionsCurve(const std::vector<tPrevisionRec>& series);
    // Raises NotAvailableError: the command's dialog or window kind is missing.
    [[noreturn]] static void notAvailable();
    // The preferences dialog, owned by this window; its result.
    int ShowPreferences();

    // The table the window's kind has its row in.
    virtual std::span<const WindowKindRow> KindTable() const;

    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void bindCommands();
    void setDesignState();
    void tickDaisywheel(int32_t code);
    // The menu items the kind's row shows and hides.
    void applyKindMenus();
    void openChartEditor();
    // The second chart as CHART dated in the date dialog, opened as KIND.
    void openDatedSecondChart(ChartType type, WindowKind kind);

    WindowOwner* owner_;
    std::optional<WindowKind> kind_;
    TChartParm given_;  // the caller's pair, read once by build()
    std::unique_ptr<tChart> chart_;
    std::unique_ptr<tChart> chart2_;
    int helpContext_ = 0;
};

// Creates a window, runs its second construction step and gives it to its
// owner. When build() raises, the half-built window is deleted and the error
// goes on to the caller.
template <class W, class... Args>
W* makeWindow(WindowOwner* owner, Args&&... args)
{
    W* w = new W(owner, std::forward<Args>(args)...);
    if constexpr (requires { W::Kind; })
        w->setKind(W::Kind);
    try {
        w->build();
        w->afterBuild();
    } catch (...) {
        delete w;
        throw;
    }
    if (owner)
        owner->adopt(w);
    return w;
}

}  // namespace selvanta
