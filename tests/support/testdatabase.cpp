/*
 * Sets up a throwaway SQLite database reached through unixODBC for tests. The constructor writes
 * the shared ODBC ini files to name this object's file, points the environment at them and drops
 * unixODBC's cached settings. It then fills the file from the sample library or the built-in
 * schema. exec and scalar open a fresh SQLite connection per call, outside ODBC, and ExclusiveLock
 * holds a write lock on a separate connection; the data module and QueryFixture's objects are torn
 * down by their owners in a fixed order.
 */
#include "testdatabase.h"
#include "application.h"
#include "dataaccess.h"
#include "dm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <odbcinst.h>
#include <sqlite3.h>
#include <stdexcept>

namespace {

void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
        throw std::runtime_error("TestDatabase: cannot write " + path.toStdString());
}

// Owns one SQLite connection for a single exec or scalar call; the 5 s busy timeout makes a call
// wait out another connection's lock instead of failing at once.
struct Db {
    sqlite3 *db = nullptr;
    explicit Db(const QString &path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK)
            fail("open");
        sqlite3_busy_timeout(db, 5000);
    }
    ~Db() { sqlite3_close(db); }
    [[noreturn]] void fail(const char *what) const
    {
        throw std::runtime_error(std::string("TestDatabase: ") + what + ": " + sqlite3_errmsg(db));
    }
};

} // namespace

bool TestDatabase::sampleAvailable()
{
    return QFile::exists(QStringLiteral(LUM_SAMPLE_DIR "/tavlo.mdb"));
}

// unixODBC reads ODBCSYSINI once per process, so every TestDatabase of a process shares one
// folder and rewrites its odbc.ini.
QString TestDatabase::odbcDir() const
{
    // Static, so it is created on the first call and kept for the whole process.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/lumodbc-XXXXXX"));
    if (!dir.isValid())
        throw std::runtime_error("TestDatabase: no temporary folder for unixODBC");
    return dir.path();
}

TestDatabase::TestDatabase(Content content)
{
    if (!m_dir.isValid())
        throw std::runtime_error("TestDatabase: no temporary folder");
    const QString dir = odbcDir();
    writeFile(dir + QStringLiteral("/odbcinst.ini"),
              "[SQLite3]\nDescription=SQLite 3 ODBC driver\nDriver=" LUM_SQLITE_ODBC_DRIVER "\n");
    writeFile(dir + QStringLiteral("/odbc.ini"),
              "[Lumoradsn]\nDriver=SQLite3\nDatabase=" + QFile::encodeName(path()) + "\nNoCreat=1\nTimeout=1500\n");
    // A user data source of the same name must not hide this one.
    writeFile(dir + QStringLiteral("/user-odbc.ini"), QByteArray());
    qputenv("ODBCSYSINI", QFile::encodeName(dir));
    qputenv("ODBCINI", QFile::encodeName(dir + QStringLiteral("/user-odbc.ini")));
    // Without this, unixODBC could keep serving an earlier TestDatabase's odbc.ini from its cache.
    reloadOdbcSettings();

    if (content == Sample && sampleAvailable()) {
        if (!QFile::copy(QStringLiteral(LUM_SAMPLE_DIR "/tavlo.mdb"), path()))
            throw std::runtime_error("TestDatabase: cannot copy the sample library");
        // Makes the copy writable by its owner, so tests can change it.
        QFile(path()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        m_hasSampleRows = true;
        return;
    }
    // Built in, so that a test also runs from a copy that cannot reach the source tree.
    Q_INIT_RESOURCE(testschema);
    QFile schema(QStringLiteral(":/test/schema.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        throw std::runtime_error("TestDatabase: cannot read the built-in schema");
    // exec opens the file with SQLITE_OPEN_CREATE, so running the schema creates the database
    // file.
    exec(QString::fromUtf8(schema.readAll()));
}

TestDatabase::~TestDatabase()
{
    // Clears the global only when it still points at this object's module, leaving a module
    // installed elsewhere alone.
    if (dm == m_dm)
        dm = nullptr;
    delete m_dm;
}

void TestDatabase::reloadOdbcSettings() const
{
    // unixODBC keeps what it read from its ini files for some seconds, by file name rather than
    // by folder; any write through the installer API forgets it all.
    const QString scratch = odbcDir() + QStringLiteral("/forget-cache.ini");
    writeFile(scratch, QByteArray());
    // Any installer write drops the cache; the empty scratch file keeps the entry away from the
    // real ini files.
    if (!SQLWritePrivateProfileString("reset", "count", "1", QFile::encodeName(scratch).constData()))
        throw std::runtime_error("TestDatabase: cannot reset unixODBC's settings cache");
}

QString TestDatabase::path() const { return m_dir.filePath(QStringLiteral("tavlo.mdb")); }

void TestDatabase::exec(const QString &sql) const
{
    Db db(path());
    char *error = nullptr;
    if (sqlite3_exec(db.db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("TestDatabase::exec: " + text + " in: " + sql.toStdString());
    }
}

// Reads the first column of the first row: integers come back as qlonglong, floats as double, text
// and anything else as QString, and a NULL or no row at all as an invalid QVariant.
QVariant TestDatabase::scalar(const QString &sql) const
{
    Db db(path());
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db.db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        db.fail("prepare");
    QVariant out;
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        switch (sqlite3_column_type(st, 0)) {
        case SQLITE_INTEGER:
            out = QVariant(qlonglong(sqlite3_column_int64(st, 0)));
            break;
        case SQLITE_FLOAT:
            out = QVariant(sqlite3_column_double(st, 0));
            break;
        case SQLITE_NULL:
            break;
        default:
            out = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)),
                                    sqlite3_column_bytes(st, 0));
        }
    } else if (rc != SQLITE_DONE) {
        // Finalized before fail, which throws.
        sqlite3_finalize(st);
        db.fail("step");
    }
    sqlite3_finalize(st);
    return out;
}

TestDatabase::ExclusiveLock::ExclusiveLock(const QString &path)
{
    // Opened without create, so a missing file fails instead of becoming an empty database; the
    // exclusive transaction stays open until the destructor rolls it back.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_exec(m_db, "begin exclusive", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("TestDatabase: cannot lock: ") + sqlite3_errmsg(m_db));
}

TestDatabase::ExclusiveLock::~ExclusiveLock()
{
    sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(m_db);
}

Tdm *TestDatabase::openDataModule()
{
    if (!m_dm) {
        // Parented to the application object but deleted by this object's destructor; later calls
        // return the same module.
        m_dm = new Tdm(QCoreApplication::instance());
        dm = m_dm;
    }
    return m_dm;
}

std::unique_ptr<lum::Connection> TestDatabase::connect(const QString &connectionString)
{
    auto c = std::make_unique<lum::Connection>();
    c->setConnectionString(connectionString);
    c->open();
    return c;
}

QueryFixture::QueryFixture() = default;
QueryFixture::~QueryFixture() { dropDatabase(); }

void QueryFixture::createDatabase() { m_db = std::make_unique<TestDatabase>(TestDatabase::Empty); }

void QueryFixture::connectQuery(std::unique_ptr<lum::Connection> connection)
{
    m_connection = std::move(connection);
    m_query = std::make_unique<lum::Query>();
    m_query->setConnection(m_connection.get());
}

void QueryFixture::dropDatabase()
{
    // The query holds a raw pointer to the connection, so it goes first.
    m_query.reset();
    m_connection.reset();
    m_db.reset();
}
