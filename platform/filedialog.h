#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace lum {

// What an open-file dialog is asked: its caption, the folder and file name it starts on, one name
// filter ("*.wav") and the suffix added to a typed name that has none.
struct OpenFileRequest {
    QString caption;
    QString folder;
    QString fileName;
    QString filter;
    QString defaultSuffix;
};

// Runs a modal open-file dialog owned by `owner`. A typed name is returned even when no such file
// exists. Returns the full path, or a null string when the user cancels.
QString getOpenFileName(QWidget *owner, const OpenFileRequest &request);

// Tests choose a file in place of a user; an empty handler puts the real dialog back.
using OpenFileHandler = std::function<QString(QWidget *owner, const OpenFileRequest &request)>;
void setOpenFileHandler(OpenFileHandler handler);

} // namespace lum
