#pragma once
// A private unixODBC set-up for one test: ODBCSYSINI points at a temporary folder whose
// odbcinst.ini names the SQLite 3 driver and whose odbc.ini holds the data source Lumoradsn on a
// lesson database in that folder. Create it before anything in the process touches ODBC.
// unixODBC reads ODBCSYSINI once per process: all TestDatabase objects of a process share one
// ODBCSYSINI folder, and each rewrites its odbc.ini for its own database file. Several may live
// one after another or at once; connections opened after one is created reach its database.
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

namespace lum {
class Connection;
class Query;
} // namespace lum

class Tdm;

class TestDatabase {
public:
    enum Content {
        Sample, // a copy of the sample library's tavlo.mdb (recording paths point into the build)
        Empty,  // the schema alone
    };
    // Sample falls back to the schema alone while the sample library is not built: tests that
    // need its rows skip when hasSampleRows() is false.
    explicit TestDatabase(Content content = Sample);
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    static bool sampleAvailable();
    bool hasSampleRows() const { return m_hasSampleRows; }

    // A test that edits odbc.ini or odbcinst.ini behind unixODBC's back calls this afterwards:
    // unixODBC caches what it read from them for some seconds. This reaches the installer
    // library (and so the driver's own look-ups, such as Database), but not the driver manager,
    // which keeps a private copy of that cache for 20 seconds: a data source that the driver
    // manager has looked up in this process stays found. A test of an unregistered data source
    // therefore runs in a process of its own, before anything looks the name up.
    void reloadOdbcSettings() const;

    QString path() const;    // the database file
    QString odbcDir() const; // the ODBCSYSINI folder (the same for the whole process)

    // Runs SQL straight on the file, outside ODBC, to arrange or inspect a case.
    void exec(const QString &sql) const;
    QVariant scalar(const QString &sql) const;

    // Another program holding the file: BEGIN EXCLUSIVE on a connection of its own, released when
    // the lock is destroyed.
    class ExclusiveLock {
    public:
        explicit ExclusiveLock(const QString &path);
        ~ExclusiveLock();
        ExclusiveLock(const ExclusiveLock &) = delete;
        ExclusiveLock &operator=(const ExclusiveLock &) = delete;

    private:
        struct sqlite3 *m_db = nullptr;
    };
    std::unique_ptr<ExclusiveLock> lockExclusive() const { return std::make_unique<ExclusiveLock>(path()); }

    // Creates the data module `dm` on this database, as start-up does; deleted with this object.
    Tdm *openDataModule();

    // An open connection through the data source Lumoradsn.
    static std::unique_ptr<lum::Connection>
    connect(const QString &connectionString = QStringLiteral("Provider=MSDASQL.1;Data Source=Lumoradsn"));

private:
    QTemporaryDir m_dir;
    Tdm *m_dm = nullptr;
    bool m_hasSampleRows = false;
};

// The set-up of the tests that run statements: a database of the schema alone, and one query on
// a connection to it. A test puts the rows that it needs into the database between
// createDatabase() and connectQuery().
class QueryFixture {
protected:
    QueryFixture();
    ~QueryFixture();
    void createDatabase();
    void connectQuery(std::unique_ptr<lum::Connection> connection);
    void dropDatabase(); // the query, the connection and the database, in that order

    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<lum::Connection> m_connection;
    std::unique_ptr<lum::Query> m_query;
};
