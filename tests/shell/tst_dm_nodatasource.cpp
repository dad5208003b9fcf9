#include "application.h"
#include "dm.h"
#include "fakes.h"
#include "testdatabase.h"

#include <QFile>
#include <QTest>

// Start-up with no data source registered. A process of its own: the driver manager remembers
// for a while a data source that it found.
class TestDmNoDataSource : public QObject {
    Q_OBJECT
private slots:
    void noDataSource()
    {
        lum::setApplicationTitle(QStringLiteral("Lumikids"));
        MessageBoxRecorder boxes;
        TestDatabase db(TestDatabase::Empty);
        QFile ini(db.odbcDir() + QStringLiteral("/odbc.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.close();
        db.reloadOdbcSettings();
        db.openDataModule();
        QVERIFY(lum::terminationRequested());
        QVERIFY(boxes.boxes.isEmpty());
        QVERIFY(!dm->ADOConnection1->connected());
        for (int i = 0; i < dm->ADOConnection1->dataSetCount(); ++i)
            QVERIFY(!dm->ADOConnection1->dataSet(i)->active());
        // The standard error report would have had the driver's message; it stays silent while
        // the program ends.
        lum::clearTerminationRequest();
        QVERIFY_THROWS_EXCEPTION(lum::DatabaseError, dm->SYSTable->open());
    }
};

QTEST_MAIN(TestDmNoDataSource)
#include "tst_dm_nodatasource.moc"
