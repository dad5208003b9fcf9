#pragma once
// The test seams: a clock that only moves when told, a sound player that records what it is
// asked to play, message boxes and open-file dialogs answered from a script, and shell opens
// recorded.
#include "clock.h"
#include "filedialog.h"
#include "messagebox.h"
#include "sound.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>

class QTimer;

// Its local time and its monotonic clock advance together; set() moves the local time alone, as
// setting the computer's clock does.
class FakeClock final : public lum::Clock {
public:
    // Installs itself as the clock until destroyed.
    explicit FakeClock(const QDateTime &start = QDateTime(QDate(2024, 6, 5), QTime(10, 0, 0)));
    ~FakeClock() override;
    QDateTime now() const override { return m_now; }
    qint64 monotonicMs() const override { return m_monotonic; }
    void sleepMs(qint64 ms) override;
    void set(const QDateTime &t) { m_now = t; }
    void advance(qint64 ms);
    int sleeps() const { return m_sleeps; }
    // Every sleep ends after at most this long, as if a signal woke the thread; 0 for no limit.
    void setSleepLimit(qint64 ms) { m_sleepLimit = ms; }
    // Called after each sleep, e.g. to set the local time meanwhile.
    std::function<void()> onSleep;

private:
    QDateTime m_now;
    qint64 m_monotonic = 1000000;
    qint64 m_sleepLimit = 0;
    int m_sleeps = 0;
};

// Moves the fake clock on by the timer's interval whenever the timer fires, so that fake time
// runs as the window's own timeline says.
class TimerClock : public QObject {
public:
    TimerClock(FakeClock &clock, QTimer *timer);
    bool eventFilter(QObject *, QEvent *e) override;

private:
    FakeClock &m_clock;
    QTimer *m_timer;
};

class RecordingSoundPlayer final : public lum::SoundPlayer {
public:
    struct Play {
        QString name;
        QDateTime at; // on the current clock
    };
    // Installs itself as the sound player until destroyed.
    RecordingSoundPlayer();
    ~RecordingSoundPlayer() override;
    void play(const QString &name) override { plays.append({name, lum::clock().now()}); }
    QStringList names() const;
    void clear() { plays.clear(); }
    QList<Play> plays;
};

class MessageBoxRecorder {
public:
    struct Box {
        QString text;
        QString caption;
        unsigned flags;
        bool owned; // an owner window was given
    };
    // Installs itself until destroyed; boxes beyond the scripted answers get IDOK (or IDNO).
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    void answer(int id) { m_answers.enqueue(id); }
    QList<Box> boxes;
    // Called with each box before it is answered, e.g. to look at the windows behind it.
    std::function<void(const Box &)> onShow;

private:
    QQueue<int> m_answers;
};

// Open-file dialogs answered from a script: each answer is a path, or a null string for a cancel.
// Dialogs beyond the scripted answers are cancelled.
class FileDialogRecorder {
public:
    FileDialogRecorder();
    ~FileDialogRecorder();
    void answer(const QString &path) { m_answers.enqueue(path); }
    QList<lum::OpenFileRequest> requests;

private:
    QQueue<QString> m_answers;
};

class ShellOpenRecorder {
public:
    ShellOpenRecorder();
    ~ShellOpenRecorder();
    QStringList opened;
};
