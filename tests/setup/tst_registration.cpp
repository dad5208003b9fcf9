/*
 * Tests registering the database as an ODBC data source in a private unixODBC folder.
 * writeDataSource and the TRegistry calls beneath it are checked against the exact odbc.ini text,
 * against what odbcinst and isql report, and against the errors for values the file cannot hold.
 * init removes odbc.ini through OdbcIni before every test, which also makes unixODBC drop its
 * cached settings. A second copy of the database sits in a folder whose name has non-ASCII
 * characters and a space, so such paths are registered too.
 */
#include "dataaccess.h"
#include "datasource.h"
#include "odbcini.h"
#include "registry.h"
#include "testmain.h"

#include <QProcess>
#include <QTemporaryDir>

using lum::ERegistryException;
using lum::TRegistry;

class TestRegistration : public QObject {
    Q_OBJECT
    TestDatabase db;
    // Declared after db because its initialiser keeps a reference to db, and members are built in
    // declaration order.
    OdbcIni ini{db};

    // The data source in a second temporary folder with a Chinese name, on a copy of the sample.
    QTemporaryDir other;
    QString otherPath() const { return other.filePath(QStringLiteral("课程 数据/tavlo.mdb")); }

    // What unixODBC's own tool prints, as every ODBC administrator sees the settings.
    static QByteArray odbcinst(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("odbcinst"), args);
        // A start failure, a 30-second timeout or a nonzero exit becomes text that can never equal
        // an expected listing, so the comparing test fails and shows the error output.
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return "odbcinst failed: " + p.readAllStandardError();
        return p.readAllStandardOutput();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(QFileInfo(otherPath()).path()));
        // The copy is made once for the whole test case; every test that registers otherPath
        // depends on it.
        QVERIFY(QFile::copy(db.path(), otherPath()));
    }
    void init() { ini.set(QByteArray()); }

    void writesEveryValueInOrderIntoANewFile()
    {
        QVERIFY(writeDataSource(db.path()));
        QCOMPARE(ini.text(), OdbcIni::registered(db.path()));
        // The 0x7777 mask covers every QFile permission flag, so the file must be read-write for
        // its owner and only readable for group and others.
        QCOMPARE(QFile::permissions(ini.path()) & 0x7777,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup
                     | QFile::ReadOther);
    }

    // What the file held before stays; the second path replaces the first in place.
    void aSecondRegistrationLeavesOneSetOnTheSecondPath()
    {
        // Keys already in the section keep their places: Trace stays and Driver is overwritten
        // where it stands. The missing keys are appended after them, and the data-source list is
        // added after the existing sections.
        ini.set("[Other]\nDriver=SQLite3\nDatabase=/srv/other.db\n\n[Lumoradsn]\nDriver=Old\nTrace=Yes\n");
        QVERIFY(writeDataSource(db.path()));
        QVERIFY(writeDataSource(otherPath()));
        const QByteArray p = otherPath().toUtf8();
        QCOMPARE(ini.text(), "[Other]\nDriver=SQLite3\nDatabase=/srv/other.db\n\n"
                             "[Lumoradsn]\nDriver=SQLite3\nTrace=Yes\nDBQ=" + p + "\nDatabase=" + p
                                 + "\nNoCreat=1\nTimeout=1500\nDescription=我的新数据源\nDriverId=25\n"
                                   "FIL=Lumoradsn;\nSafeTransaction=0\nUID=\nExclusive=00\nReadOnly=00\n"
                                 + OdbcIni::jetValues + "\n[ODBC Data Sources]\nLumoradsn=SQLite3\n\n");
    }

    // One data source in every listing, the Jet engine's values in it. The section that an
    // earlier registration made of their key goes; other data sources stay.
    void unixOdbcListsOneDataSource()
    {
        const QStringList sources = {QStringLiteral("-q"), QStringLiteral("-s")};
        QVERIFY(writeDataSource(db.path()));
        QCOMPARE(odbcinst(sources), QByteArray("[Lumoradsn]\n"));
        const QByteArray values = odbcinst(sources + QStringList{QStringLiteral("-n"), QStringLiteral("Lumoradsn")});
        QVERIFY2(values.endsWith(QByteArray("\nReadOnly=00\n") + OdbcIni::jetValues), values.constData());

        const QByteArray others = "[Other]\nDriver=SQLite3\nDatabase=/srv/other.db\n\n[Third]\nDriver=SQLite3\n\n";
        // Moves the engine values out of the data source's own section into a subsection of their
        // own.
        const QByteArray jetSection = QByteArray("\n[Lumoradsn\\Engines\\Jet]\n") + OdbcIni::jetValues;
        ini.set(others + OdbcIni::registered(db.path()).replace(OdbcIni::jetValues, jetSection));
        QCOMPARE(odbcinst(sources), QByteArray("[Other]\n[Third]\n[Lumoradsn]\n[Lumoradsn\\Engines\\Jet]\n"));
        QVERIFY(writeDataSource(otherPath()));
        QCOMPARE(odbcinst(sources), QByteArray("[Other]\n[Third]\n[Lumoradsn]\n"));
        QCOMPARE(ini.text(), others + OdbcIni::registered(otherPath()));
    }

    void unixOdbcOpensTheRegisteredDatabase()
    {
        // Without the sample rows the query cannot return the chapter names, so the test is
        // skipped rather than failed.
        if (!db.hasSampleRows())
            QSKIP("the sample library is not built");
        QVERIFY(writeDataSource(otherPath()));
        const QString chapters = QStringLiteral("第一章 第二章 第三章 第四章");

        QProcess isql;
        // -b runs isql in batch mode, reading the query from standard input, and -d| sets the
        // column delimiter; the output is simplified to single spaces before the comparison.
        isql.start(QStringLiteral("isql"), {QStringLiteral("-b"), QStringLiteral("-d|"), QStringLiteral("Lumoradsn")});
        isql.write("SELECT 章节 FROM ZJ ORDER BY 章号\n");
        isql.closeWriteChannel();
        QVERIFY(isql.waitForFinished(30000));
        const QString out = QString::fromUtf8(isql.readAllStandardOutput()).simplified();
        QVERIFY2(out.startsWith(chapters), qPrintable(out + QString::fromUtf8(isql.readAllStandardError())));

        // The same query through the program's own connection must return the same chapters in the
        // same order.
        auto connection = TestDatabase::connect();
        lum::Query q;
        q.setConnection(connection.get());
        q.setSql({QStringLiteral("SELECT 章节 FROM ZJ ORDER BY 章号")});
        q.open();
        QStringList names;
        for (q.first(); !q.eof(); q.next())
            names << q.fieldText(QStringLiteral("章节"));
        QCOMPARE(names.join(u' '), chapters);
    }

    // Step by step as the registry is used: the values of a key go into its section, each as it
    // is written, and a value the file cannot hold stops with the error naming it.
    void theRegistryWritesValuesIntoSections()
    {
        TRegistry reg(lum::HKEY_LOCAL_MACHINE);
        // A key outside the ODBC settings cannot be opened, and the failed attempt must not create
        // odbc.ini.
        QVERIFY(!reg.OpenKey(QStringLiteral("Software\\Lumikids")));
        QVERIFY(!ini.exists());
        // The lower-case spelling still opens the key, and its last part, space included, becomes
        // the section name A B.
        QVERIFY(reg.OpenKey(QStringLiteral("software\\odbc\\odbc.ini\\A B")));
        // Binary data is stored as upper-case hex, so the bytes 0x0a and 0xff are written as 0AFF.
        reg.WriteBinaryData(QStringLiteral("Bytes"), QByteArray("\x0a\xff", 2));
        reg.WriteInteger(QStringLiteral("Number"), -7);
        const auto failsFor = [&](const QString &name, const QString &value) {
            try {
                reg.WriteString(name, value);
            } catch (const ERegistryException &e) {
                QCOMPARE(e.message(), QStringLiteral("Failed to set data for '%1'").arg(name));
                return;
            }
            QFAIL(qPrintable(QStringLiteral("no error for ") + name));
        };
        failsFor(QStringLiteral("DBQ"), QStringLiteral("/x\n[Evil]\nDriver=/tmp/evil.so\n/tavlo.mdb"));
        failsFor(QStringLiteral("Tab"), QStringLiteral("a\tb"));
        // 991 characters are written and 995 refused, so the length limit for a value lies between
        // the two.
        failsFor(QStringLiteral("Long"), QString(995, u'x'));
        reg.WriteString(QStringLiteral("Longest"), QString(991, u'x'));
        reg.CloseKey();
        // After CloseKey any write fails with the same error as an unstorable value.
        failsFor(QStringLiteral("Closed"), QStringLiteral("1"));
        QCOMPARE(ini.text(), "[A B]\nBytes=0AFF\nNumber=-7\nLongest=" + QByteArray(991, 'x') + "\n\n");
    }

    // The values before the failing one stay written, the ones after it are not.
    void aValueThatCannotBeWrittenEndsTheRegistration()
    {
        const QString tooLong = QStringLiteral("/") + QString(1000, u'd') + QStringLiteral("/tavlo.mdb");
        QCOMPARE(checkDataFilePath(tooLong), DataFilePath::TooLong);
        // The exception leaves the data-source list written but no section for the path.
        QVERIFY_THROWS_EXCEPTION(ERegistryException, writeDataSource(tooLong));
        QCOMPARE(ini.text(), QByteArray("[ODBC Data Sources]\nLumoradsn=SQLite3\n\n"));
    }
};

LUM_TEST_MAIN(TestRegistration)
#include "tst_registration.moc"
