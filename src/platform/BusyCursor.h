#pragma once

#include <QGuiApplication>

namespace selvanta {

// The wait cursor over every window while a long command runs; the cursor
// comes back however the command ends.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace selvanta
