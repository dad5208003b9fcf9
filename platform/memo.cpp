/*
 * Pastes into the text field only clipboard data that lists at least one format.
 */
#include "memo.h"

#include <QMimeData>

namespace lum {

void Memo::insertFromMimeData(const QMimeData *source)
{
    if (source && !source->formats().isEmpty())
        QPlainTextEdit::insertFromMimeData(source);
}

} // namespace lum
