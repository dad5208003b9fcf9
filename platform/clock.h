#pragma once
#include <QDateTime>

namespace lum {

// The local clock. Tests put a fake one in its place so that timed sequences run instantly.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // A short pause of the calling thread; a fake clock advances itself instead.
    virtual void sleepMs(int ms) = 0;
};

Clock &clock();
// nullptr puts the system clock back.
void setClock(Clock *c);

} // namespace lum
