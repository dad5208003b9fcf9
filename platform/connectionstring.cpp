/*
 * Reads "key=value;…" text in one left-to-right pass. Keys are trimmed and lowercased. A bare
 * value runs to the next ";" and is trimmed. A value quoted with ' or " may contain ";", and a
 * doubled quote inside it stands for one quote. Known keys and their aliases fill ConnectionParts,
 * unknown keys are skipped, and malformed text throws DatabaseError.
 */
#include "connectionstring.h"
#include "databaseerror.h"

namespace lum {

ConnectionParts parseConnectionString(const QString &text)
{
    ConnectionParts parts;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // The key runs to the first single "="; a doubled "==" is a "=" in the key.
        QString key;
        while (i < n) {
            if (text[i] == u'=') {
                if (i + 1 < n && text[i + 1] == u'=') {
                    key += u'=';
                    i += 2;
                    continue;
                }
                break;
            }
            // A ";" with only spaces before it is skipped, so "; ;Dsn=x" still reads the key
            // "dsn".
            if (text[i] == u';' && key.trimmed().isEmpty()) {
                key.clear();
                ++i;
                continue;
            }
            key += text[i++];
        }
        key = key.trimmed().toLower();
        // The text ran out while a key was being read: trailing spaces or ";" are fine, but "Dsn"
        // without an "=" throws.
        if (i >= n) {
            if (!key.isEmpty())
                throw DatabaseError(QStringLiteral("Connection string: \"%1\" has no value").arg(key));
            break;
        }
        ++i; // the "="
        while (i < n && text[i].isSpace())
            ++i;
        QString value;
        if (i < n && (text[i] == u'"' || text[i] == u'\'')) {
            // For example, Pwd='a''b' gives the password a'b.
            const QChar q = text[i++];
            bool closed = false;
            while (i < n) {
                if (text[i] == q) {
                    if (i + 1 < n && text[i + 1] == q) {
                        value += q;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += text[i++];
            }
            if (!closed)
                throw DatabaseError(QStringLiteral("Connection string: the value of \"%1\" is not closed").arg(key));
            // Whatever follows the closing quote up to the ";" is dropped: "Pwd='ab'cd;" gives
            // "ab".
            while (i < n && text[i] != u';')
                ++i;
        } else {
            while (i < n && text[i] != u';')
                value += text[i++];
            // Only the ends are trimmed, so spaces inside a value stay.
            value = value.trimmed();
        }
        if (i < n)
            ++i; // the ";"

        // A later key overwrites an earlier one: "uid=a;user id=b" leaves the user as "b".
        if (key == u"provider")
            parts.provider = value;
        else if (key == u"password" || key == u"pwd")
            parts.password = value;
        else if (key == u"user id" || key == u"uid")
            parts.user = value;
        else if (key == u"data source" || key == u"dsn")
            parts.dataSource = value;
        else if (key == u"persist security info") {
            const QString v = value.toLower();
            // This key is only validated; its value is not kept.
            if (v != u"true" && v != u"false" && v != u"yes" && v != u"no")
                throw DatabaseError(QStringLiteral("Connection string: Persist Security Info must be true or false"));
        }
        // Other keys are the provider's extended properties, which ODBC data sources do not need.
    }
    return parts;
}

} // namespace lum
