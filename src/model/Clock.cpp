/*
 * Keeps one process-wide pointer to the installed clock and falls back to a static system clock
 * whenever no clock is installed.
 */
#include "model/Clock.h"

namespace selvanta {

namespace {
const Clock* installedClock = nullptr;
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

const Clock& Clock::current()
{
    static const SystemClock systemClock;
    return installedClock ? *installedClock : systemClock;
}

const Clock* Clock::install(const Clock* clock)
{
    const Clock* previous = installedClock;
    installedClock = clock;
    return previous;
}

}  // namespace selvanta
