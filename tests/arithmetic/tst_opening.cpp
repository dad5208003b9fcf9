/*
 * Tests that the main menu's arithmetic button opens a parentless, maximised, frameless modal
 * window titled for the lesson, and that each opening starts afresh. The first opening starts a
 * round, uses the hint, moves on, switches to subtraction and hints again. The second opening must
 * still show a zero score, no mark and the addition sign. Checks run from a zero-delay timer
 * inside the window's modal loop, and QuitSb closes it each time.
 */
#include "fakes.h"
#include "flatbutton.h"
#include "mainform.h"
#include "testmain.h"
#include "ysmain.h"

#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

// The main menu's arithmetic button opens the practice window; each opening begins afresh.
class TestOpening : public QObject {
    Q_OBJECT
private slots:
    void mainMenuOpensAFreshWindowEachTime()
    {
        FakeClock clock;
        RecordingSoundPlayer player;
        MainForm = new TMainForm();
        MainForm->show();
        QStringList seen;
        auto inspect = [&](bool answer) {
            // answer is copied because inspect returns before the timer fires inside the modal
            // loop.
            QTimer::singleShot(0, this, [&, answer] {
                QPointer<TYSMAINForm> f = YSMAINForm;
                QVERIFY(f && f->isVisible() && f->isModal() && !f->parentWidget());
                QCOMPARE(f->windowTitle(), QStringLiteral("幼儿算数"));
                QVERIFY(f->windowFlags() & Qt::FramelessWindowHint);
                QVERIFY(f->windowState() & Qt::WindowMaximized);
                seen << f->findChild<QLabel *>("fENSHULB")->text() << f->findChild<QLabel *>("pl0")->text()
                     << f->findChild<QLabel *>("fhlb")->text();
                if (answer) {
                    f->findChild<TFlatSpeedButton *>("STARTSB")->click();
                    f->findChild<TFlatSpeedButton *>("SHOWSB")->click();
                    f->findChild<TFlatSpeedButton *>("NEXTsb")->click();
                    f->findChild<QRadioButton *>("DELRB")->click();
                    f->findChild<TFlatSpeedButton *>("SHOWSB")->click();
                    seen << f->findChild<QLabel *>("pl0")->text();
                }
                f->findChild<QToolButton *>("QuitSb")->click();
            });
            MainForm->findChild<QToolButton *>("SSSB")->click();
        };
        inspect(true);
        // Waits until the closed window is deleted and its global cleared before opening it again.
        QTRY_VERIFY(YSMAINForm == nullptr);
        inspect(false);
        QTRY_VERIFY(YSMAINForm == nullptr);
        QCOMPARE(seen, QStringList({"0分", "", "+", "Ⅹ", "0分", "", "+"}));
        delete MainForm;
    }
};

LUM_TEST_MAIN(TestOpening)
#include "tst_opening.moc"
