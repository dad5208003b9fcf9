/*
 * A dialog base that deletes itself when closed, registers the lesson pictures once, ignores
 * Escape and can be placed by its outer size. placeOuter records the wanted top-left and outer
 * size; after each show the program makes, the outer size minus the frame the window manager added
 * is applied on the next turn of the event loop.
 */
#include "lessondialog.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>

static void initResource() { Q_INIT_RESOURCE(lessons); }

void initLessonPictures()
{
    // The static is initialised on the first call only, so the resource is registered once however
    // many dialogs are built.
    static const bool done = (initResource(), true);
    (void)done;
}

LessonDialog::LessonDialog(QWidget *parent) : QDialog(parent)
{
    initLessonPictures();
    setAttribute(Qt::WA_DeleteOnClose);
}

void LessonDialog::useCloseBoxOnly()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void LessonDialog::placeOuter(const QPoint &topLeft, const QSize &outer)
{
    m_topLeft = topLeft;
    m_outer = outer;
    m_placed = true;
    move(topLeft);
    resize(outer);
}

void LessonDialog::applyPlacement()
{
    // The frame is known only once the window manager has framed the window.
    const QSize frame = frameGeometry().size() - geometry().size();
    // Example: an outer 479x467 with a frame 8 wide and 31 tall gives a client of 471x436; a null
    // difference means the window is not framed yet and the size is left alone.
    if (frame.isValid() && !frame.isNull()) {
        resize(m_outer - frame);
        move(m_topLeft);
    }
}

void LessonDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_placed && !event->spontaneous())
        QTimer::singleShot(0, this, [this] { applyPlacement(); });
}

void LessonDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape and Cancel are swallowed, so the keyboard cannot close the dialog.
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
