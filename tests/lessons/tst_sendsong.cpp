// The pronunciation popup: three plays with their pauses, the no-recording note, and what closes it.
#include "fakes.h"
#include "sendsong.h"
#include "shared.h"
#include "modalwindow.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Creates the popup through lum::createWindow, which stores it in the global sendsongform, then
// fills the character and pinyin labels; the returned pointer is that same global, so tests wrap
// it in QPointer to see it deleted after close.
Tsendsongform *openPopup()
{
    lum::createWindow(sendsongform);
    sendsongform->ZILB->setText(QStringLiteral("一"));
    sendsongform->FYLB->setText(QStringLiteral("发音+词组: yi 一个"));
    return sendsongform;
}


} // namespace

class TestSendsong : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Path of a file written once in initTestCase inside dir, which lasts as long as the test
    // object, so every test can point SoundFile at it.
    QString recording;

private slots:
    void initTestCase()
    {
        recording = dir.filePath(QStringLiteral("一.wav"));
        QFile f(recording);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Only a header tag is written: the tests check which file the player is asked for, never
        // what it sounds like.
        f.write("RIFF");
    }

    void window()
    {
        QPointer<Tsendsongform> popup = openPopup();
        QCOMPARE(popup->windowTitle(), QStringLiteral("小朋友,跟着发音一起来学字哦"));
        QCOMPARE(popup->size(), QSize(387, 400));
        const Qt::WindowFlags flags = popup->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(popup->Panel1->size(), QSize(249, 201));
        QCOMPARE(popup->ZILB->font().pixelSize(), 96);
        QVERIFY(popup->ZILB->font().bold());
        QCOMPARE(popup->ZILB->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(popup->NOLB->text(), QStringLiteral("此字没有录音,请录制声音进行教学"));
        QVERIFY(popup->NOLB->isHidden());
        // Timer1 already runs from creation, before show; its 500 ms step is the unit of the play
        // schedule tested below.
        QCOMPARE(popup->Timer1->interval(), 500);
        QVERIFY(popup->Timer1->isActive());
        // Shown only now, so the layout has given FYLB its width.
        popup->show();
        // The pinyin line grows with its text.
        QVERIFY(popup->FYLB->width() >= popup->FYLB->sizeHint().width());
        popup->close();
        // Closing must delete the popup once deferred deletes run and must clear the global, so
        // the next createWindow builds a fresh one.
        flushDeletes();
        QVERIFY(popup.isNull());
        QCOMPARE(sendsongform, nullptr);
    }

    // Plays at 0.5 s, 3.5 s and 6.5 s after opening and closes itself at 10.5 s.
    void playsThreeTimesThenCloses()
    {
        FakeClock clock;
        RecordingSoundPlayer player;
        SoundFile = recording;
        const QDateTime opened = clock.now();
        QPointer<Tsendsongform> popup = openPopup();
        // With the fake clock driven by Timer1's ticks, every expected time is a multiple of the
        // 500 ms step: plays on ticks 1, 7 and 13 (six ticks apart) and the close on tick 21.
        TimerClock timing(clock, popup->Timer1);
        // exec returns only once the popup has closed itself, so the clock reading after it is the
        // close time.
        popup->exec();
        QCOMPARE(opened.msecsTo(clock.now()), 10500);
        QCOMPARE(player.names(), QStringList({recording, recording, recording}));
        QList<qint64> at;
        for (const auto &play : player.plays)
            at << opened.msecsTo(play.at);
        QCOMPARE(at, QList<qint64>({500, 3500, 6500}));
        // Any override cursor the popup set must be restored by the time exec returns.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        flushDeletes();
        QVERIFY(popup.isNull());
        QCOMPARE(sendsongform, nullptr);
    }

    void closedBeforeFirstTick_data()
    {
        QTest::addColumn<bool>("byBackground");
        QTest::newRow("close box") << false;
        QTest::newRow("background click") << true;
    }
    void closedBeforeFirstTick()
    {
        QFETCH(bool, byBackground);
        RecordingSoundPlayer player;
        SoundFile = recording;
        QPointer<Tsendsongform> popup = openPopup();
        // A zero-delay shot runs inside exec's loop, before Timer1's first 500 ms tick; with popup
        // as context the shot is dropped if the popup is already gone.
        QTimer::singleShot(0, popup, [&] {
            // The background click lands six pixels in from the bottom-left corner, the free spot
            // these tests use outside the panel and the labels.
            if (byBackground)
                QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(6, popup->height() - 6));
            else
                popup->close();
        });
        popup->exec();
        // Waiting past the 500 ms first tick would expose a timer left running after the close:
        // nothing may play and the popup must be gone.
        QTest::qWait(700);
        QVERIFY(popup.isNull());
        QVERIFY(player.plays.isEmpty());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // Without a playable recording the note shows and the popup waits for the child.
    void noRecording_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        // A path in the temporary dir with no file behind it; the next row is the dir itself,
        // which exists but is a folder.
        QTest::newRow("missing file") << dir.filePath(QStringLiteral("无.wav"));
        QTest::newRow("a folder") << dir.path();
    }
    void noRecording()
    {
        QFETCH(QString, path);
        FakeClock clock;
        RecordingSoundPlayer player;
        SoundFile = path;
        QPointer<Tsendsongform> popup = openPopup();
        bool checked = false;
        // At 800 ms the first 500 ms tick has passed, so the missing recording has been noticed,
        // the note shown and Timer1 stopped.
        QTimer::singleShot(800, popup, [&] {
            QVERIFY(popup->NOLB->isVisible());
            QVERIFY(!popup->Timer1->isActive());
            // Neither the labels, the panel nor Esc close it; the free background does.
            QTest::mouseClick(popup->ZILB, Qt::LeftButton);
            QTest::mouseClick(popup->FYLB, Qt::LeftButton);
            QTest::mouseClick(popup->NOLB, Qt::LeftButton);
            QTest::mouseClick(popup->Panel1, Qt::LeftButton, {}, QPoint(2, 2));
            QTest::keyClick(popup, Qt::Key_Escape);
            // Gives any close set off by the clicks or Esc time to take effect before visibility
            // is checked.
            QTest::qWait(50);
            QVERIFY(popup->isVisible());
            checked = true;
            // The free background closes the popup and ends exec.
            QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(6, popup->height() - 6));
        });
        QTimer::singleShot(5000, popup, [&] { popup->close(); }); // a failed check ends the wait
        popup->exec();
        // Stays false if a check in the timed shot failed, since checked is set only after all of
        // them passed.
        QVERIFY(checked);
        QVERIFY(player.plays.isEmpty());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        flushDeletes();
        QVERIFY(popup.isNull());
    }
};

LUM_TEST_MAIN(TestSendsong)
#include "tst_sendsong.moc"
