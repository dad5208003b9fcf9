#pragma once
#include <QString>

namespace lum {

// The parts of an ADO connection string that the ODBC provider uses.
struct ConnectionParts {
    QString provider;
    QString password;
    QString user;
    QString dataSource;
};

// Read as ADO reads it; throws DatabaseError where ADO would refuse the text.
ConnectionParts parseConnectionString(const QString &text);

} // namespace lum
