#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace selvanta::fb {

// Data-aware controls act inside Qt's event loop, where no exception may pass:
// they hand a failed edit, post or move to this handler. The window layer
// installs its message box; until then the text goes to the warning log.
using DataErrorHandler = std::function<void(const QString& message)>;
DataErrorHandler setDataErrorHandler(DataErrorHandler handler);  // returns the previous one
void reportDataError(const std::exception& e);

// Runs f and reports what it throws; returns whether it went through.
template <class F>
bool guardedDataCall(F&& f)
{
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        reportDataError(e);
        return false;
    }
}

}  // namespace selvanta::fb
