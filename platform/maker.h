#pragma once
#include <QString>

// The maker shown by the link labels, and the one website address that they open.
namespace maker {
inline const QString name = QStringLiteral("Lumikids");
inline const QString website = QStringLiteral("https://www.lumikids.example");
} // namespace maker
