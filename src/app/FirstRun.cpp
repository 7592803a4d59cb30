#include "app/FirstRun.h"

#include "calc/Calc2.h"
#include "commands/MenuCommands.h"
#include "dialogs/CityFileDlg.h"
#include "model/Chart.h"
#include "platform/MessageService.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Options.h"
#include "windows/NatalWindow.h"

#include <QApplication>
#include <QPointer>

namespace selvanta {

namespace {

bool running = false;
// Counts the installations: a flow asked for under an earlier one is dropped.
int installation = 0;
// The window whose next activation is the echo of the flow's own dialogs closing.
QPointer<TBaseForm> echoOf;

// The start-up's chart of the moment, opened while no home place was set.
void MoveFirstPage(TBaseForm& window)
{
    auto* natal = qobject_cast<TNatalWindow*>(&window);
    if (!natal || natal->MODIFIED() || natal->CHART->INDEX != -1 || !natal->CHART->BIRTHPLACE.isEmpty()
        || natal->CHART->CHARTTYPE != ChartType::Natal)
        return;
    tChart& chart = *natal->CHART;
    chart.BIRTHPLACE = MainOptions->GetBirthPlace();
    chart.COUNTRY = MainOptions->COUNTRY;
    chart.STATE = MainOptions->STATE;
    chart.LT = MainOptions->LAT;
    chart.LG = MainOptions->LONG;
    Data->FindAdjust(chart);
    Compute.Calc_Chart(chart);
    natal->CONTENT.Clear();
    natal->Display();
    natal->SetHtml();
}

// The flow proper, once the activation that asked for it is over.
void RunFirstRun(const QPointer<TBaseForm>& window, int askedUnder)
{
    if (askedUnder != installation)
        return;
    struct Done {
        const QPointer<TBaseForm>& window;
        int askedUnder;
        ~Done()
        {
            if (askedUnder != installation)
                return;
            running = false;
            // Closing the chooser gives the activation back to the window.
            if (window && !window->isActiveWindow())
                echoOf = window;
        }
    } done{window, askedUnder};
    // Quit may have hidden the window (or deleted it) meanwhile.
    if (!window || !window->isVisible() || !MainOptions || !TBaseForm::FirstRunFlow())
        return;
    const bool chosen = ChooseHomePlace(*window);
    if (!window || !MainOptions)
        return;  // the program ended while a dialog of the flow was open
    if (chosen)
        MoveFirstPage(*window);
    window->SetLanguage();
}

void FirstRunFlow(TBaseForm& window)
{
    if (running)
        return;  // a box or chooser of the flow itself closed
    if (echoOf == &window) {
        echoOf = nullptr;
        return;
    }
    running = true;
    // The flow's dialogs run event loops of their own, and Quit or a signal
    // in one of them deletes the windows there. Run it after the activation
    // has been delivered, so that no window's event handling (ours or Qt's)
    // is beneath those loops; only the guarded pointer refers to the window.
    QMetaObject::invokeMethod(
        qApp, [w = QPointer<TBaseForm>(&window), askedUnder = installation] { RunFirstRun(w, askedUnder); },
        Qt::QueuedConnection);
}

}  // namespace

bool ChooseHomePlace(TBaseForm& window)
{
    showMessage(nullptr, QStringLiteral("Information"), QStringLiteral("Please check your local information"));
    commands::Language1Click(window);
    if (!MainOptions)
        return false;  // the program ended during the language step
    showMessage(nullptr, QStringLiteral("Information"), QStringLiteral("Please select a default birthplace"));
    TIBTable2& cities = Data->CityTable;
    if (!cities.active())
        cities.open();
    cities.SetFilterText(QString());
    cities.SetFiltered(false);
    // Only a locality chosen with OK becomes the home place: after Cancel
    // the current row is whatever the table stood on.
    if (TCityFileDlg::ShowModal(nullptr, QString(), 0) != 1 || !MainOptions || !cities.active()
        || cities.isEmpty())
        return false;
    const QString name = cities.fieldByName(QStringLiteral("CITY")).value().toString();
    if (name.trimmed().isEmpty())
        return false;
    MainOptions->BIRTHPLACE = name;
    MainOptions->COUNTRY = cities.fieldByName(QStringLiteral("COUNTRY")).asInteger();
    MainOptions->STATE = cities.fieldByName(QStringLiteral("STATE")).asInteger();
    MainOptions->LAT = cities.fieldByName(QStringLiteral("LATITUDE")).value().toDouble();
    MainOptions->LONG = cities.fieldByName(QStringLiteral("LONGITUDE")).value().toDouble();
    return true;
}

void InstallFirstRunFlow()
{
    ++installation;
    running = false;
    TBaseForm::FirstRunFlow() = FirstRunFlow;
}

void UninstallFirstRunFlow()
{
    TBaseForm::FirstRunFlow() = nullptr;
    echoOf = nullptr;
}

}  // namespace selvanta
