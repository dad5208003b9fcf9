#include "about.h"
#include "application.h"

#include "flatbutton.h"
#include "linklabel.h"
#include "maker.h"
#include "pictures.h"
#include "shellopen.h"
#include "look.h"

#include <QKeyEvent>

TAboutForm *AboutForm = nullptr;


TAboutForm::TAboutForm()
{
    initPictures();
    setupUi(this);
    lum::applyPixelSizes(this);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    keepOnScreen();
    setFixedSize(313, 323);
    // Its design position on the screen, asked for explicitly so that the window manager keeps it.
    move(244, 138);

    Label3->setText(maker::website);
    lum::makeLink(Label3, [this] { Label3MouseMove(); }, [this] { Label3Click(); });
    Image2->setScaledContents(false);
    Image2->setPixmap(picture(QStringLiteral("icon")).pixmap(32, 32));

    // The face is the system's button colour; no colour (clNone) while pressed, nor for the border,
    // highlight and shadow.
    NextSb->setColor(palette().color(QPalette::Button));
    NextSb->setColorDown(QColor());
    NextSb->setColorBorder(QColor());
    NextSb->setColorHighLight(QColor());
    NextSb->setColorShadow(QColor());
    lum::connectClicks(this, {
        {NextSb, &TAboutForm::NextSbClick},
    });

    // Key preview: the window sees every key before the control that has the focus.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

void TAboutForm::NextSbClick() { close(); }

void TAboutForm::Label3Click() { lum::shellOpen(maker::website); }

void TAboutForm::Label3MouseMove() { Label3->setCursor(Qt::PointingHandCursor); }

bool TAboutForm::FormKeyPress(const QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape && event->text() != QChar(27))
        return false;
    close();
    return true;
}

bool TAboutForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && FormKeyPress(static_cast<QKeyEvent *>(event)))
        return true;
    return ModalWindow::eventFilter(watched, event);
}

// Keys that no control took: Esc closes (FormKeyPress); Enter presses nothing, unlike a QDialog's.
void TAboutForm::keyPressEvent(QKeyEvent *event)
{
    if (!FormKeyPress(event))
        QWidget::keyPressEvent(event);
}

