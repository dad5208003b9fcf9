#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace lum {

// What an open-file dialog is asked to show.
struct OpenFileRequest {
    QString caption;          // empty: the platform's own
    QString folder;           // shown first; empty: the current folder
    QString fileName;         // offered in the name box: a bare name, or a full path
    QString filter;           // "text|patterns|text|patterns...", patterns separated by ';'
    QString defaultExtension; // added to a typed name without one ("mdb", "*.mdb" or ".mdb")
};

// A modal open-file dialog owned by `owner`. A typed name is returned even when no such file
// exists. Returns the chosen file's full path, or a null string when cancelled.
QString getOpenFileName(QWidget *owner, const OpenFileRequest &request);

// Tests choose files in place of a user; an empty handler puts the real dialog back.
using OpenFileHandler = std::function<QString(QWidget *owner, const OpenFileRequest &request)>;
void setOpenFileHandler(OpenFileHandler handler);

} // namespace lum
