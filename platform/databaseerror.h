#pragma once
#include <QString>
#include <stdexcept>

namespace lum {

// Every failure of the data layer; the text is the driver's message where the driver gave one.
class DatabaseError : public std::runtime_error {
public:
    // The causes that a user can do something about, told apart by what the driver reports.
    enum Cause {
        Other,
        Duplicate,  // a value that must be unique is taken
        Busy,       // another program holds the database
        ReadOnly,   // the database file or its folder cannot be written
        Moved,      // the database file is no longer where it was opened: moved or deleted
        DiskFull,
        RowChanged, // the row was changed or removed by someone else since it was read
    };
    explicit DatabaseError(const QString &message, Cause cause = Other, const QString &file = {});
    // The driver's report: its native error code and its message.
    static DatabaseError fromDriver(qint64 nativeCode, const QString &message);
    QString message() const { return m_message; }
    Cause cause() const { return m_cause; }
    QString file() const { return m_file; } // the database file, where the cause concerns it

private:
    QString m_message;
    Cause m_cause;
    QString m_file;
};

} // namespace lum
