#include "dataaccess.h"
#include "connectionstring.h"
#include "intconv.h"
#include "odbcrows.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>
#include <utility>

#include <sys/stat.h>

namespace lum {
namespace {

// The SQLite ODBC driver reports non-ASCII column names with garbage after a NUL.
QString cleanName(QString name)
{
    const qsizetype nul = name.indexOf(QChar(u'\0'));
    if (nul >= 0)
        name.truncate(nul);
    return name;
}

// A null text reaches the driver as SQL NULL; what the windows write or pass is always a text.
QString emptyIfNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QString driverMessage(const QSqlError &e)
{
    QString text = e.databaseText().trimmed();
    if (text.isEmpty())
        text = e.driverText().trimmed();
    if (text.isEmpty())
        text = QStringLiteral("Unknown database error");
    return text;
}

DatabaseError driverError(const QSqlError &e)
{
    bool known = false;
    const qint64 code = e.nativeErrorCode().toLongLong(&known);
    return DatabaseError::fromDriver(known ? code : -1, driverMessage(e));
}

QString quoted(const QString &identifier)
{
    QString q = identifier;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// The condition that a column still holds its stored value. Compared as text, since the driver
// types a column without a declared type by its first row's value: a number read back as text
// must still find the number.
void whereStored(const QString &column, const QVariant &stored, QStringList &where, QVariantList &values)
{
    if (stored.isNull()) {
        where << quoted(column) + QStringLiteral(" IS NULL");
    } else {
        where << QStringLiteral("CAST(%1 AS TEXT) = CAST(? AS TEXT)").arg(quoted(column));
        values << stored;
    }
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return a == b;
}

// Qt's ODBC driver appends ";UID=" and ";PWD=" with the values as they stand, and the SQLite
// driver reads attributes without regard to braces: a ";" or a brace in a value would let it add
// attributes of its own (another database file, say).
void checkOdbcValue(const QString &value, const char *what)
{
    if (value.contains(u';') || value.contains(u'{') || value.contains(u'}'))
        throw DatabaseError(QStringLiteral("The connection string's %1 holds \";\", \"{\" or \"}\", "
                                           "which ODBC cannot pass on").arg(QLatin1StringView(what)));
}

bool isOdbcProvider(const QString &provider)
{
    static const QRegularExpression re(QStringLiteral("^MSDASQL(\\.\\d+)?$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(provider.trimmed()).hasMatch();
}

// Qt's name for each connection that the driver opens.
QString newConnectionName()
{
    static int counter = 0;
    return QStringLiteral("lum-connection-%1").arg(++counter);
}

// The roll back's error, or nothing when the transaction has ended.
std::optional<DatabaseError> rollBack(QSqlDatabase db)
{
    if (db.rollback())
        return std::nullopt;
    // Where the database has rolled back by itself (a full disk, a trigger's RAISE(ROLLBACK)),
    // the SQLite driver's roll back fails and leaves the connection in manual commit, holding a
    // transaction that it no longer has. One begun anew rolls back and ends that.
    const DatabaseError error = driverError(db.lastError());
    QSqlQuery begin(db);
    if (begin.exec(QStringLiteral("BEGIN")) && db.rollback())
        return std::nullopt;
    return error;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Connection

Connection::Connection(QObject *parent)
    : QObject(parent), m_name(newConnectionName())
{
}

Connection::~Connection()
{
    close();
    for (DataSet *ds : std::as_const(m_dataSets))
        ds->m_connection = nullptr;
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

void Connection::setConnectionString(const QString &text) { m_connectionString = text; }
QString Connection::connectionString() const { return m_connectionString; }
void Connection::setLoginPrompt(bool on) { m_loginPrompt = on; }
bool Connection::loginPrompt() const { return m_loginPrompt; }
void Connection::setProvider(const QString &p) { m_provider = p; }
QString Connection::provider() const { return m_provider; }

void Connection::open()
{
    if (connected())
        return;
    openAs(m_name);
}

// Opens the driver's connection under Qt's connection name `name`.
void Connection::openAs(const QString &name)
{
    const ConnectionParts parts = parseConnectionString(m_connectionString);
    const QString provider = !parts.provider.isEmpty() ? parts.provider
                             : !m_provider.isEmpty()   ? m_provider
                                                       : QStringLiteral("MSDASQL");
    if (!isOdbcProvider(provider) || (!m_provider.isEmpty() && !isOdbcProvider(m_provider)))
        throw DatabaseError(QStringLiteral("Provider cannot be found: only the OLE DB provider for ODBC (MSDASQL) is available"));
    if (parts.dataSource.isEmpty())
        throw DatabaseError(QStringLiteral("The connection string names no data source"));
    checkOdbcValue(parts.dataSource, "data source");
    checkOdbcValue(parts.user, "user");
    checkOdbcValue(parts.password, "password");

    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
    if (!db.isValid())
        throw DatabaseError(QStringLiteral("The ODBC driver of Qt SQL is not available"));
    // Qt puts "DSN=" before a bare name; the password is handed over for this open only.
    db.setDatabaseName(parts.dataSource);
    db.setUserName(parts.user);
    if (!db.open(parts.user, parts.password)) {
        QString message = driverMessage(db.lastError());
        if (!parts.password.isEmpty())
            message.replace(parts.password, QStringLiteral("***"));
        throw DatabaseError(message);
    }
    // SQLite names its file, so that a refusal can tell a file that moved away from one that
    // cannot be written: SQLite reports both as read-only.
    QSqlQuery list(db);
    m_file.clear();
    if (list.exec(QStringLiteral("pragma database_list")))
        while (list.next())
            if (list.value(1).toString() == u"main")
                m_file = list.value(2).toString();
    m_fileId = fileId(m_file);
}

std::optional<Connection::FileId> Connection::fileId(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileId{quint64(st.st_dev), quint64(st.st_ino)};
}

bool Connection::fileMoved() const
{
    return m_fileId && fileId(m_file) != m_fileId;
}

// A connection that SQLite opened on a file it could not write stays read-only, also once the
// file can be written. So after a write was refused for that the next one opens the connection
// anew, under a new name, so that the old one serves on if that fails; the datasets hold their
// rows themselves and notice nothing.
void Connection::reopenIfRefusedReadOnly()
{
    if (!m_refusedReadOnly || m_inTransaction || !connected())
        return;
    // Without its file the driver could only make an empty one there.
    if (m_fileId && !fileId(m_file))
        return;
    m_refusedReadOnly = false;
    const QString name = newConnectionName();
    try {
        openAs(name);
    } catch (const DatabaseError &) {
        QSqlDatabase::removeDatabase(name);
        return;
    }
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
    m_name = name;
}

DatabaseError Connection::writeRefused(const QSqlError &error)
{
    DatabaseError e = driverError(error);
    if (e.cause() != DatabaseError::ReadOnly)
        return e;
    m_refusedReadOnly = true;
    if (fileMoved())
        return DatabaseError(e.message(), DatabaseError::Moved, m_file);
    return e;
}

void Connection::close()
{
    for (DataSet *ds : std::as_const(m_dataSets)) {
        ds->close();
        ds->m_heldAtBegin = {};
    }
    m_primaryKeys.clear();
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (m_inTransaction)
            rollBack(db);
        m_inTransaction = false;
        db.close();
    }
}

void Connection::beginTrans()
{
    if (!connected())
        throw DatabaseError(QStringLiteral("Operation is not allowed when the connection is closed"));
    if (m_inTransaction)
        throw DatabaseError(QStringLiteral("A transaction is already active on this connection"));
    reopenIfRefusedReadOnly();
    QSqlDatabase db = database();
    if (!db.transaction())
        throw driverError(db.lastError());
    m_inTransaction = true;
    for (DataSet *ds : std::as_const(m_dataSets)) {
        ds->m_readInTransaction = false;
        ds->holdAtBegin();
    }
}

void Connection::commitTrans()
{
    if (!m_inTransaction)
        throw DatabaseError(QStringLiteral("No transaction is active"));
    QSqlDatabase db = database();
    // A commit that fails leaves the transaction open for the caller's roll back.
    if (!db.commit())
        throw writeRefused(db.lastError());
    m_inTransaction = false;
    for (DataSet *ds : std::as_const(m_dataSets))
        ds->m_heldAtBegin = {};
}

void Connection::rollbackTrans()
{
    if (!m_inTransaction)
        throw DatabaseError(QStringLiteral("No transaction is active"));
    const std::optional<DatabaseError> rollbackError = rollBack(database());
    m_inTransaction = false;
    // Every dataset that read or wrote inside the transaction is read again, also one that a
    // failure there left closed, and even when one fails; one that cannot be read (a disk that
    // fails) gets back what it held when the transaction began, which is what the roll back
    // leaves stored: a list never goes blank, and its next reload reads again.
    // The others hold what they held before it began, which was stored: reading them again would
    // only wait once more on a locked database.
    std::optional<DatabaseError> reopenError;
    for (DataSet *ds : std::as_const(m_dataSets)) {
        if (ds->m_readInTransaction) {
            ds->close();
            try {
                ds->open();
            } catch (const DatabaseError &e) {
                ds->restoreHeld();
                if (!reopenError)
                    reopenError = e;
            }
        }
        ds->m_heldAtBegin = {};
    }
    if (rollbackError)
        throw *rollbackError;
    if (reopenError)
        throw *reopenError;
}

void Connection::abandonTrans() noexcept
{
    if (!m_inTransaction)
        return;
    try {
        rollbackTrans();
    } catch (...) {
    }
}

bool Connection::connected() const
{
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

int Connection::dataSetCount() const { return int(m_dataSets.size()); }
DataSet *Connection::dataSet(int index) const { return m_dataSets.value(index); }
QSqlDatabase Connection::database() const { return QSqlDatabase::database(m_name, false); }

QStringList Connection::primaryKey(const QString &table)
{
    const QString key = table.toLower();
    auto it = m_primaryKeys.constFind(key);
    if (it != m_primaryKeys.constEnd())
        return *it;
    QStringList columns;
    const QSqlIndex index = database().primaryIndex(table);
    for (int i = 0; i < index.count(); ++i)
        columns << cleanName(index.fieldName(i));
    m_primaryKeys.insert(key, columns);
    return columns;
}

void Connection::attach(DataSet *ds) { m_dataSets.append(ds); }
void Connection::detach(DataSet *ds) { m_dataSets.removeAll(ds); }

// ---------------------------------------------------------------------------------------------
// DataSet

DataSet::DataSet(QObject *parent) : QObject(parent) {}

DataSet::~DataSet()
{
    if (m_connection)
        m_connection->detach(this);
}

void DataSet::setConnection(Connection *c)
{
    if (c == m_connection)
        return;
    close();
    if (m_connection)
        m_connection->detach(this);
    m_connection = c;
    if (c)
        c->attach(this);
}

void DataSet::open()
{
    if (active())
        return;
    if (!m_connection)
        throw DatabaseError(QStringLiteral("Dataset has no connection"));
    // Opening a dataset on a closed connection opens the connection, as ADO does.
    m_connection->open();

    QSqlQuery q(m_connection->database());
    q.setForwardOnly(true);
    if (!q.prepare(selectStatement()))
        throw driverError(q.lastError());
    for (const auto &bound : boundValues())
        q.addBindValue(bound.second);
    if (!q.exec())
        throw driverError(q.lastError());

    const QSqlRecord rec = q.record();
    QStringList fields;
    QVector<QMetaType> types;
    for (int i = 0; i < rec.count(); ++i) {
        fields << cleanName(rec.fieldName(i));
        types << rec.field(i).metaType();
    }
    QVector<QVector<QVariant>> rows = fetchAllRows(q, rec);

    m_fields = fields;
    m_types = types;
    m_rows = std::move(rows);
    m_current = m_rows.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
    m_buffer.clear();
    m_assigned.clear();
    m_state = DataSetState::Browse;
    m_readInTransaction = m_connection->inTransaction();
    emit dataChanged();
    emit currentRowChanged(m_current);
}

void DataSet::close()
{
    if (!active())
        return;
    m_state = DataSetState::Inactive;
    m_fields.clear();
    m_types.clear();
    m_rows.clear();
    m_buffer.clear();
    m_assigned.clear();
    m_current = -1;
    m_bof = m_eof = true;
    emit dataChanged();
    emit currentRowChanged(-1);
}

void DataSet::holdAtBegin()
{
    m_heldAtBegin = active() ? Held{true, m_fields, m_types, m_rows, m_current, m_bof, m_eof} : Held{};
}

void DataSet::restoreHeld()
{
    Held held = std::exchange(m_heldAtBegin, {});
    if (!held.active)
        return;
    m_fields = std::move(held.fields);
    m_types = std::move(held.types);
    m_rows = std::move(held.rows);
    m_current = held.current;
    m_bof = held.bof;
    m_eof = held.eof;
    m_buffer.clear();
    m_assigned.clear();
    m_state = DataSetState::Browse;
    emit dataChanged();
    emit currentRowChanged(m_current);
}

void DataSet::requireActive(const char *what) const
{
    if (!active())
        throw DatabaseError(QStringLiteral("%1: cannot perform this operation on a closed dataset")
                                .arg(QLatin1StringView(what)));
}

void DataSet::requireBrowse()
{
    if (m_state == DataSetState::Insert || m_state == DataSetState::Edit)
        post();
}

void DataSet::moveTo(int row)
{
    const bool moved = row != m_current;
    m_current = row;
    if (moved)
        emit currentRowChanged(m_current);
}

void DataSet::first()
{
    requireActive("first");
    requireBrowse();
    m_bof = true;
    m_eof = m_rows.isEmpty();
    moveTo(m_rows.isEmpty() ? -1 : 0);
}

void DataSet::next()
{
    requireActive("next");
    requireBrowse();
    if (m_rows.isEmpty()) {
        m_eof = true;
        return;
    }
    if (m_current + 1 < m_rows.size()) {
        m_bof = false;
        moveTo(m_current + 1);
    } else {
        m_eof = true;
    }
}

void DataSet::prior()
{
    requireActive("prior");
    requireBrowse();
    if (m_rows.isEmpty()) {
        m_bof = true;
        return;
    }
    if (m_current > 0) {
        m_eof = false;
        moveTo(m_current - 1);
    } else {
        m_bof = true;
    }
}

void DataSet::last()
{
    requireActive("last");
    requireBrowse();
    m_eof = true;
    m_bof = m_rows.isEmpty();
    moveTo(int(m_rows.size()) - 1);
}

bool DataSet::eof() const { return !active() || m_eof; }
bool DataSet::bof() const { return !active() || m_bof; }
int DataSet::recordCount() const { return active() ? int(m_rows.size()) : 0; }
bool DataSet::isEmpty() const { return m_rows.isEmpty(); }
int DataSet::recNo() const { return m_current; }

void DataSet::setRecNo(int row)
{
    requireActive("setRecNo");
    if (m_rows.isEmpty())
        return;
    row = std::clamp(row, 0, int(m_rows.size()) - 1);
    if (row == m_current)
        return;
    requireBrowse();
    m_bof = m_eof = false;
    moveTo(row);
}

QStringList DataSet::fieldNames() const { return m_fields; }

bool DataSet::hasField(const QString &name) const
{
    return m_fields.contains(name, Qt::CaseInsensitive);
}

int DataSet::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    throw DatabaseError(QStringLiteral("Field '%1' not found").arg(name));
}

bool DataSet::isNumber(int column) const { return isIntegerType(m_types.value(column)); }

QVariant DataSet::fieldValue(const QString &name) const
{
    const int c = fieldIndex(name);
    if (m_state == DataSetState::Insert || m_state == DataSetState::Edit)
        return m_buffer.value(c);
    if (m_current < 0)
        return {};
    return m_rows[m_current][c];
}

QString DataSet::fieldText(const QString &name) const
{
    const QVariant v = fieldValue(name);
    return v.isNull() ? QString() : v.toString();
}

QVariant DataSet::value(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_fields.size())
        return {};
    if (row == m_current && m_state == DataSetState::Edit)
        return m_buffer.value(column);
    return m_rows[row][column];
}

bool DataSet::locate(const QString &field, const QVariant &value, LocateOptions options)
{
    requireActive("locate");
    requireBrowse();
    const int c = fieldIndex(field);
    const Qt::CaseSensitivity cs = (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString wanted = value.toString();
    for (int r = 0; r < m_rows.size(); ++r) {
        const QVariant &v = m_rows[r][c];
        bool match;
        if (v.isNull() || value.isNull())
            match = v.isNull() && value.isNull();
        else
            match = v.toString().compare(wanted, cs) == 0;
        if (match) {
            m_bof = m_eof = false;
            moveTo(r);
            return true;
        }
    }
    return false;
}

void DataSet::append()
{
    requireActive("append");
    requireBrowse();
    m_buffer = QVector<QVariant>(m_fields.size());
    m_assigned = QVector<bool>(m_fields.size(), false);
    m_state = DataSetState::Insert;
}

void DataSet::edit()
{
    requireActive("edit");
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return;
    if (m_current < 0)
        throw DatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    m_buffer = m_rows[m_current];
    m_assigned = QVector<bool>(m_fields.size(), false);
    m_state = DataSetState::Edit;
}

void DataSet::setFieldText(const QString &name, const QString &text)
{
    const int c = fieldIndex(name);
    if (m_state != DataSetState::Insert && m_state != DataSetState::Edit)
        throw DatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    m_buffer[c] = emptyIfNull(text);
    m_assigned[c] = true;
}

QVariant DataSet::converted(int column) const
{
    const QVariant &v = m_buffer[column];
    if (!m_assigned[column] || v.isNull() || !isNumber(column))
        return v;
    const std::optional<qint32> number = convertInteger(v.toString());
    if (!number)
        throw DatabaseError(QStringLiteral("'%1' is not a valid integer value for the field '%2'")
                                .arg(v.toString(), m_fields[column]));
    return QVariant::fromValue(qlonglong(*number));
}

QStringList DataSet::keyColumns()
{
    QStringList key;
    const QStringList pk = m_connection ? m_connection->primaryKey(baseTable()) : QStringList();
    for (const QString &column : pk)
        if (hasField(column))
            key << column;
    // Without a usable primary key the whole stored row identifies it.
    if (key.isEmpty() || key.size() != pk.size())
        key = m_fields;
    return key;
}

void DataSet::execWrite(const QString &sql, const QVariantList &values, bool mustTouchRow)
{
    if (!m_connection || !m_connection->connected())
        throw DatabaseError(QStringLiteral("Connection is closed"));
    m_connection->reopenIfRefusedReadOnly();
    QSqlQuery q(m_connection->database());
    if (!q.prepare(sql))
        throw m_connection->writeRefused(q.lastError());
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw m_connection->writeRefused(q.lastError());
    if (mustTouchRow && q.numRowsAffected() == 0)
        throw DatabaseError(QStringLiteral("Row cannot be located for updating. "
                                           "Some values may have been changed since it was last read."),
                            DatabaseError::RowChanged);
    if (m_connection->inTransaction())
        m_readInTransaction = true;
}

void DataSet::writeInsert()
{
    QVector<QVariant> row(m_fields.size());
    QStringList columns, marks;
    QVariantList values;
    for (int c = 0; c < m_fields.size(); ++c) {
        row[c] = converted(c); // every conversion before anything is written
        if (!m_assigned[c])
            continue;
        columns << quoted(m_fields[c]);
        marks << QStringLiteral("?");
        values << row[c];
    }
    const QString table = baseTable();
    if (table.isEmpty())
        throw DatabaseError(QStringLiteral("The statement names no table to write to"));
    const QString sql = columns.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u", "), marks.join(u", "));
    execWrite(sql, values, false);
    m_rows.append(row);
    m_bof = m_eof = false;
    m_current = int(m_rows.size()) - 1;
}

void DataSet::writeUpdate()
{
    QVector<QVariant> row = m_rows[m_current];
    const QVector<QVariant> stored = row;
    QVector<bool> changed(m_fields.size(), false);
    for (int c = 0; c < m_fields.size(); ++c) {
        if (!m_assigned[c])
            continue;
        const QVariant v = converted(c);
        if (!sameValue(v, stored[c])) {
            changed[c] = true;
            row[c] = v;
        }
    }
    const QString table = baseTable();
    if (table.isEmpty())
        throw DatabaseError(QStringLiteral("The statement names no table to write to"));

    // Keyed on the stored key and the stored values of the changed columns, so that a row that
    // another program changed or removed meanwhile is not overwritten. A key without a value
    // names no row: the whole stored row does.
    QStringList key = keyColumns();
    for (const QString &column : std::as_const(key))
        if (stored[fieldIndex(column)].isNull()) {
            key = m_fields;
            break;
        }
    QStringList sets, where;
    QVariantList values;
    for (int c = 0; c < m_fields.size(); ++c)
        if (changed[c]) {
            sets << quoted(m_fields[c]) + QStringLiteral(" = ?");
            values << row[c];
        }
    if (sets.isEmpty()) // nothing to write; still make sure that the row is there
        sets << quoted(key.first()) + QStringLiteral(" = ") + quoted(key.first());
    for (int c = 0; c < m_fields.size(); ++c)
        if (changed[c] || key.contains(m_fields[c], Qt::CaseInsensitive))
            whereStored(m_fields[c], stored[c], where, values);
    execWrite(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(u", "), where.join(u" AND ")),
              values, true);
    m_rows[m_current] = row;
}

void DataSet::post()
{
    requireActive("post");
    if (m_state == DataSetState::Insert)
        writeInsert();
    else if (m_state == DataSetState::Edit)
        writeUpdate();
    else
        return;
    m_state = DataSetState::Browse;
    m_buffer.clear();
    m_assigned.clear();
    emit dataChanged();
    emit currentRowChanged(m_current);
}

void DataSet::cancel()
{
    if (m_state != DataSetState::Insert && m_state != DataSetState::Edit)
        return;
    const bool wasEdit = m_state == DataSetState::Edit;
    m_state = DataSetState::Browse;
    m_buffer.clear();
    m_assigned.clear();
    if (wasEdit)
        emit dataChanged();
}

void DataSet::remove()
{
    requireActive("delete");
    if (m_state == DataSetState::Insert || m_state == DataSetState::Edit)
        cancel();
    if (m_current < 0)
        throw DatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    const QString table = baseTable();
    if (table.isEmpty())
        throw DatabaseError(QStringLiteral("The statement names no table to delete from"));
    // Keyed on every stored value: a row that another program changed meanwhile is not removed.
    const QVector<QVariant> &stored = m_rows[m_current];
    QStringList where;
    QVariantList values;
    for (int c = 0; c < m_fields.size(); ++c)
        whereStored(m_fields[c], stored[c], where, values);
    execWrite(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where.join(u" AND ")), values, true);
    m_rows.removeAt(m_current);
    const int row = std::min(m_current, int(m_rows.size()) - 1);
    m_current = -2; // make the move below always signal
    m_eof = m_rows.isEmpty();
    m_bof = m_rows.isEmpty();
    emit dataChanged();
    moveTo(row);
}

// ---------------------------------------------------------------------------------------------
// Table and Query

QString Table::selectStatement() const { return QStringLiteral("select * from ") + m_table; }

void Query::setSql(const QStringList &lines)
{
    close();
    m_lines = lines;
    parseParameters();
}

void Query::clearSql()
{
    close();
    m_lines.clear();
    parseParameters();
}

void Query::addSqlLine(const QString &line)
{
    close();
    m_lines.append(line);
    parseParameters();
}

QStringList Query::parameterNames() const
{
    QStringList names;
    for (const auto &p : m_params)
        names << p.first;
    return names;
}

void Query::setParameter(const QString &name, const QVariant &value)
{
    for (auto &p : m_params)
        if (p.first.compare(name, Qt::CaseInsensitive) == 0) {
            p.second = value.metaType() == QMetaType::fromType<QString>() ? QVariant(emptyIfNull(value.toString()))
                                                                           : value;
            return;
        }
    throw DatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
}

QVariant Query::parameter(const QString &name) const
{
    for (const auto &p : m_params)
        if (p.first.compare(name, Qt::CaseInsensitive) == 0)
            return p.second;
    return {};
}

QString Query::selectStatement() const { return m_prepared; }

QList<QPair<QString, QVariant>> Query::boundValues() const
{
    QList<QPair<QString, QVariant>> out;
    for (const QString &name : m_order)
        out.append({name, parameter(name)});
    return out;
}

QString Query::baseTable() const
{
    static const QRegularExpression re(QStringLiteral("\\bfrom\\s+(\"[^\"]+\"|\\[[^\\]]+\\]|[^\\s,;()]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(sqlText());
    return m.hasMatch() ? m.captured(1) : QString();
}

void Query::parseParameters()
{
    const QString text = sqlText();
    QList<QPair<QString, QVariant>> params;
    QStringList order;
    QString prepared;
    prepared.reserve(text.size());
    const qsizetype n = text.size();
    auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'"') { // quoted text is copied as it stands
            qsizetype j = i + 1;
            while (j < n && text[j] != c)
                ++j;
            j = std::min(j + 1, n);
            prepared += QStringView(text).mid(i, j - i);
            i = j;
        } else if (c == u':' && i + 1 < n && text[i + 1] == u':') {
            prepared += u':';
            i += 2;
        } else if (c == u':' && i + 1 < n && isNameChar(text[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(text[j]))
                ++j;
            const QString name = text.mid(i + 1, j - i - 1);
            bool known = false;
            for (const auto &p : params)
                known = known || p.first.compare(name, Qt::CaseInsensitive) == 0;
            if (!known)
                params.append({name, parameter(name)}); // a parameter that keeps its name keeps its value
            order << name;
            prepared += u'?';
            i = j;
        } else {
            prepared += c;
            ++i;
        }
    }
    m_params = params;
    m_order = order;
    m_prepared = prepared;
}

} // namespace lum
