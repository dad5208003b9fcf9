/*
 * Tests the data module's start-up against a test database. System-scope settings are redirected
 * to a temporary directory, so each test writes the data-source password there, builds a
 * TestDatabase and calls openDataModule. It then inspects the global dm, the message boxes caught
 * by MessageBoxRecorder and the termination-request flag. The cases cover the connection string
 * built from the stored password, a normal start, a dropped table and a removed database file.
 */
#include "application.h"
#include "dm.h"
#include "fakes.h"
#include "testdatabase.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// The data module's start-up on a real data source, and the password setting it reads.
class TestDm : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

    // Goes to system scope, which initTestCase points at the temporary directory; sync writes the
    // file at once, so the existence check in connectionString can see it.
    static void setPassword(const QString &password)
    {
        QSettings s(QSettings::SystemScope, QStringLiteral("Lumikids"), QStringLiteral("Lumora"));
        s.setValue(QStringLiteral("DataSource/Password"), password);
        s.sync();
    }

    // SYSTable is left out because the tests expect its state to differ from the queries' (open
    // when only ZJ is dropped).
    static QList<lum::DataSet *> queries() { return {dm->ALLQuery, dm->goQuery, dm->nameQuery}; }

private slots:
    void initTestCase()
    {
        // Both formats are redirected, whichever one the module reads with; this must happen
        // before any system-scope QSettings is made.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_settingsDir.path());
        // This title is the caption that missingTable expects on the error box.
        lum::setApplicationTitle(QStringLiteral("Lumikids"));
    }

    void init()
    {
        // A test that ended the program leaves the flag set, and init runs before every test.
        lum::clearTerminationRequest();
        setPassword(QStringLiteral("lumikids"));
    }

    void connectionString_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("shipped") << "lumikids";
        QTest::newRow("changed") << "qwertyui";
    }

    void connectionString()
    {
        QFETCH(QString, password);
        setPassword(password);
        // The organisation subdirectory and application .conf name under the redirected path prove
        // the value landed in the temporary directory.
        QVERIFY(QFile::exists(m_settingsDir.filePath(QStringLiteral("Lumikids/Lumora.conf"))));
        QCOMPARE(dataSourcePassword(), password);
        MessageBoxRecorder boxes;
        TestDatabase db(TestDatabase::Empty);
        db.openDataModule();
        // The ternary keeps the failure message from indexing an empty list.
        QVERIFY2(boxes.boxes.isEmpty(), boxes.boxes.isEmpty() ? "" : qPrintable(boxes.boxes[0].text));
        // The password appears verbatim, so the "changed" row shows it is read from the setting
        // rather than fixed.
        QCOMPARE(dm->ADOConnection1->connectionString(),
                 QStringLiteral("Provider=MSDASQL.1;Password=") + password +
                     QStringLiteral(";Persist Security Info=false;User ID=admin;Data Source=Lumoradsn"));
        QCOMPARE(dm->ADOConnection1->provider(), QStringLiteral("MSDASQL.1"));
        QVERIFY(!dm->ADOConnection1->loginPrompt());
        QVERIFY(dm->ADOConnection1->connected());
    }

    void normalStart()
    {
        MessageBoxRecorder boxes;
        TestDatabase db(TestDatabase::Sample);
        db.openDataModule();
        QCOMPARE(dm->objectName(), QStringLiteral("dm"));
        QCOMPARE(dm->ALLQueryds->dataSet(), dm->ALLQuery);
        QCOMPARE(dm->goQueryds->dataSet(), dm->goQuery);
        // The four data sets are registered in a fixed order: SYSTable first, then the three
        // queries; the loop checks both order and that each opened.
        QCOMPARE(dm->ADOConnection1->dataSetCount(), 4);
        const QList<lum::DataSet *> order{dm->SYSTable, dm->ALLQuery, dm->goQuery, dm->nameQuery};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(dm->ADOConnection1->dataSet(i), order[i]);
            QVERIFY(order[i]->active());
        }
        QCOMPARE(dm->SYSTable->tableName(), QStringLiteral("SYS"));
        QCOMPARE(dm->ALLQuery->sql(), QStringList{"select * from ZJ"});
        QCOMPARE(dm->goQuery->sql(), QStringList{"select * from szSound"});
        QCOMPARE(dm->nameQuery->sql(), QStringList{"select * from ZJ"});
        // Checked only when the sample actually holds rows.
        if (db.hasSampleRows())
            QVERIFY(!dm->goQuery->isEmpty());
        QVERIFY(boxes.boxes.isEmpty());
        QVERIFY(!lum::terminationRequested());
    }

    void missingTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("sysOpen");
        QTest::newRow("SYS") << "SYS" << false;
        QTest::newRow("ZJ") << "ZJ" << true;
    }

    void missingTable()
    {
        QFETCH(QString, table);
        QFETCH(bool, sysOpen);
        MessageBoxRecorder boxes;
        TestDatabase db(TestDatabase::Empty);
        // The table is dropped after the database is built but before the module opens it.
        db.exec(QStringLiteral("drop table %1").arg(table));
        db.openDataModule();
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY2(boxes.boxes[0].text.contains(table), qPrintable(boxes.boxes[0].text));
        QCOMPARE(boxes.boxes[0].caption, QStringLiteral("Lumikids"));
        QCOMPARE(boxes.boxes[0].flags, unsigned(lum::MB_OK | lum::MB_ICONSTOP));
        // Dropping SYS leaves SYSTable closed; dropping ZJ leaves it open, yet every query stays
        // closed, goQuery included, though it reads szSound.
        QCOMPARE(dm->SYSTable->active(), sysOpen);
        for (lum::DataSet *q : queries())
            QVERIFY(!q->active());
        // A missing table is reported once but does not close the connection or end the program.
        QVERIFY(dm->ADOConnection1->connected());
        QVERIFY(!lum::terminationRequested());
    }

    // The database file is gone; the data source still names it. Last: it leaves a quit
    // request in the queue.
    void missingDatabaseFile()
    {
        MessageBoxRecorder boxes;
        TestDatabase db(TestDatabase::Empty);
        // The file is removed while the data source still names it.
        QVERIFY(QFile::remove(db.path()));
        QWidget window; // a window on screen is minimised on the way out
        window.show();
        db.openDataModule();
        QVERIFY(window.isMinimized());
        QVERIFY(lum::terminationRequested());
        QVERIFY(boxes.boxes.isEmpty()); // the report of the failed open is not shown while ending
        QVERIFY(!dm->ADOConnection1->connected());
        QVERIFY(!dm->SYSTable->active());
        for (lum::DataSet *q : queries())
            QVERIFY(!q->active());
        QVERIFY(!QFile::exists(db.path())); // and no empty database was made in its place
        // init would clear the flag too, but no test follows this one.
        lum::clearTerminationRequest();
    }
};

QTEST_MAIN(TestDm)
#include "tst_dm.moc"
