#include "fakes.h"
#include "shared.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

class TestShared : public QObject {
    Q_OBJECT
private slots:
    void waitSeconds_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QDateTime>("end");
        const QDate d(2024, 6, 5);
        QTest::newRow("across the minute") << QTime(10, 0, 58, 700) << 3 << QDateTime(d, QTime(10, 1, 1, 700));
        QTest::newRow("not earlier") << QTime(10, 0, 10, 999) << 1 << QDateTime(d, QTime(10, 0, 11, 999));
        QTest::newRow("longest") << QTime(10, 0, 30, 0) << 59 << QDateTime(d, QTime(10, 1, 29, 0));
    }
    void waitSeconds()
    {
        QFETCH(QTime, start);
        QFETCH(int, seconds);
        QFETCH(QDateTime, end);
        FakeClock clock(QDateTime(QDate(2024, 6, 5), start));
        WaitSeconds(seconds);
        QCOMPARE(clock.now(), end);
    }

    void waitProcessesNoEvents()
    {
        FakeClock clock;
        bool ran = false;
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
        QTest::newRow("beyond 32 bits") << "2147483648" << false;
        QTest::newRow("seven") << "7" << true;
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
        other->setFocus();
        QVERIFY(other->hasFocus());
        edit->setText(text);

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
            QVERIFY(!b.owned);
            QVERIFY(edit->text().isEmpty());
            QVERIFY(edit->hasFocus());
        }
    }
};

QTEST_MAIN(TestShared)
#include "tst_shared.moc"
