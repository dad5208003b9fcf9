/*
 * Builds the borderless, maximised main menu from its designed form, styles its bevelled labels
 * and buttons, and connects each button to a handler. Depending on the button, the handler opens a
 * lesson or the about box as a modal window, minimises the program, or asks before ending it. The
 * design rectangles of the controls are kept in m_design, and each time the panel resizes the
 * event filter places them again, centred on an 800 by 578 area, while the background image fills
 * the panel. The same filter makes the maker label act as a link. Closing marks the window for
 * deletion, and the destructor clears MainForm if it still points here.
 */
#include "mainform.h"
#include "ui_mainform.h"

#include "about.h"
#include "application.h"
#include "label3d.h"
#include "maker.h"
#include "messagebox.h"
#include "pictures.h"
#include "shared.h"
#include "shellopen.h"
#include "szmain.h"
#include "ysmain.h"
#include "look.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

using lum::setTextColour;
using lum::songFont;

TMainForm *MainForm = nullptr;

namespace {
constexpr int designWidth = 800;
constexpr int designHeight = 578;

// Every styled label gets a song font of the given pixel size, a lowered bevel and no background
// fill, so the picture behind shows through it.
void style3D(TLabel3D *label, int px, const QColor &colour, bool italic = false, bool underline = false)
{
    label->setFont(songFont(px, true, italic, underline));
    setTextColour(label, colour);
    label->AssignBevel(bvLowered);
    label->setTransparent(true);
}
} // namespace

TMainForm::TMainForm(QWidget *parent) : QWidget(parent), ui(new Ui::TMainForm)
{
    // Registering the pictures before the form is set up lets the setup and the window icon below
    // find them; later calls add nothing.
    initPictures();
    ui->setupUi(this);
    Panel2 = ui->Panel2;
    Image1 = ui->Image1;
    XTLB = ui->XTLB;
    comlb = ui->comlb;
    Label3D2 = ui->Label3D2;
    Label3D3 = ui->Label3D3;
    Label3D4 = ui->Label3D4;
    Label3D5 = ui->Label3D5;
    Label3D6 = ui->Label3D6;
    szsb = ui->szsb;
    xssb = ui->xssb;
    xyysb = ui->xyysb;
    SSSB = ui->SSSB;
    ABOUTSB = ui->ABOUTSB;
    MINISB = ui->MINISB;
    QuitSb = ui->QuitSb;

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowState(Qt::WindowMaximized);
    setFont(songFont(12));
    setWindowTitle(QStringLiteral("Lumikids"));
    setWindowIcon(picture(QStringLiteral("icon")));

    style3D(XTLB, 32, Qt::red);
    style3D(comlb, 14, QColor(0, 128, 0), true, true);
    for (TLabel3D *step : {Label3D2, Label3D3, Label3D4})
        style3D(step, 21, Qt::blue);
    for (TLabel3D *arrow : {Label3D5, Label3D6})
        style3D(arrow, 56, Qt::black);
    comlb->setText(maker::name);
    // Mouse tracking delivers moves without a button held, which the event filter turns into the
    // hand cursor.
    comlb->setMouseTracking(true);
    comlb->installEventFilter(this);

    for (QToolButton *b : {szsb, xssb, xyysb, SSSB}) {
        b->setFont(songFont(19, true));
        setTextColour(b, Qt::black);
    }
    for (QToolButton *b : {ABOUTSB, MINISB, QuitSb}) {
        b->setFont(songFont(12, true));
        setTextColour(b, Qt::black);
    }

    connect(szsb, &QToolButton::clicked, this, &TMainForm::szsbClick);
    connect(xssb, &QToolButton::clicked, this, &TMainForm::xssbClick);
    connect(xyysb, &QToolButton::clicked, this, &TMainForm::xyysbClick);
    connect(SSSB, &QToolButton::clicked, this, &TMainForm::SSSBClick);
    connect(ABOUTSB, &QToolButton::clicked, this, &TMainForm::ABOUTSBClick);
    connect(MINISB, &QToolButton::clicked, this, &TMainForm::MINISBClick);
    connect(QuitSb, &QToolButton::clicked, this, &TMainForm::QuitSbClick);

    // Panel2 fills the whole window with no margin, and Image1 is lowered so that it stays behind
    // every other control.
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(Panel2);
    Image1->lower();
    // The rectangles are taken from the designed form before any resize, and only from direct
    // children other than the background image.
    for (QWidget *w : Panel2->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w != Image1)
            m_design.append({w, w->geometry()});
    // The filter is installed only after m_design is filled, so placeControls never runs on an
    // empty list.
    Panel2->installEventFilter(this);
}

TMainForm::~TMainForm()
{
    FormDestroy();
    delete ui;
}

// The global qualifier calls the free function, not this member.
bool TMainForm::CheckIntegerEdit(QLineEdit *edit) { return ::CheckIntegerEdit(edit); }

// The lesson windows are created parentless (owned by the application) and shown modally;
// each frees itself on close and clears its own global.
void TMainForm::szsbClick()
{
    szmainForm = new TszmainForm;
    szmainForm->exec();
}

void TMainForm::xssbClick()
{
    // The poem lesson opens here: xsmainForm = new TxsmainForm(); xsmainForm->exec();
}

void TMainForm::xyysbClick()
{
    // The English lesson opens here: XYYMAINForm = new TXYYMAINForm(); XYYMAINForm->exec();
}

void TMainForm::SSSBClick()
{
    YSMAINForm = new TYSMAINForm();
    YSMAINForm->exec();
}

void TMainForm::ABOUTSBClick()
{
    AboutForm = new TAboutForm();
    AboutForm->exec();
}

void TMainForm::QuitSbClick()
{
    const int answer = lum::messageBox(this, QStringLiteral("欢迎使用本系统，确定要退出吗?"),
                                       QStringLiteral("系统信息"),
                                       lum::MB_YESNO | lum::MB_ICONQUESTION);
    // Only a yes answer ends the program; any other answer leaves the menu open.
    if (answer == lum::IDYES) {
        lum::minimizeApplication();
        lum::requestTermination();
    }
}

void TMainForm::MINISBClick() { lum::minimizeApplication(); }

void TMainForm::comlbClick() { lum::shellOpen(maker::website); }

void TMainForm::comlbMouseMove() { comlb->setCursor(Qt::PointingHandCursor); }

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Panel2 && event->type() == QEvent::Resize) {
        placeControls();
    } else if (watched == comlb) {
        if (event->type() == QEvent::MouseMove) {
            comlbMouseMove();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *me = static_cast<QMouseEvent *>(event);
            // A click counts only when the left button is released inside the label, so pressing
            // on it and releasing elsewhere opens nothing.
            if (me->button() == Qt::LeftButton && comlb->rect().contains(me->position().toPoint()))
                comlbClick();
        }
    }
    // Nothing is swallowed here: the watched objects still receive every event.
    return QWidget::eventFilter(watched, event);
}

void TMainForm::placeControls()
{
    Image1->setGeometry(Panel2->rect());
    // For a panel of 1280 by 925 the offset is (240, 173), from (1280-800)/2 and (925-578)/2. A
    // panel smaller than the design clamps to 0, so the controls keep their design positions from
    // the top left.
    const QPoint offset(qMax(0, (Panel2->width() - designWidth) / 2), qMax(0, (Panel2->height() - designHeight) / 2));
    for (const auto &[w, r] : m_design)
        w->setGeometry(r.translated(offset));
}

void TMainForm::changeEvent(QEvent *event)
{
    // The menu has no caption bar to maximise it again: whenever it comes back from the taskbar,
    // it comes back maximised.
    if (event->type() == QEvent::WindowStateChange && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        setWindowState(windowState() | Qt::WindowMaximized);
    QWidget::changeEvent(event);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

// Setting the attribute while the window is closing makes Qt delete it once the close is accepted,
// and the destructor then runs FormDestroy.
void TMainForm::FormClose() { setAttribute(Qt::WA_DeleteOnClose); }

void TMainForm::FormDestroy()
{
    // The global is cleared only when it still points to this window.
    if (MainForm == this)
        MainForm = nullptr;
}
