// What the program costs while it waits between recordings: the processor time of the whole
// process (every thread) during one pronunciation popup and one spoken arithmetic problem, on the
// real clock and the real sound player.
#include "sendsong.h"
#include "shared.h"
#include "sound.h"
#include "testmain.h"
#include "ysmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace {

double processCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

// Runs `during` and prints the processor time it took against the wall-clock time it lasted.
void report(const char *what, const std::function<void()> &during)
{
    QElapsedTimer wall;
    const double cpu0 = processCpuMs();
    wall.start();
    during();
    const double cpu = processCpuMs() - cpu0;
    const double seconds = wall.nsecsElapsed() / 1e9;
    std::printf("CPU %-40s %7.1f ms in %5.2f s = %6.3f %% of a core (goal < 0.2 %%)\n", what, cpu, seconds,
                cpu / (seconds * 10.0));
    std::fflush(stdout);
}

} // namespace

class BenchIdle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QFile::exists(QStringLiteral(LUM_SAMPLE_DIR "/S1.wav")))
            QSKIP("the sample library is not built");
        // The arithmetic recordings are found by bare name in the library folder, as Lumora runs.
        QVERIFY(QDir::setCurrent(QStringLiteral(LUM_SAMPLE_DIR)));
        // Audio opened and a recording decoded once, so that only the waits are timed.
        lum::playSound(QStringLiteral("S1.wav"));
        lum::stopSound();
    }

    void pronunciationPopup()
    {
        SoundFile = QStringLiteral(LUM_SAMPLE_DIR "/字语音库/一.wav");
        QVERIFY(QFile::exists(SoundFile));
        // A first popup closed before it plays: its window, fonts and pictures are ready.
        auto open = [] {
            sendsongform = new Tsendsongform;
            sendsongform->ZILB->setText(QStringLiteral("一"));
            sendsongform->FYLB->setText(QStringLiteral("发音+词组: yi 一个"));
            return QPointer<Tsendsongform>(sendsongform);
        };
        QPointer<Tsendsongform> warm = open();
        QTimer::singleShot(100, warm, [&] { warm->close(); });
        warm->exec();

        QPointer<Tsendsongform> popup = open();
        report("one pronunciation popup", [&] { popup->exec(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(popup.isNull());
    }

    void spokenArithmeticProblem()
    {
        YSMAINForm = new TYSMAINForm;
        QPointer<TYSMAINForm> form = YSMAINForm;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->NewAddition();
        form->Timer2->stop();
        report("one spoken arithmetic problem", [&] { form->Timer2Timer(); });
        delete form;
    }
};

LUM_TEST_MAIN(BenchIdle)
#include "tst_idlebench.moc"
