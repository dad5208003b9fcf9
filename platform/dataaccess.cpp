#include "dataaccess.h"

// Placeholder bodies until the data layer lands; every operation fails.
namespace lum {
namespace {
[[noreturn]] void notYet() { throw DatabaseError(QStringLiteral("data access is not built yet")); }
} // namespace

DatabaseError::DatabaseError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}

Connection::Connection(QObject *parent) : QObject(parent) {}
Connection::~Connection() = default;
void Connection::setConnectionString(const QString &text) { m_connectionString = text; }
QString Connection::connectionString() const { return m_connectionString; }
void Connection::setLoginPrompt(bool on) { m_loginPrompt = on; }
bool Connection::loginPrompt() const { return m_loginPrompt; }
void Connection::setProvider(const QString &p) { m_provider = p; }
QString Connection::provider() const { return m_provider; }
void Connection::open() { notYet(); }
void Connection::close() {}
bool Connection::connected() const { return false; }
int Connection::dataSetCount() const { return int(m_dataSets.size()); }
DataSet *Connection::dataSet(int index) const { return m_dataSets.value(index); }
QSqlDatabase Connection::database() const { return {}; }
void Connection::attach(DataSet *ds) { m_dataSets.append(ds); }
void Connection::detach(DataSet *ds) { m_dataSets.removeAll(ds); }

DataSet::DataSet(QObject *parent) : QObject(parent) {}
DataSet::~DataSet() { if (m_connection) m_connection->detach(this); }
void DataSet::setConnection(Connection *c) { m_connection = c; if (c) c->attach(this); }
void DataSet::open() { notYet(); }
void DataSet::close() {}
void DataSet::setActive(bool on) { if (on) open(); else close(); }
void DataSet::first() {}
void DataSet::next() {}
void DataSet::prior() {}
void DataSet::last() {}
bool DataSet::eof() const { return true; }
bool DataSet::bof() const { return true; }
int DataSet::recordCount() const { return 0; }
bool DataSet::isEmpty() const { return true; }
int DataSet::recNo() const { return -1; }
void DataSet::setRecNo(int) {}
QStringList DataSet::fieldNames() const { return {}; }
bool DataSet::hasField(const QString &) const { return false; }
QString DataSet::fieldText(const QString &) const { notYet(); }
QVariant DataSet::fieldValue(const QString &) const { notYet(); }
QVariant DataSet::value(int, int) const { return {}; }
bool DataSet::locate(const QString &, const QVariant &, LocateOptions) { return false; }
void DataSet::append() { notYet(); }
void DataSet::edit() { notYet(); }
void DataSet::setFieldText(const QString &, const QString &) { notYet(); }
void DataSet::post() { notYet(); }
void DataSet::cancel() {}
void DataSet::remove() { notYet(); }
void DataSet::requireActive(const char *) const {}
int DataSet::fieldIndex(const QString &) const { notYet(); }
void DataSet::writeInsert() {}
void DataSet::writeUpdate() {}

QString Table::selectStatement() const { return QStringLiteral("select * from ") + m_table; }

void Query::setSql(const QStringList &lines) { m_lines = lines; }
void Query::clearSql() { m_lines.clear(); }
void Query::addSqlLine(const QString &line) { m_lines.append(line); }
QStringList Query::parameterNames() const { return {}; }
void Query::setParameter(const QString &, const QVariant &) { notYet(); }
QVariant Query::parameter(const QString &) const { return {}; }
QString Query::selectStatement() const { return sqlText(); }
QList<QPair<QString, QVariant>> Query::boundValues() const { return {}; }
QString Query::baseTable() const { return {}; }
void Query::parseParameters() {}

} // namespace lum
