#include "helpwindow.h"
#include "ui_helpwindow.h"

#include <QPlainTextEdit>

HelpWindow::HelpWindow(const QString &caption, const QSize &outerSize, const QStringList &lines)
    : ui(std::make_unique<Ui::HelpWindow>())
{
    ui->setupUi(this);
    ME1 = ui->ME1;
    useCloseBoxOnly();
    setWindowTitle(caption);
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);
    // The text lies on the window's own face colour.
    QPalette p = ME1->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Button));
    ME1->setPalette(p);
    ME1->setPlainText(lines.join(u'\n'));
    placeOuter(QPoint(96, 64), outerSize);
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::showEvent(QShowEvent *event)
{
    ModalWindow::showEvent(event);
    ME1->setFocus();
}
