// Another program holding a write lock on the lesson database: a short wait, then the standard
// error report; once the lock is gone the same action works, and nothing was damaged.
#include "dataaccess.h"
#include "dm.h"
#include "fakes.h"
#include "modalwindow.h"
#include "szmain.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QPointer>
#include <memory>

class TestLockedDatabase : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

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
};

LUM_TEST_MAIN(TestLockedDatabase)
#include "tst_lockeddatabase.moc"
