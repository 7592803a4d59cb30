#pragma once

#include "windows/AstroWindow.h"
#include "windows/WindowKind.h"

namespace selvanta {

// The natal text window: the sections of the natal display type.
class TNatalWindow : public TAstroWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Natal;

    using TAstroWindow::TAstroWindow;

    void build() override;
    void SetCaption() override;
    void PrintChart() override;
    void PrintGraph() override;
    void PrintAnalysis() override;
    void PrintAll() override;

    // Prints the default wheel of a pair; installed by the graphic windows.
    static std::function<void(const TChartParm&)>& GraphPrinter();

protected:
    // False for the temporary windows the print commands build: never shown.
    bool showOnBuild_ = true;

private:
    // Builds a window of kind W on this window's pair, owned by this window,
    // prints its page and destroys it, also when building or printing fails.
    template <class W>
    void printThrough();
};

// What the main form's CreateNatal opens: a natal window owned by owner on
// its own computed copy of the pair, shown, with its modified flag set.
TNatalWindow* CreateNatalWindow(WindowOwner& owner, const TChartParm& ChartParm, bool modified);

// The main form's close query: asks each natal window the owner owns in turn,
// and each changed natal window those windows own at any depth, before any
// window closes; the first refusal brings that window to the front and gives
// false. The owner's own natal windows record their chart as the last chart.
bool QueryCloseNatalWindows(WindowOwner& owner);

// The end without a question (a termination signal): the owner's natal
// windows record their chart as the last chart, as the close query does.
void RecordLastChart(const WindowOwner& owner);

}  // namespace selvanta
