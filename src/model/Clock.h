#pragma once

#include <QDateTime>

namespace selvanta {

// The source of "now". Logic asks Clock::current(); tests install a fixed one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;  // local time

    // The clock in use; the system clock unless another one is installed.
    static const Clock& current();
    // Installs clock (not owned; nullptr restores the system clock) and
    // returns the one installed before.
    static const Clock* install(const Clock* clock);
};

class SystemClock : public Clock {
public:
    QDateTime now() const override;
};

// A clock that always answers the same moment.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime moment) : moment_(std::move(moment)) {}
    QDateTime now() const override { return moment_; }
    void set(QDateTime moment) { moment_ = std::move(moment); }

private:
    QDateTime moment_;
};

// Installs a clock for the lifetime of the guard (tests).
class ScopedClock {
public:
    explicit ScopedClock(const Clock& clock) : previous_(Clock::install(&clock)) {}
    ~ScopedClock() { Clock::install(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    const Clock* previous_;
};

}  // namespace selvanta
