// Another program holding a write lock on the lesson database: a short wait, then the standard
// error report; once the lock is gone the same action works, and nothing was damaged.
#include "chapterdialog.h"
#include "chapterlist.h"
#include "dataaccess.h"
#include "dm.h"
#include "fakes.h"
#include "modalwindow.h"
#include "szmain.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <memory>

class TestLockedDatabase : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

private slots:
    void init()
    {
        db = std::make_unique<TestDatabase>(TestDatabase::Empty);
        db->exec(QStringLiteral("insert into ZJ values (1, '第一章');"
                                "insert into szSound values (1, '一', 'yi', '第一章', '');"));
        db->openDataModule();
    }

    void cleanup() { db.reset(); }

    void openingALesson()
    {
        MessageBoxRecorder boxes;
        QPointer<TszmainForm> screen;
        {
            const auto lock = db->lockExclusive();
            QElapsedTimer waited;
            waited.start();
            screen = lum::createWindow(szmainForm);
            screen->show();
            // A wait of the driver's busy timeout, not a freeze for as long as the lock is held.
            QVERIFY2(waited.elapsed() < 5000, qPrintable(QString::number(waited.elapsed())));
            QCOMPARE(boxes.boxes.size(), 1);
            QCOMPARE(boxes.boxes.first().flags, unsigned(lum::MB_OK | lum::MB_ICONSTOP));
            QVERIFY(boxes.boxes.first().text.contains(QStringLiteral("locked")));
            QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
            screen->close();
            flushDeletes();
        }
        screen = lum::createWindow(szmainForm);
        screen->show();
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(screen->CB1->currentText(), QStringLiteral("第一章"));
        QCOMPARE(screen->ListView1->count(), 1);
        screen->close();
        flushDeletes();
        QCOMPARE(db->scalar(QStringLiteral("pragma integrity_check")).toString(), QStringLiteral("ok"));
    }

    // The chapter dialog's save waits as briefly, says that the database is in use and stores
    // nothing; the same save once the lock is gone stores the chapter.
    void aSave()
    {
        MessageBoxRecorder boxes;
        QPointer<TZJFORM> list = lum::createWindow(ZJFORM);
        list->show();
        qint64 waitedMs = -1;
        QStringList seen;
        QTimer::singleShot(0, this, [&] {
            QPointer<TZJaddForm> dialog = ZJaddForm;
            if (!dialog)
                return;
            dialog->numed->setText(QStringLiteral("2"));
            dialog->nameed->setText(QStringLiteral("第二章"));
            {
                const auto lock = db->lockExclusive();
                QElapsedTimer waited;
                waited.start();
                dialog->AddBtn->click();
                waitedMs = waited.elapsed();
            }
            for (const auto &b : boxes.boxes)
                seen << b.text;
            if (dialog->isVisible())
                dialog->AddBtn->click();
            if (dialog && dialog->isVisible())
                dialog->close();
        });
        list->AddSb->click();
        QVERIFY2(waitedMs >= 0 && waitedMs < 5000, qPrintable(QString::number(waitedMs)));
        QCOMPARE(seen, QStringList{QStringLiteral("数据库正被其他程序使用,请稍后再试")});
        QCOMPARE(boxes.boxes.size(), 1); // the second save went through
        QCOMPARE(db->scalar(QStringLiteral("select group_concat(章节) from ZJ")).toString(),
                 QStringLiteral("第一章,第二章"));
        list->close();
        flushDeletes();
        QCOMPARE(db->scalar(QStringLiteral("pragma integrity_check")).toString(), QStringLiteral("ok"));
    }
};

LUM_TEST_MAIN(TestLockedDatabase)
#include "tst_lockeddatabase.moc"
