/*
 * Runs the main menu, a frameless maximised window whose buttons open the lesson windows and the
 * about box, minimise the program or quit it. After setupUi, each child of Panel2 except Image1
 * has its geometry recorded once in m_design. An event filter on Panel2 then re-places those
 * children on every resize so that the 800×578 design block sits centred, while Image1 is
 * stretched to fill the panel. changeEvent puts the window back to maximised whenever it is
 * restored, and a closed window is marked for deletion, after which its destructor clears the
 * MainForm global.
 */
#include "mainform.h"

#include "about.h"
#include "application.h"
#include "label3d.h"
#include "linklabel.h"
#include "maker.h"
#include "messagebox.h"
#include "pictures.h"
#include "readingscreen.h"
#include "shared.h"
#include "shellopen.h"
#include "szmain.h"
#include "ysmain.h"
#include "look.h"
#include "modalwindow.h"

#include <QCloseEvent>
#include <QToolButton>
#include <QVBoxLayout>

TMainForm *MainForm = nullptr;

namespace {
constexpr int designWidth = 800;
constexpr int designHeight = 578;
} // namespace

TMainForm::TMainForm(QWidget *parent) : QWidget(parent)
{
    initPictures();
    setupUi(this);
    lum::applyPixelSizes(this);

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    lum::maximise(this);
    // The program's sign, as its desktop entry shows it, on every window: the others have no owner.
    QApplication::setWindowIcon(picture(QStringLiteral("icon")));
    comlb->setText(maker::name);
    lum::makeLink(comlb, [this] { comlbMouseMove(); }, [this] { comlbClick(); });

    lum::connectClicks(this, {
        {szsb, &TMainForm::szsbClick},
        {xssb, &TMainForm::xssbClick},
        {xyysb, &TMainForm::xyysbClick},
        {SSSB, &TMainForm::SSSBClick},
        {ABOUTSB, &TMainForm::ABOUTSBClick},
        {MINISB, &TMainForm::MINISBClick},
        {QuitSb, &TMainForm::QuitSbClick},
    });

    // With no margins, Panel2 fills the whole window, so Panel2 is resized whenever the window is.
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(Panel2);
    // Image1 is the backdrop: lowered beneath its siblings, left out of m_design and stretched by
    // placeControls instead.
    Image1->lower();
    // The rects recorded here are the setupUi positions, so this runs before the event filter is
    // installed and before any resize can move a control.
    for (QWidget *w : Panel2->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w != Image1)
            m_design.append({w, w->geometry()});
    Panel2->installEventFilter(this);
}

TMainForm::~TMainForm() { FormDestroy(); }

// Forwards to the free function of the same name.
bool TMainForm::CheckIntegerEdit(QLineEdit *edit) { return ::CheckIntegerEdit(edit); }

// The lesson windows are created parentless (owned by the application) into their globals and
// shown modally; each frees itself on close.
void TMainForm::szsbClick() { lum::showModal(szmainForm); }

void TMainForm::xssbClick() { lum::showModal(xsmainForm); }

void TMainForm::xyysbClick() { lum::showModal(XYYMAINForm); }

void TMainForm::SSSBClick() { lum::showModal(YSMAINForm); }

void TMainForm::ABOUTSBClick() { lum::showModal(AboutForm); }

void TMainForm::QuitSbClick()
{
    const int answer = lum::messageBox(this, QStringLiteral("欢迎使用本系统，确定要退出吗?"),
                                       QStringLiteral("系统信息"),
                                       lum::MB_YESNO | lum::MB_ICONQUESTION);
    // Any answer but Yes leaves the program running.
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
    // The filter only reacts to Panel2's resize; every event still goes on to the base handling.
    if (watched == Panel2 && event->type() == QEvent::Resize)
        placeControls();
    return QWidget::eventFilter(watched, event);
}

void TMainForm::placeControls()
{
    Image1->setGeometry(Panel2->rect());
    // Each placement starts from the stored design rect, so resizes never accumulate. A 1024×768
    // panel gives the offset ((1024−800)/2, (768−578)/2) = (112, 95); a panel smaller than the
    // design gives 0, so the controls keep their design spots from the top-left.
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
    // A minimised state is left alone. The setWindowState call raises another WindowStateChange,
    // which sees Maximized and stops.
    QWidget::changeEvent(event);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

// Set during closeEvent, so the window is deleted once it has closed, and its destructor then runs
// FormDestroy.
void TMainForm::FormClose() { setAttribute(Qt::WA_DeleteOnClose); }

void TMainForm::FormDestroy()
{
    // The global is cleared only when it still refers to this window, so it never points at a
    // freed menu.
    if (MainForm == this)
        MainForm = nullptr;
}
