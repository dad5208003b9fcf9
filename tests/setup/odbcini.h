#pragma once
// The system odbc.ini of a test's private unixODBC folder, as the setup tool writes it.
#include "testdatabase.h"

#include <QDir>
#include <QFile>
#include <QTest>

class OdbcIni {
public:
    explicit OdbcIni(const TestDatabase &db) : m_db(db) {}

    QString path() const { return m_db.odbcDir() + QStringLiteral("/odbc.ini"); }
    bool exists() const { return QFile::exists(path()); }
    QByteArray text() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Replaced behind unixODBC's back, so its cache is dropped; a null text removes the file.
    void set(const QByteArray &text) const
    {
        QFile::remove(path());
        if (!text.isNull()) {
            QFile f(path());
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
        }
        m_db.reloadOdbcSettings();
    }

    // The Jet engine's values, at the end of the data source's section.
    static constexpr const char *jetValues =
        "ImplicitCommitSync=Yes\nMaxBufferSize=512\nPageTimeout=10\nThreads=3\nUserCommitSync=Yes\n";

    // The values written by one registration of `path`, as the file holds them after it.
    static QByteArray registered(const QString &path)
    {
        const QByteArray p = path.toUtf8();
        return "[ODBC Data Sources]\nLumoradsn=SQLite3\n\n"
               "[Lumoradsn]\nDBQ=" + p + "\nDatabase=" + p + "\nNoCreat=1\nTimeout=1500\n"
               "Description=我的新数据源\nDriver=SQLite3\nDriverId=25\nFIL=Lumoradsn;\nSafeTransaction=0\n"
               "UID=\nExclusive=00\nReadOnly=00\n" + jetValues + "\n";
    }

    // Puts a regular file where the ODBC folder must be, so that nothing can be written there,
    // even by root; the folder comes back when this goes.
    class Blocked {
    public:
        explicit Blocked(const OdbcIni &ini) : m_dir(ini.m_db.odbcDir())
        {
            QVERIFY(QDir().rename(m_dir, m_dir + QStringLiteral(".away")));
            QFile f(m_dir);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        ~Blocked()
        {
            QFile::remove(m_dir);
            QDir().rename(m_dir + QStringLiteral(".away"), m_dir);
        }

    private:
        QString m_dir;
    };

private:
    const TestDatabase &m_db;
};
