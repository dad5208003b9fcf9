/*
 * Shows an open-file dialog built from an OpenFileRequest, or passes the request to a handler that
 * tests install instead.
 */
#include "filedialog.h"
#include <QFileDialog>

namespace lum {
namespace {
// It is empty until setOpenFileHandler sets one; while it is set, every request goes to it and no
// dialog is shown.
OpenFileHandler handler;

// "*.mdb|*.mdb" as Qt's "*.mdb (*.mdb)": each entry shows its text alone. A bare pattern ("*.wav")
// is its own text.
QStringList nameFilters(const QString &filter)
{
    QStringList out;
    QStringList parts = filter.split(u'|');
    // A bare pattern is doubled: "*.wav" becomes {"*.wav", "*.wav"}, so it shows as "*.wav
    // (*.wav)". An empty filter gives no entries.
    if (parts.size() == 1 && !filter.isEmpty())
        parts << filter;
    // The parts are taken in pairs, and a trailing text with no patterns is dropped. For example,
    // "Data|*.mdb;*.accdb" gives "Data (*.mdb *.accdb)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(u';', u' '));
    return out;
}

QString showReal(QWidget *owner, const OpenFileRequest &request)
{
    QFileDialog dialog(owner, request.caption, request.folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile accepts a typed name even when no such file exists.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    QString extension = request.defaultExtension;
    // "*.mdb" and ".mdb" both become "mdb".
    while (extension.startsWith(u'*') || extension.startsWith(u'.'))
        extension.remove(0, 1);
    dialog.setDefaultSuffix(extension);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}
} // namespace

QString getOpenFileName(QWidget *owner, const OpenFileRequest &request)
{
    return handler ? handler(owner, request) : showReal(owner, request);
}

void setOpenFileHandler(OpenFileHandler h) { handler = std::move(h); }

} // namespace lum
