#include "app/BusyNote.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace selvanta {

BusyNote::BusyNote(const QString& text) : note_(text)
{
    note_.setObjectName(QStringLiteral("BusyNote"));
    note_.setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    note_.setMargin(20);
    note_.setFrameStyle(QFrame::Box | QFrame::Plain);
    note_.adjustSize();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    note_.show();
    // On the screen before the work takes the thread; nothing the user does
    // is taken before the program is ready for it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

BusyNote::~BusyNote()
{
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace selvanta
