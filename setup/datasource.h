#pragma once
#include <QString>

// What the setup tool makes of a chosen path: it takes the file as the lesson database when the
// last 9 bytes of its path in code page 936 are "tavlo.mdb", letter case counting, and the ODBC
// settings can hold the path.
enum class DataFilePath { Accepted, NotDataFile, ControlCharacter, TooLong };
DataFilePath checkDataFilePath(const QString &path);

// Registers the system data source Lumoradsn for the lesson database at `path`, on the SQLite 3
// ODBC driver. False when a key could not be opened, or the section that an earlier registration
// made of the Jet engine's key not removed, with what was written before kept; throws
// lum::ERegistryException when a value could not be written.
bool writeDataSource(const QString &path);
