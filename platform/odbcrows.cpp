#include "odbcrows.h"
#include "databaseerror.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlResult>

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace lum {
namespace {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC's wide characters are UTF-16 units");

enum class Kind { Integer, Real, Bytes, Text };

Kind kindOf(const QMetaType &type)
{
    if (isIntegerType(type))
        return Kind::Integer;
    switch (type.id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Kind::Real;
    case QMetaType::QByteArray:
        return Kind::Bytes;
    default: // texts, and dates and times as the driver spells them
        return Kind::Text;
    }
}

DatabaseError diagnostic(SQLHSTMT statement)
{
    SQLWCHAR state[SQL_SQLSTATE_SIZE + 1];
    SQLWCHAR text[SQL_MAX_MESSAGE_LENGTH];
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (SQL_SUCCEEDED(SQLGetDiagRecW(SQL_HANDLE_STMT, statement, 1, state, &native, text,
                                     SQLSMALLINT(std::size(text)), &length)))
        return DatabaseError::fromDriver(
            native, QString::fromUtf16(reinterpret_cast<const char16_t *>(text),
                                       std::clamp<qsizetype>(length, 0, qsizetype(std::size(text)) - 1))
                        .trimmed());
    return DatabaseError(QStringLiteral("Unknown database error"));
}

void append(QString &out, const SQLWCHAR *data, SQLLEN units)
{
    out.append(QStringView(reinterpret_cast<const char16_t *>(data), units));
}
void append(QByteArray &out, const char *data, SQLLEN units) { out.append(data, units); }

// Reads a text or binary cell in pieces and appends it to `out`; false when the cell is null.
// `buffer` grows as far as the longest cell needs and is kept for the next one.
template <typename Unit, typename Out>
bool readLong(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT cType, std::vector<Unit> &buffer, Out &out)
{
    const SQLLEN terminator = cType == SQL_C_WCHAR ? 1 : 0; // texts end in a NUL of their own
    for (;;) {
        SQLLEN length = 0;
        const SQLRETURN r = SQLGetData(statement, column, cType, buffer.data(),
                                       SQLLEN(buffer.size() * sizeof(Unit)), &length);
        if (r == SQL_NO_DATA) // everything was read by the calls before
            return true;
        if (!SQL_SUCCEEDED(r))
            throw diagnostic(statement);
        if (length == SQL_NULL_DATA)
            return false;
        const SQLLEN room = SQLLEN(buffer.size()) - terminator;
        const SQLLEN left = length == SQL_NO_TOTAL ? -1 : length / SQLLEN(sizeof(Unit));
        if (r == SQL_SUCCESS || (left >= 0 && left <= room)) {
            append(out, buffer.data(), left >= 0 ? std::min(left, room) : room);
            return true;
        }
        // Cut short: the buffer was filled. The next call gets room for what is left.
        append(out, buffer.data(), room);
        buffer.resize(left >= 0 ? size_t(std::max(left - room + terminator, SQLLEN(buffer.size())))
                                : buffer.size() * 2);
    }
}

// A text cell; nothing for a null one. An empty text comes back empty but not null, since Qt
// binds a null text as SQL NULL, which no stored value equals.
std::optional<QString> readText(SQLHSTMT statement, SQLUSMALLINT column, std::vector<SQLWCHAR> &buffer)
{
    QString value = QStringLiteral("");
    if (!readLong(statement, column, SQL_C_WCHAR, buffer, value))
        return std::nullopt;
    return value;
}

template <typename T> QVariant readFixed(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT cType, const QMetaType &type)
{
    T value{};
    SQLLEN length = 0;
    const SQLRETURN r = SQLGetData(statement, column, cType, &value, sizeof value, &length);
    if (!SQL_SUCCEEDED(r))
        throw diagnostic(statement);
    if (length == SQL_NULL_DATA)
        return QVariant(type);
    QVariant v = QVariant::fromValue(value);
    v.convert(type);
    return v;
}

} // namespace

bool isIntegerType(const QMetaType &type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

QVector<QVector<QVariant>> fetchAllRows(const QSqlQuery &query, const QSqlRecord &columns)
{
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    if (handle.metaType() != QMetaType::fromType<SQLHANDLE>() || !*static_cast<const SQLHANDLE *>(handle.constData()))
        throw DatabaseError(QStringLiteral("The query has no ODBC statement to read its rows from"));
    const SQLHSTMT statement = *static_cast<const SQLHANDLE *>(handle.constData());

    const int n = columns.count();
    std::vector<QMetaType> types;
    std::vector<Kind> kinds;
    for (int i = 0; i < n; ++i) {
        types.push_back(columns.field(i).metaType());
        kinds.push_back(kindOf(types.back()));
    }
    std::vector<SQLWCHAR> text(256);
    std::vector<char> bytes(256);

    QVector<QVector<QVariant>> rows;
    for (;;) {
        const SQLRETURN r = SQLFetch(statement);
        if (r == SQL_NO_DATA)
            break;
        if (!SQL_SUCCEEDED(r))
            throw diagnostic(statement);
        QVector<QVariant> row(n);
        for (int i = 0; i < n; ++i) {
            const SQLUSMALLINT column = SQLUSMALLINT(i + 1);
            switch (kinds[i]) {
            case Kind::Integer: {
                // Read as text: a hand-made table's number column may hold a text that is no
                // number, which the driver's integer conversion gives as null.
                const std::optional<QString> value = readText(statement, column, text);
                if (!value) {
                    row[i] = QVariant(types[i]);
                    break;
                }
                bool ok = false;
                const qlonglong number = value->toLongLong(&ok);
                QVariant v = QVariant::fromValue(number);
                row[i] = ok && QString::number(number) == *value && v.convert(types[i]) ? v : QVariant(*value);
                break;
            }
            case Kind::Real:
                row[i] = readFixed<SQLDOUBLE>(statement, column, SQL_C_DOUBLE, types[i]);
                break;
            case Kind::Bytes: {
                QByteArray value;
                row[i] = readLong(statement, column, SQL_C_BINARY, bytes, value) ? QVariant(value) : QVariant(types[i]);
                break;
            }
            case Kind::Text: {
                const std::optional<QString> value = readText(statement, column, text);
                if (!value) {
                    // A null text is an empty variant, as Qt gives it; a null date keeps its type.
                    row[i] = types[i] == QMetaType::fromType<QString>() ? QVariant() : QVariant(types[i]);
                    break;
                }
                QVariant v(*value);
                // A date or time column keeps its type where the text converts, else the text.
                if (types[i].isValid() && types[i] != v.metaType() && v.canConvert(types[i])) {
                    QVariant typed = v;
                    if (typed.convert(types[i]))
                        v = typed;
                }
                row[i] = v;
                break;
            }
            }
        }
        rows.append(std::move(row));
    }
    return rows;
}

} // namespace lum
