#pragma once
// A private unixODBC set-up for one test: ODBCSYSINI points at a temporary folder whose
// odbcinst.ini names the SQLite 3 driver and whose odbc.ini holds the data source Lumoradsn on a
// lesson database in that folder. Create it before anything in the process touches ODBC.
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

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

    QString path() const;    // the database file
    QString odbcDir() const; // the ODBCSYSINI folder

    // Runs SQL straight on the file, outside ODBC, to arrange or inspect a case.
    void exec(const QString &sql) const;
    QVariant scalar(const QString &sql) const;

    // Creates the data module `dm` on this database, as start-up does; deleted with this object.
    Tdm *openDataModule();

private:
    QTemporaryDir m_dir;
    Tdm *m_dm = nullptr;
    bool m_hasSampleRows = false;
};
