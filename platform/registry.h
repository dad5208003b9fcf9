#pragma once
#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace lum {

// A value that could not be written: "Failed to set data for '<value name>'".
class ERegistryException : public std::runtime_error {
public:
    explicit ERegistryException(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

enum Hkey : quint32 { HKEY_LOCAL_MACHINE = 0x80000002 };

// The registry, as far as it exists here: under HKEY_LOCAL_MACHINE, the key
// "Software\ODBC\ODBC.INI\X" is the section [X] of unixODBC's system odbc.ini (the one that
// `odbcinst -j` names; ODBCSYSINI moves it). Values are written through unixODBC's installer
// library, which keeps every other section and value of the file as it is. Texts are stored as
// UTF-8, numbers in decimal, binary data as two hex digits a byte.
class TRegistry {
public:
    explicit TRegistry(Hkey root);
    ~TRegistry();
    TRegistry(const TRegistry &) = delete;
    TRegistry &operator=(const TRegistry &) = delete;

    // Makes the key current, creating it (and odbc.ini) when missing. False when the key lies
    // outside the ODBC data sources or the file cannot be written.
    bool OpenKey(const QString &key);
    void CloseKey();
    // Removes the key's section with all its values; true also when there was none. False as
    // OpenKey is.
    bool DeleteKey(const QString &key);

    // Each throws ERegistryException when the value cannot be written.
    void WriteString(const QString &name, const QString &value);
    void WriteInteger(const QString &name, int value);
    void WriteBinaryData(const QString &name, const QByteArray &data);

    // Whether odbc.ini can hold the value as written, and if not why: unixODBC reads it line by
    // line, so a line break would start entries of its own and an overlong line is cut in two.
    enum Fit { Fits, ControlCharacter, TooLong };
    static Fit FitOf(const QString &name, const QString &value);
    static bool CanHold(const QString &name, const QString &value);

private:
    void write(const QString &name, const QString &value);

    QString m_section; // the current key's section; empty with no key open
};

} // namespace lum
