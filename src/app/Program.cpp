#include "app/Program.h"

#include "app/MainForm.h"
#include "app/StartUp.h"
#include "platform/CommandGuard.h"
#include "platform/FbApi.h"
#include "platform/TerminationSignals.h"
#include "storage/Data.h"

#include <QApplication>

namespace selvanta {

int RunProgram(QApplication& app)
{
    QApplication::setQuitOnLastWindowClosed(false);  // the main form decides when the program ends

    QString DocumentRoot;
    if (!CheckFiles(DocumentRoot))
        return 1;
    EnsureLockFolder(DocumentRoot);

    // Logout, shutdown or Ctrl+C end the program as Quit does, but nobody
    // is there to answer a question: commit, configuration file. The engine
    // must stay up for that.
    TerminationSignals termination;
    fb::refuseEngineShutdownOnSignal();

    int rc = 1;
    {
        TData data;
        Data = &data;
        {
            TMainForm mainForm(DocumentRoot);
            QObject::connect(&mainForm, &TMainForm::finished, &app, &QApplication::quit);
            QObject::connect(&termination, &TerminationSignals::received, &mainForm, [&mainForm] {
                runGuarded(nullptr, [&] { mainForm.End(); });
            });
            bool started = false;
            runGuarded(nullptr, [&] { started = mainForm.Start(); });
            if (started)
                rc = app.exec();
        }
        Data = nullptr;
    }  // the data module commits what is still open
    return rc;
}

}  // namespace selvanta
