// What the program costs while it waits between recordings: the processor time of the whole
// process (every thread) during one pronunciation popup and during one spoken arithmetic problem,
// on the real clock. Each runs twice: with its plays recorded at the sound seam, so that the
// program's own cost is timed, and with the real sound player, whose audio thread runs for as
// long as the device is open (SDL's dummy driver here), so that it is timed too.
#include "fakes.h"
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
#include <memory>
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
void report(const QString &what, const std::function<void()> &during)
{
    QElapsedTimer wall;
    const double cpu0 = processCpuMs();
    wall.start();
    during();
    const double cpu = processCpuMs() - cpu0;
    const double seconds = wall.nsecsElapsed() / 1e9;
    std::printf("CPU %-66s %6.1f ms in %5.2f s = %5.3f %% of a core (goal < 0.2 %%)\n", qPrintable(what), cpu,
                seconds, cpu / (seconds * 10.0));
    std::fflush(stdout);
}

QPointer<Tsendsongform> openPopup()
{
    sendsongform = new Tsendsongform;
    sendsongform->ZILB->setText(QStringLiteral("一"));
    sendsongform->FYLB->setText(QStringLiteral("发音+词组: yi 一个"));
    return sendsongform;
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
        SoundFile = QStringLiteral(LUM_SAMPLE_DIR "/字语音库/一.wav");
        QVERIFY(QFile::exists(SoundFile));
        // A first popup, closed before it plays: its window, fonts and pictures are ready.
        QPointer<Tsendsongform> warm = openPopup();
        QTimer::singleShot(100, warm, [&] { warm->close(); });
        warm->exec();
    }

    // The real player's rows come last: once its device is open, its audio thread stays.
    void waits_data()
    {
        QTest::addColumn<bool>("popup");
        QTest::addColumn<bool>("realSound");
        QTest::newRow("one pronunciation popup, plays recorded") << true << false;
        QTest::newRow("one spoken arithmetic problem, plays recorded") << false << false;
        QTest::newRow("one pronunciation popup, real sound player") << true << true;
        QTest::newRow("one spoken arithmetic problem, real sound player") << false << true;
    }
    void waits()
    {
        QFETCH(bool, popup);
        QFETCH(bool, realSound);
        std::unique_ptr<RecordingSoundPlayer> recorder;
        if (realSound) {
            // Audio opened and a recording decoded once, so that only the waits are timed.
            lum::playSound(QStringLiteral("S1.wav"));
            lum::stopSound();
        } else {
            recorder = std::make_unique<RecordingSoundPlayer>();
        }
        const QString what = QString::fromUtf8(QTest::currentDataTag());
        if (popup) {
            QPointer<Tsendsongform> window = openPopup();
            report(what, [&] { window->exec(); });
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(window.isNull());
        } else {
            YSMAINForm = new TYSMAINForm;
            QPointer<TYSMAINForm> form = YSMAINForm;
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form));
            form->NewAddition();
            form->Timer2->stop();
            report(what, [&] { form->Timer2Timer(); });
            delete form;
        }
        if (recorder)
            QCOMPARE(recorder->plays.size(), popup ? 3 : 4);
    }
};

LUM_TEST_MAIN(BenchIdle)
#include "tst_idlebench.moc"
