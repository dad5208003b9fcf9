#pragma once
#include <QSqlRecord>
#include <QVariant>
#include <QVector>

class QSqlQuery;

namespace lum {

// Every row of an executed query of Qt's ODBC driver, read from its statement handle: the values
// Qt would give, in the columns' types, with each text read in a buffer as long as the text.
// Qt's own reading sizes its buffer from the width that the driver reports, 65,536 characters
// for a TEXT column of SQLite, and clears all of it for every cell. Throws DatabaseError.
QVector<QVector<QVariant>> fetchAllRows(const QSqlQuery &query, const QSqlRecord &columns);

// True for the types that Qt gives integer columns.
bool isIntegerType(const QMetaType &type);

} // namespace lum
