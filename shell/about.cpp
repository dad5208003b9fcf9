#include "about.h"
#include "ui_about.h"

#include "flatbutton.h"
#include "maker.h"
#include "pictures.h"
#include "shellopen.h"
#include "look.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

using lum::setTextColour;
using lum::songFont;

TAboutForm *AboutForm = nullptr;


TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent), ui(new Ui::TAboutForm)
{
    initPictures();
    ui->setupUi(this);
    Panel1 = ui->Panel1;
    Label2 = ui->Label2;
    Bevel1 = ui->Bevel1;
    Image3 = ui->Image3;
    Label3 = ui->Label3;
    Image2 = ui->Image2;
    NextSb = ui->NextSb;

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(313, 323);
    // Its design position on the screen, asked for explicitly so that the window manager keeps it.
    move(244, 138);

    Panel1->setFont(songFont(12));
    setTextColour(Panel1, Qt::black);
    Label2->setFont(songFont(14, true));
    setTextColour(Label2, QColor(0, 128, 0));
    Label3->setText(maker::website);
    Label3->setFont(songFont(12, true, false, true));
    setTextColour(Label3, Qt::blue);
    Label3->setMouseTracking(true);
    Image2->setScaledContents(false);
    Image2->setPixmap(picture(QStringLiteral("icon")).pixmap(32, 32));

    NextSb->setColor(palette().color(QPalette::Button));
    NextSb->setColorFocused(Qt::yellow);
    NextSb->setColorDown(QColor());
    NextSb->setColorBorder(QColor());
    NextSb->setColorHighLight(QColor());
    NextSb->setColorShadow(QColor());
    connect(NextSb, &TFlatSpeedButton::clicked, this, &TAboutForm::NextSbClick);

    // Key preview: the window sees every key before the control that has the focus.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

TAboutForm::~TAboutForm()
{
    FormDestroy();
    delete ui;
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
    if (watched == Label3) {
        if (event->type() == QEvent::MouseMove) {
            Label3MouseMove();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *me = static_cast<QMouseEvent *>(event);
            if (me->button() == Qt::LeftButton && Label3->rect().contains(me->position().toPoint()))
                Label3Click();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Keys that no control took: Esc closes (FormKeyPress); Enter presses nothing, unlike a QDialog's.
void TAboutForm::keyPressEvent(QKeyEvent *event)
{
    if (!FormKeyPress(event))
        QWidget::keyPressEvent(event);
}

void TAboutForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    QDialog::closeEvent(event);
}

void TAboutForm::FormClose() { setAttribute(Qt::WA_DeleteOnClose); }

void TAboutForm::FormDestroy()
{
    if (AboutForm == this)
        AboutForm = nullptr;
}
