#include "filedialog.h"

#include <QDir>
#include <QFileDialog>

namespace lum {
namespace {
OpenFileHandler handler;

QString showReal(QWidget *owner, const OpenFileRequest &r)
{
    QFileDialog dialog(owner, r.caption, r.folder, r.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Any name may be typed, as in an open dialog that does not insist on an existing file.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(r.defaultSuffix);
    if (!r.fileName.isEmpty())
        dialog.selectFile(r.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}
} // namespace

QString getOpenFileName(QWidget *owner, const OpenFileRequest &request)
{
    return handler ? handler(owner, request) : showReal(owner, request);
}

void setOpenFileHandler(OpenFileHandler h) { handler = std::move(h); }

} // namespace lum
