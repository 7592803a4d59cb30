#include "app/MainForm.h"
#include "app/StartUp.h"
#include "platform/CommandGuard.h"
#include "storage/Data.h"

#include <QApplication>

using namespace selvanta;

int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvanta"));
    QApplication::setQuitOnLastWindowClosed(false);  // the main form decides when the program ends

    QString DocumentRoot;
    if (!CheckFiles(DocumentRoot))
        return 1;
    EnsureLockFolder(DocumentRoot);

    int rc = 1;
    {
        TData data;
        Data = &data;
        {
            TMainForm mainForm(DocumentRoot);
            QObject::connect(&mainForm, &TMainForm::finished, &app, &QApplication::quit);
            bool started = false;
            runGuarded(nullptr, [&] { started = mainForm.Start(); });
            if (started)
                rc = app.exec();
        }
        Data = nullptr;
    }  // the data module commits what is still open
    return rc;
}
