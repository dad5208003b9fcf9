#include "fakes.h"
#include "szmain.h"
#include "testdatabase.h"
#include "flatbutton.h"
#include "mainform.h"
#include "modalwindow.h"
#include "testmain.h"
#include "ysmain.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {
QStringList items(QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
} // namespace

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
        auto inspect = [&](bool answer) {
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
        QTRY_VERIFY(YSMAINForm == nullptr);
        inspect(false);
        QTRY_VERIFY(YSMAINForm == nullptr);
        QCOMPARE(seen, QStringList({"0分", "", "+", "Ⅹ", "0分", "", "+"}));
        delete MainForm;
    }

    // The main menu's button opens the screen modally through szmainForm; QuitSb returns to it.
    void literacyFromMainMenu()
    {
        if (!db->hasSampleRows())
            QSKIP("the sample library is not built");
        const QStringList firstChapter = {"一", "二", "三", "人", "口", "大", "小", "山", "水", "火", "上", "下"};
        auto menu = std::make_unique<TMainForm>();
        menu->show();
        bool modal = false;
        QStringList shown;
        QTimer::singleShot(0, this, [&] {
            if (!szmainForm)
                return;
            modal = szmainForm->isModal() && szmainForm->isVisible();
            shown = items(szmainForm->ListView1);
            QTest::mouseClick(szmainForm->QuitSb, Qt::LeftButton);
        });
        QTest::mouseClick(menu->szsb, Qt::LeftButton);
        QVERIFY(modal);
        QCOMPARE(shown, firstChapter);
        flushDeletes();
        QCOMPARE(szmainForm, nullptr);
    }
};

LUM_TEST_MAIN(TestOpening)
#include "tst_opening.moc"
