#include "clock.h"
#include <QThread>

namespace lum {
namespace {
class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void sleepMs(int ms) override { QThread::msleep(static_cast<unsigned long>(ms)); }
};
SystemClock systemClock;
Clock *current = &systemClock;
} // namespace

Clock &clock() { return *current; }
void setClock(Clock *c) { current = c ? c : &systemClock; }

} // namespace lum
