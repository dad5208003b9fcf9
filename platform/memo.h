#pragma once
#include <QPlainTextEdit>

namespace lum {

// The multi-line text field of every window. Qt 6.4 dies on a paste (Ctrl+V, Shift+Insert, a
// middle click) of clipboard data without a single format, which is what an X clipboard that
// nobody owns hands over; such data holds nothing to insert, so it is passed by. (A drop of such
// data is refused before anything is inserted.)
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace lum
