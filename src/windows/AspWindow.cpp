#include "windows/AspWindow.h"

#include "model/Chart.h"
#include "model/DateFunctions.h"
#include "model/TextIds.h"
#include "windows/WindowServices.h"

namespace selvanta {

void TAspectsWindow::build()
{
    TNatalWindow::build();
    setHelpContext(402);
}

void TAspectsWindow::SetCaption()
{
    // A nameless chart is named by its moment here, as on the page; the
    // chart keeps its empty name, so a later Save stores none.
    const bool nameless = CHART->NAME.isEmpty();
    const QString name = nameless ? DToC(CHART->DT) : CHART->NAME;
    const QString firstName = nameless ? TToC(CHART->DT) : CHART->FIRSTNAME;
    setWindowTitle(WindowTexts::current().GetString(TEXT_ASPECTS) + QStringLiteral(": ") + name + QLatin1Char(' ') + firstName);
}

void TAspectsWindow::Display()
{
    DisplayTableAspects();
}

}  // namespace selvanta
