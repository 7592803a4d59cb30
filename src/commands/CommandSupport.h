#pragma once

class QWidget;

namespace selvanta {

class WindowOwner;
class tChart;

// What the menu commands share.
namespace commands {

// The main form that owns the windows File New and Open make.
WindowOwner& mainForm();

// The open chart dialog on the chart table ordered by name, without a
// filter; on OK the chosen row is loaded into chart. The table is left
// without a filter whatever happens.
bool chooseStoredChart(QWidget* owner, tChart& chart);

}  // namespace commands
}  // namespace selvanta
