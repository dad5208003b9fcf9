#pragma once
#include <QString>

// Whether the setup tool takes the file as the lesson database: the last 9 bytes of its path in
// code page 936 are "tavlo.mdb", letter case counting, and the ODBC settings can hold the path.
bool isDataFileName(const QString &path);

// Registers the system data source Lumoradsn for the lesson database at `path`, on the SQLite 3
// ODBC driver. False when a key could not be opened, with what was written before it kept;
// throws lum::ERegistryException when a value could not be written.
bool writeDataSource(const QString &path);
