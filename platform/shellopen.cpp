/*
 * Sends each address to the handler when one is set, otherwise to the desktop.
 */
#include "shellopen.h"
#include <QDesktopServices>
#include <QUrl>

namespace lum {
namespace {
std::function<void(const QString &)> handler;
}

void shellOpen(const QString &address)
{
    // fromUserInput also accepts bare host names.
    if (handler)
        handler(address);
    else
        QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

void setShellOpenHandler(std::function<void(const QString &)> h) { handler = std::move(h); }

} // namespace lum
