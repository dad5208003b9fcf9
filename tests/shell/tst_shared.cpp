/*
 * Tests WaitSeconds and CheckIntegerEdit. WaitSeconds runs under a FakeClock, whose monotonic
 * time, number of sleeps and local time the tests steer and read. CheckIntegerEdit runs on a line
 * edit inside a shown window, with a second edit holding focus, so that its verdict, message box,
 * text and focus can all be checked.
 */
#include "fakes.h"
#include "shared.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

class TestShared : public QObject {
    Q_OBJECT
private slots:
    // The wait lasts the whole N seconds on the monotonic clock, woken early or not, whatever is
    // done to the local time meanwhile, and wakes only a few times a second.
    void waitSeconds_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<qint64>("sleepLimit"); // 0: every sleep lasts as long as asked
        QTest::addColumn<qint64>("setLocalTime"); // moved by this much during the first sleep
        QTest::newRow("one second") << 1 << qint64(0) << qint64(0);
        QTest::newRow("longest") << 59 << qint64(0) << qint64(0);
        QTest::newRow("woken early") << 3 << qint64(700) << qint64(0);
        QTest::newRow("local time set back") << 3 << qint64(700) << qint64(-90000);
        QTest::newRow("local time set on") << 3 << qint64(700) << qint64(90000);
    }
    void waitSeconds()
    {
        QFETCH(int, seconds);
        QFETCH(qint64, sleepLimit);
        QFETCH(qint64, setLocalTime);
        FakeClock clock;
        clock.setSleepLimit(sleepLimit);
        // The hook fires on every sleep but moves local time only during the first one, which is
        // when a jump would most affect the remaining wait.
        clock.onSleep = [&] {
            if (clock.sleeps() == 1)
                clock.set(clock.now().addMSecs(setLocalTime));
        };
        const qint64 start = clock.monotonicMs();
        WaitSeconds(seconds);
        // Exactly seconds × 1000 ms pass, even when local time jumps 90 s either way.
        QCOMPARE(clock.monotonicMs() - start, qint64(seconds) * 1000);
        // With 3 s and sleeps cut to 700 ms, at least 5 sleeps are needed (3000 / 700 ≈ 4.3), well
        // under the limit of 12.
        QVERIFY2(clock.sleeps() <= 4 * seconds, qPrintable(QString::number(clock.sleeps())));
    }

    void waitProcessesNoEvents()
    {
        FakeClock clock;
        bool ran = false;
        // The zero-delay timer is queued before the wait; its not running during the wait shows
        // that WaitSeconds does not spin the event loop, and processEvents then shows that it was
        // pending.
        QTimer::singleShot(0, this, [&] { ran = true; });
        WaitSeconds(1);
        QVERIFY(!ran);
        QCoreApplication::processEvents();
        QVERIFY(ran);
    }

    void checkIntegerEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("negative") << "-3" << false;
        QTest::newRow("trailing blank") << "12 " << false;
        QTest::newRow("decimal") << "1.5" << false;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("sign alone") << "+" << false;
        QTest::newRow("dollar alone") << "$" << false;
        // 2147483648 is 2^31, one past the largest 32-bit signed integer.
        QTest::newRow("beyond 32 bits") << "2147483648" << false;
        QTest::newRow("seven") << "7" << true;
        // Leading zeros, a plus sign, leading blanks, and the $ and 0x hex prefixes are accepted,
        // while trailing blanks and a lone sign or prefix are not.
        QTest::newRow("leading zeros") << "0007" << true;
        QTest::newRow("plus") << "+5" << true;
        QTest::newRow("leading blank") << " 12" << true;
        QTest::newRow("dollar hex") << "$1A" << true;
        QTest::newRow("0x hex") << "0x10" << true;
    }
    void checkIntegerEdit()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *other = new QLineEdit(&window);
        auto *edit = new QLineEdit(&window);
        layout->addWidget(other);
        layout->addWidget(edit);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus starts on the other edit, so a failure can be seen moving focus to the checked
        // edit and a success leaving it alone.
        other->setFocus();
        QVERIFY(other->hasFocus());
        edit->setText(text);

        // Catches the warning box instead of showing it, so the test does not block.
        MessageBoxRecorder boxes;
        QCOMPARE(CheckIntegerEdit(edit), ok);
        if (ok) {
            QCOMPARE(edit->text(), text);
            QVERIFY(boxes.boxes.isEmpty());
            QVERIFY(other->hasFocus());
        } else {
            QCOMPARE(boxes.boxes.size(), 1);
            const MessageBoxRecorder::Box &b = boxes.boxes.first();
            QCOMPARE(b.text, QStringLiteral("此编辑框只能输入正整数"));
            QCOMPARE(b.caption, QStringLiteral("注意"));
            QCOMPARE(b.flags, unsigned(lum::MB_OK | lum::MB_ICONWARNING));
            // The warning box has no owner window.
            QVERIFY(!b.owned);
            // A rejected value clears the edit and puts the focus in it for re-entry.
            QVERIFY(edit->text().isEmpty());
            QVERIFY(edit->hasFocus());
        }
    }
};

QTEST_MAIN(TestShared)
#include "tst_shared.moc"
