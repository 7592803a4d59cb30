/*
 * Turns an exception thrown by a command or by an event handler into a message box, so it never
 * leaves Qt's event loop. runGuarded and the application's notify both catch everything and hand
 * it to showCurrentError, which rethrows to find the kind of error.
 */
#include "platform/CommandGuard.h"

#include "platform/MessageService.h"

#include <QCoreApplication>
#include <QWidget>

#include <exception>

namespace selvanta {

void showCurrentError(QWidget* parent)
{
    QString text;
    MsgIcon icon = MsgIcon::Critical;
    try {
        // Rethrows the exception in flight so the catch clauses below can sort it; with no
        // exception in flight this calls std::terminate.
        throw;
    } catch (const NotAvailableError& e) {
        text = QString::fromUtf8(e.what());
        icon = MsgIcon::Information;
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = QStringLiteral("Unknown error");
    }
    showMessage(parent, QCoreApplication::applicationName(), text, icon);
}

bool runGuarded(QWidget* parent, const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (...) {
        showCurrentError(parent);
        return false;
    }
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // qobject_cast gives null for a receiver that is not a widget, and the box then has no
        // parent.
        showCurrentError(qobject_cast<QWidget*>(receiver));
        return false;
    }
}

}  // namespace selvanta
