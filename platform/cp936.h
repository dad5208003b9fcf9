#pragma once
#include <QByteArray>
#include <QString>

namespace lum {

// Texts are measured as the system stores them: in code page 936.
QByteArray toCp936(const QString &text);
qsizetype cp936Length(const QString &text);
// The last `count` bytes of the text in code page 936 (all of it when shorter).
QByteArray cp936Right(const QString &text, qsizetype count);

} // namespace lum
