#pragma once

#include <QLabel>
#include <QString>

namespace selvanta {

// A short note on the screen and the busy cursor for as long as it lives:
// for work of some seconds before any window of the program shows.
class BusyNote {
public:
    explicit BusyNote(const QString& text);
    ~BusyNote();
    BusyNote(const BusyNote&) = delete;
    BusyNote& operator=(const BusyNote&) = delete;

private:
    QLabel note_;
};

}  // namespace selvanta
