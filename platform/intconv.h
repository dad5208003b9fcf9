#pragma once
#include <QString>
#include <optional>

namespace lum {

// The whole text as a 32-bit signed integer: leading blanks, one optional sign, then decimal
// digits or a hexadecimal number after "$", "x", "X", "0x" or "0X"; nothing may follow.
std::optional<qint32> convertInteger(const QString &text);

} // namespace lum
