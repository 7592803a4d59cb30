#pragma once

#include "model/Error.h"

#include <QApplication>

#include <functional>

class QWidget;

namespace selvanta {

// A command whose dialog or window the program does not have yet. The guard
// shows it as information; raising it skips the rest of the command.
class NotAvailableError : public SelvantaError {
public:
    NotAvailableError() : SelvantaError("This command is not available yet.") {}
};

// Runs one command handler: an error it raises is shown in a message box
// owned by parent, and the program goes on. Exceptions must never cross
// Qt's event loop. Returns false when the command raised.
bool runGuarded(QWidget* parent, const std::function<void()>& command);

// The text and box the guard shows for the error in flight (call inside a catch).
void showCurrentError(QWidget* parent);

// The last resort: an event handler that still raises is reported the same way.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace selvanta
