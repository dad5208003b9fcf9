#include "datasource.h"
#include "cp936.h"
#include "registry.h"

using lum::TRegistry;

namespace {
const QString driver = QStringLiteral("SQLite3");
// The Access driver's name for the file, and the SQLite driver's.
const QString pathValues[] = {QStringLiteral("DBQ"), QStringLiteral("Database")};
} // namespace

DataFilePath checkDataFilePath(const QString &path)
{
    if (lum::cp936Right(path, 9) != "tavlo.mdb")
        return DataFilePath::NotDataFile;
    for (const QString &name : pathValues)
        switch (TRegistry::FitOf(name, path)) {
        case TRegistry::ControlCharacter:
            return DataFilePath::ControlCharacter;
        case TRegistry::TooLong:
            return DataFilePath::TooLong;
        case TRegistry::Fits:
            break;
        }
    return DataFilePath::Accepted;
}

bool writeDataSource(const QString &path)
{
    TRegistry reg(lum::HKEY_LOCAL_MACHINE);
    if (!reg.OpenKey(QStringLiteral("Software\\ODBC\\ODBC.INI\\ODBC Data Sources")))
        return false;
    reg.WriteString(QStringLiteral("Lumoradsn"), driver);
    reg.CloseKey();

    if (!reg.OpenKey(QStringLiteral("Software\\ODBC\\ODBC.INI\\Lumoradsn")))
        return false;
    for (const QString &name : pathValues)
        reg.WriteString(name, path);
    // Without it the driver makes an empty database where the file is missing.
    reg.WriteInteger(QStringLiteral("NoCreat"), 1);
    // How long a statement waits on a database that another program holds locked, in
    // milliseconds. The driver waits this long twice for a statement (preparing it and running
    // it), so a locked database is reported after about 3 s instead of freezing the program.
    reg.WriteInteger(QStringLiteral("Timeout"), 1500);
    reg.WriteString(QStringLiteral("Description"), QStringLiteral("我的新数据源"));
    reg.WriteString(QStringLiteral("Driver"), driver);
    reg.WriteInteger(QStringLiteral("DriverId"), 25);
    reg.WriteString(QStringLiteral("FIL"), QStringLiteral("Lumoradsn;"));
    reg.WriteInteger(QStringLiteral("SafeTransaction"), 0);
    reg.WriteString(QStringLiteral("UID"), QString());
    const QByteArray no(1, '\0');
    reg.WriteBinaryData(QStringLiteral("Exclusive"), no);
    reg.WriteBinaryData(QStringLiteral("ReadOnly"), no);
    // The Jet engine's values. unixODBC has no keys below a data source: a section of their own
    // would be listed as a second data source without a driver, so they go into this one, and
    // the section that such a key made before is removed.
    reg.WriteString(QStringLiteral("ImplicitCommitSync"), QStringLiteral("Yes"));
    reg.WriteInteger(QStringLiteral("MaxBufferSize"), 512);
    reg.WriteInteger(QStringLiteral("PageTimeout"), 10);
    reg.WriteInteger(QStringLiteral("Threads"), 3);
    reg.WriteString(QStringLiteral("UserCommitSync"), QStringLiteral("Yes"));
    reg.CloseKey();

    return reg.DeleteKey(QStringLiteral("Software\\ODBC\\ODBC.INI\\Lumoradsn\\Engines\\Jet"));
}
