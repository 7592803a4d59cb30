/*
 * Entry point: builds the guarded application, names it, and returns RunProgram's exit code.
 */
#include "app/Program.h"
#include "platform/CommandGuard.h"

#include <QApplication>

int main(int argc, char** argv)
{
    selvanta::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvanta"));
    return selvanta::RunProgram(app);
}
