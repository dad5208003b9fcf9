/*
 * Tests how the main menu opens lesson windows against the sample database. The arithmetic button
 * must open a fresh modal window each time, with score, mark and operation reset. The literacy,
 * poem and English buttons must open their screens on the first chapter's entries. The database is
 * built once in initTestCase and dropped in cleanupTestCase, and each test makes its own menu. A
 * menu click enters the opened window's modal loop, so the checks run from zero-delay timers
 * inside that loop and end by clicking the window's QuitSb.
 */
#include "fakes.h"
#include "readingscreen.h"
#include "szmain.h"
#include "testdatabase.h"
#include "flatbutton.h"
#include "mainform.h"
#include "modalwindow.h"
#include "testmain.h"
#include "viewtexts.h"
#include "ysmain.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <memory>

// The main menu's lesson buttons open their windows modally; each opening begins afresh.
class TestOpening : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>(TestDatabase::Sample);
        db->openDataModule();
    }

    void cleanupTestCase() { db.reset(); }


    void mainMenuOpensAFreshWindowEachTime()
    {
        FakeClock clock;
        RecordingSoundPlayer player;
        MainForm = new TMainForm();
        MainForm->show();
        QStringList seen;
        // inspect queues the checks, then clicks SSSB. With answer true, it starts a round, shows
        // the hint, moves on, switches to subtraction, shows the hint again and records pl0. So
        // the list expects "0分", "", "+", then "Ⅹ", then the second opening's "0分", "", "+", which
        // shows nothing carried over.
        auto inspect = [&](bool answer) {
            // answer is copied because inspect returns before the timer fires. The rest is
            // captured by reference and stays alive because QTRY_VERIFY waits for the window to
            // go.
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
        // Polls the event loop until the window closed by QuitSb has been deleted and its global
        // cleared.
        QTRY_VERIFY(YSMAINForm == nullptr);
        inspect(false);
        QTRY_VERIFY(YSMAINForm == nullptr);
        QCOMPARE(seen, QStringList({"0分", "", "+", "Ⅹ", "0分", "", "+"}));
        delete MainForm;
    }

    // Each lesson button opens its screen modally through the screen's global, on the first
    // chapter's entries; QuitSb returns to the menu.
    void lessonFromMainMenu_data()
    {
        // Each row pairs a menu button with the entries its screen must list, in that order.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("literacy") << "szsb"
                                  << QStringList{"一", "二", "三", "人", "口", "大", "小", "山", "水", "火", "上", "下"};
        QTest::newRow("poems") << "xssb" << QStringList{"静夜思", "春晓", "登鹳雀楼", "悯农", "江雪", "古朗月行"};
        QTest::newRow("English") << "xyysb"
                                 << QStringList{"FATHER", "MOTHER", "BROTHER", "SISTER", "GRANDFATHER", "GRANDMOTHER",
                                                "BABY", "TEACHER", "FRIEND", "APPLE", "BANANA", "DOG", "CAT", "BIRD"};
    }
    void lessonFromMainMenu()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, shown);
        // Without the sample rows the screens would list nothing, so the test is skipped instead
        // of failing.
        if (!db->hasSampleRows())
            QSKIP("the sample library is not built");
        RecordingSoundPlayer player;
        auto menu = std::make_unique<TMainForm>();
        menu->show();
        // Returns whichever screen global is set, so one body serves all three buttons; after
        // closing, all three must be null.
        auto screen = [] () -> LearningScreen * {
            if (szmainForm)
                return szmainForm;
            if (xsmainForm)
                return xsmainForm;
            return XYYMAINForm;
        };
        bool modal = false;
        QStringList seen;
        QTimer::singleShot(0, this, [&] {
            LearningScreen *s = screen();
            if (!s)
                return;
            modal = s->isModal() && s->isVisible();
            // The literacy screen lists entries in ListView1, the other two in their
            // ReadingScreen's Tree1.
            if (szmainForm)
                seen = items(szmainForm->ListView1);
            else
                seen = nodes(static_cast<ReadingScreen *>(s)->Tree1);
            QTest::mouseClick(s->QuitSb, Qt::LeftButton);
        });
        QTest::mouseClick(menu->findChild<QToolButton *>(button), Qt::LeftButton);
        QVERIFY(modal);
        QCOMPARE(seen, shown);
        // The closed screen is deleted only once deferred deletes run, which is why the null check
        // follows.
        flushDeletes();
        QCOMPARE(screen(), nullptr);
    }
};

LUM_TEST_MAIN(TestOpening)
#include "tst_opening.moc"
