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

    // Operation table. The operations that open a dialog or a window (New
    // list, Compare2, Clock, ...) do by default what the installed command
    // table gives them.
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
    // caption, the graphic panel); showing and activation then apply the row.
    virtual void UpdateMenuItems();
    virtual void SetLanguage();
    // Opens the information box with its top-left corner at the screen point.
    virtual void InfoWindow(int32_t X, int32_t Y);
    // A middle-button press at the client point.
    virtual void MButtonDown(int32_t X, int32_t Y);
    virtual QString Header();
    virtual QString Footer();

    // The frame's own commands: save, close, quit, tool bar, side menu, the
    // help panel and the wheel items' ticks. Those that open dialogs and
    // windows are in the installed command table (windows/CommandTable.h).
    // A window's caption for the chart table it works on.
    static QString FrameCaption(const QString& chartTable);
    void FileSaveItemClick();
    void FileCloseItemClick();
    void ExitBtnClick();
    void Toolbar1Click();
    void SideMenu1Click();
    void HelpBtnClick();
    void HelpHtmlHotClick(const QUrl& link);
    void DaisywheelClick(int32_t code);
    void GraphicBtnClick();
    void FormActivate();
    // The menus of the window's kind, in step with the options.
    void FormShow();

    // Makes CHART2 a copy of CHART, creating it when there is none or when
    // it would be CHART itself, and CP the pair (CHART, CHART2). The copy
    // never carries the stored row number: saving it cannot overwrite the
    // person's row.
    tChart& CopyChartToChart2();
    // The preferences dialog, owned by this window; its result.
    int ShowPreferences();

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
    // Raises NotAvailableError: the command's dialog or window kind is missing.
    [[noreturn]] static void notAvailable();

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
