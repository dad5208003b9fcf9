#include "databaseerror.h"

#include <QRegularExpression>

namespace lum {

DatabaseError::DatabaseError(const QString &message, Cause cause, const QString &file)
    : std::runtime_error(message.toStdString()), m_message(message), m_cause(cause), m_file(file)
{
}

// The SQLite ODBC driver reports SQLite's result code as the native error; an extended code
// carries the primary one in its low byte.
DatabaseError DatabaseError::fromDriver(qint64 nativeCode, const QString &message)
{
    enum { Busy = 5, Locked = 6, ReadOnly = 8, Full = 13, CantOpen = 14, Constraint = 19 };
    Cause cause = Other;
    switch (nativeCode < 0 ? -1 : nativeCode & 0xff) {
    case Busy:
    case Locked:
        cause = Cause::Busy;
        break;
    case ReadOnly:
    case CantOpen: // on a write: the journal cannot be made beside the file
        cause = Cause::ReadOnly;
        break;
    case Full:
        cause = Cause::DiskFull;
        break;
    case Constraint: {
        // A trigger's refusal and a NOT NULL or CHECK constraint share the code; the message tells.
        static const QRegularExpression unique(QStringLiteral("UNIQUE constraint failed|PRIMARY KEY must be unique|"
                                                              "\\bnot unique\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
        if (unique.match(message).hasMatch())
            cause = Cause::Duplicate;
        break;
    }
    default:
        break;
    }
    return DatabaseError(message, cause);
}

} // namespace lum
