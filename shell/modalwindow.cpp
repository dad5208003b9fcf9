#include "modalwindow.h"
#include "application.h"
#include "look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>

ModalWindow::ModalWindow(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

ModalWindow::~ModalWindow()
{
    if (m_forget)
        m_forget();
}

void ModalWindow::useCloseBoxOnly()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    keepOnScreen();
}

void ModalWindow::useCaptionOnlyMaximised()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    keepOnScreen();
    lum::maximise(this);
}

void ModalWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (m_keepOnScreen && event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        // Not from inside the state change itself: the window manager is still busy with it.
        QTimer::singleShot(0, this, [this] {
            // A window manager that minimises a window with its whole group (openbox does) has
            // minimised the windows behind it too: they come back with it, beneath it.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w != this && w->isVisible() && (w->windowState() & Qt::WindowMinimized))
                    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            raise();
            activateWindow();
        });
}

void ModalWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        lum::reportingErrors([this] { FormShow(); });
}

void ModalWindow::placeOuter(const QPoint &topLeft, const QSize &outer)
{
    m_topLeft = topLeft;
    m_outer = outer;
    m_placed = true;
    move(topLeft);
    resize(outer);
}

void ModalWindow::applyPlacement()
{
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isValid() && !frame.isNull()) {
        m_framed = true;
        resize(m_outer - frame);
        move(m_topLeft);
    }
}

bool ModalWindow::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // The frame is known only once the window manager has framed the window, which it reports
    // with a move or the activation.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::WindowActivate:
        if (m_placed && !m_framed && isVisible())
            applyPlacement();
        break;
    default:
        break;
    }
    return handled;
}

void ModalWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
