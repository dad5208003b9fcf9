/*
 * A process-wide clock pointer that starts at the system clock. setClock swaps it, and a null
 * argument puts the system clock back, so each call to clock() sees whatever clock is installed at
 * that moment.
 */
#include "clock.h"

#include <chrono>
#include <thread>

namespace lum {
namespace {
class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 monotonicMs() const override
    {
        using namespace std::chrono;
        // Milliseconds since steady_clock's unspecified epoch, so only differences between two
        // readings are meaningful.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void sleepMs(qint64 ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};
SystemClock systemClock;
Clock *current = &systemClock;
} // namespace

Clock &clock() { return *current; }
void setClock(Clock *c) { current = c ? c : &systemClock; }

} // namespace lum
