/*
 * A modal popup that plays one sound file three times and then closes itself. Timer1 starts
 * counting when the window is constructed and fires once, about 500 ms later. If the file is
 * missing, the popup shows NOLB and stays open until its background is clicked. Clicks on the four
 * watched child widgets are swallowed, so only a press and release on the window itself closes it.
 */
#include "sendsong.h"

#include "application.h"
#include "shared.h"
#include "sound.h"
#include "look.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QTimer>

Tsendsongform *sendsongform = nullptr;


Tsendsongform::Tsendsongform()
{
    setupUi(this);
    lum::applyPixelSizes(this);
    useCloseBoxOnly();
    // Only the window's own background closes it: the labels and the panel keep their clicks.
    for (QWidget *w : {static_cast<QWidget *>(FYLB), static_cast<QWidget *>(Panel1),
                       static_cast<QWidget *>(ZILB), static_cast<QWidget *>(NOLB)})
        w->installEventFilter(this);
    placeOuter(QPoint(80, 48), QSize(387, 400));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, lum::guarded([this] { Timer1Timer(); }));
    Timer1->start();
}

void Tsendsongform::showEvent(QShowEvent *event)
{
    ModalWindow::showEvent(event);
    FYLB->adjustSize();
}

void Tsendsongform::Timer1Timer()
{
    // Stopping the timer first makes this handler run only once.
    Timer1->stop();
    const QFileInfo file(SoundFile);
    // isFile() is false both for a missing path and for a directory.
    if (SoundFile.isEmpty() || !file.isFile()) {
        NOLB->setVisible(true);
        return;
    }
    lum::setScreenCursor(Qt::WaitCursor);
    lum::playSound(SoundFile);
    // Pauses of 3, 3 and 4 seconds follow the three plays, and the wait cursor stays up for the
    // whole sequence.
    WaitSeconds(3);
    lum::playSound(SoundFile);
    WaitSeconds(3);
    lum::playSound(SoundFile);
    WaitSeconds(4);
    lum::setScreenCursor(Qt::ArrowCursor);
    close();
}

void Tsendsongform::FormClick() { close(); }

void Tsendsongform::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    ModalWindow::mousePressEvent(event);
}

void Tsendsongform::mouseReleaseEvent(QMouseEvent *event)
{
    // It counts as a click only when the left button went down on the window and was released
    // inside its rectangle; releasing outside cancels it.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    ModalWindow::mouseReleaseEvent(event);
    if (click)
        FormClick();
}

bool Tsendsongform::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Returning true keeps these events from the watched child, so they never propagate up to
        // the window's own mouse handlers.
        event->accept();
        return true;
    default:
        return ModalWindow::eventFilter(watched, event);
    }
}
