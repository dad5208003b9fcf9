/*
 * Test fakes that install themselves through lum's setters in their constructors and uninstall in
 * their destructors, so each is in effect for exactly its own lifetime; the recorders append what
 * they are given to public lists and answer from queues filled beforehand.
 */
#include "fakes.h"
#include "shellopen.h"

#include <QEvent>
#include <QTimer>

FakeClock::FakeClock(const QDateTime &start) : m_now(start) { lum::setClock(this); }
FakeClock::~FakeClock() { lum::setClock(nullptr); }

void FakeClock::advance(qint64 ms)
{
    m_now = m_now.addMSecs(ms);
    m_monotonic += ms;
}

void FakeClock::sleepMs(qint64 ms)
{
    // With a limit of 100, a 500 ms sleep advances only 100 ms; the count rises before onSleep, so
    // the callback sees it.
    advance(m_sleepLimit > 0 ? std::min(ms, m_sleepLimit) : ms);
    ++m_sleeps;
    if (onSleep)
        onSleep();
}

TimerClock::TimerClock(FakeClock &clock, QTimer *timer) : m_clock(clock), m_timer(timer)
{
    timer->installEventFilter(this);
}

bool TimerClock::eventFilter(QObject *, QEvent *e)
{
    // The filter runs before the timer's own timer event emits timeout, so slots see the clock
    // already moved; returning false lets the event through.
    if (e->type() == QEvent::Timer)
        m_clock.advance(m_timer->interval());
    return false;
}

RecordingSoundPlayer::RecordingSoundPlayer() { lum::setSoundPlayer(this); }
RecordingSoundPlayer::~RecordingSoundPlayer() { lum::setSoundPlayer(nullptr); }

QStringList RecordingSoundPlayer::names() const
{
    QStringList out;
    for (const Play &p : plays)
        out << p.name;
    return out;
}

MessageBoxRecorder::MessageBoxRecorder()
{
    lum::setMessageBoxHandler([this](QWidget *owner, const QString &text, const QString &caption, unsigned flags) {
        Box box{text, caption, flags, owner != nullptr};
        boxes.append(box);
        if (onShow)
            onShow(box);
        if (!m_answers.isEmpty())
            return m_answers.dequeue();
        // Only the low four bits of flags, the button set, decide the default answer.
        return (flags & 0xF) == lum::MB_YESNO ? int(lum::IDNO) : int(lum::IDOK);
    });
}
MessageBoxRecorder::~MessageBoxRecorder() { lum::setMessageBoxHandler({}); }

FileDialogRecorder::FileDialogRecorder()
{
    lum::setOpenFileHandler([this](QWidget *, const lum::OpenFileRequest &r) {
        requests.append(r);
        return m_answers.isEmpty() ? QString() : m_answers.dequeue();
    });
}
FileDialogRecorder::~FileDialogRecorder() { lum::setOpenFileHandler({}); }

ShellOpenRecorder::ShellOpenRecorder()
{
    lum::setShellOpenHandler([this](const QString &a) { opened << a; });
}
ShellOpenRecorder::~ShellOpenRecorder() { lum::setShellOpenHandler({}); }
