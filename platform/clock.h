#pragma once
#include <QDateTime>

namespace lum {

// The clocks. Tests put a fake one in place so that timed sequences run instantly.
class Clock {
public:
    virtual ~Clock() = default;
    // The local date and time.
    virtual QDateTime now() const = 0;
    // Milliseconds on a clock that only moves forward, whatever is done to the local time.
    virtual qint64 monotonicMs() const = 0;
    // Pauses the calling thread for up to `ms` ms (a signal may end it earlier); a fake clock
    // advances itself instead.
    virtual void sleepMs(qint64 ms) = 0;
};

Clock &clock();
// nullptr puts the system clock back.
void setClock(Clock *c);

} // namespace lum
