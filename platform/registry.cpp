#include "registry.h"

#include <cstdio>
#include <cerrno>
#include <fcntl.h>
#include <odbcinst.h>
#include <sys/stat.h>
#include <unistd.h>

// unixODBC's own answer to where the system odbc.ini lies, so that we and it never disagree
// (it reads ODBCSYSINI once per process). Not in its public header; the buffer must hold a
// whole file name, which it pads out.
extern "C" char *odbcinst_system_file_path(char *buffer);

namespace lum {
namespace {

const QString dataSourceKeys = QStringLiteral("Software\\ODBC\\ODBC.INI\\");

// unixODBC reads its ini files in lines of at most this many bytes.
constexpr qsizetype maxLine = 999;

QByteArray systemOdbcIni()
{
    char buffer[FILENAME_MAX + 1] = {};
    const char *folder = odbcinst_system_file_path(buffer);
    return QByteArray(folder) + "/odbc.ini";
}

// Creates the file when missing, readable by everyone, since every user's Lumora reads it.
bool canWriteFile(const QByteArray &path)
{
    int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        const bool ok = ::fchmod(fd, 0644) == 0;
        ::close(fd);
        return ok;
    }
    if (errno != EEXIST)
        return false;
    fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool hasControlCharacter(const QString &text)
{
    for (QChar c : text)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

// The section of a key under the ODBC data sources; empty for any other key.
QString sectionOf(const QString &key)
{
    if (!key.startsWith(dataSourceKeys, Qt::CaseInsensitive))
        return QString();
    const QString section = key.mid(dataSourceKeys.size());
    return hasControlCharacter(section) || section.contains(u']') ? QString() : section;
}

// Writes in system-DSN mode and puts the caller's mode back; a null name removes the section.
bool writeSystemValue(const QByteArray &section, const QByteArray &name, const QByteArray &value)
{
    UWORD mode = ODBC_BOTH_DSN;
    SQLGetConfigMode(&mode);
    SQLSetConfigMode(ODBC_SYSTEM_DSN);
    const bool ok = SQLWritePrivateProfileString(section.constData(), name.isNull() ? nullptr : name.constData(),
                                                 value.constData(), "ODBC.INI");
    SQLSetConfigMode(mode);
    return ok;
}

} // namespace

ERegistryException::ERegistryException(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

TRegistry::TRegistry(Hkey root) { Q_ASSERT(root == HKEY_LOCAL_MACHINE); }

TRegistry::~TRegistry() { CloseKey(); }

bool TRegistry::OpenKey(const QString &key)
{
    CloseKey();
    const QString section = sectionOf(key);
    if (section.isEmpty() || !canWriteFile(systemOdbcIni()))
        return false;
    m_section = section;
    return true;
}

void TRegistry::CloseKey() { m_section.clear(); }

bool TRegistry::DeleteKey(const QString &key)
{
    const QString section = sectionOf(key);
    return !section.isEmpty() && canWriteFile(systemOdbcIni())
           && writeSystemValue(section.toUtf8(), QByteArray(), QByteArray());
}

void TRegistry::WriteString(const QString &name, const QString &value) { write(name, value); }

void TRegistry::WriteInteger(const QString &name, int value) { write(name, QString::number(value)); }

void TRegistry::WriteBinaryData(const QString &name, const QByteArray &data)
{
    write(name, QString::fromLatin1(data.toHex().toUpper()));
}

TRegistry::Fit TRegistry::FitOf(const QString &name, const QString &value)
{
    if (hasControlCharacter(name) || hasControlCharacter(value))
        return ControlCharacter;
    return name.toUtf8().size() + 1 + value.toUtf8().size() <= maxLine ? Fits : TooLong;
}

bool TRegistry::CanHold(const QString &name, const QString &value)
{
    return !name.isEmpty() && FitOf(name, value) == Fits;
}

void TRegistry::write(const QString &name, const QString &value)
{
    if (m_section.isEmpty() || !CanHold(name, value)
        || !writeSystemValue(m_section.toUtf8(), name.toUtf8(), value.toUtf8()))
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
}

} // namespace lum
