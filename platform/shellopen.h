#pragma once
#include <QString>
#include <functional>

namespace lum {

// Opens an address with the desktop's default action (the browser for a web address).
// A failure is not reported.
void shellOpen(const QString &address);

// Tests record the addresses instead; an empty handler puts the desktop back.
void setShellOpenHandler(std::function<void(const QString &)> handler);

} // namespace lum
