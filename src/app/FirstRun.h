#pragma once

class QWidget;

namespace selvanta {

class TBaseForm;

// The first-run choice of a home place: the two messages, the language step
// (the language command of window), the locality chooser (owned by the application) on the whole atlas. OK
// stores the chosen locality's name, country, latitude and longitude in the
// options; Cancel stores nothing. Returns whether a place was stored.
bool ChooseHomePlace(TBaseForm& window);

// Installs the flow the windows start at activation while no home place is
// set. It runs once the activation has been delivered, and not for a window
// the end of the program has hidden. It never runs inside itself, and the
// activation its own closing dialogs cause does not start it again; after
// Cancel the next activation asks again. The chart of the moment that the
// first start opened at no place is moved to the chosen place and computed
// again.
void InstallFirstRunFlow();
void UninstallFirstRunFlow();

}  // namespace selvanta
