/*
 * Shows the given lines as plain text on the window's face colour, under the given caption, at a
 * fixed position and outer size, and gives the text focus whenever the window is shown.
 */
#include "helpwindow.h"

#include "look.h"

HelpWindow::HelpWindow(const QString &caption, const QSize &outerSize, const QStringList &lines)
{
    setupUi(this);
    lum::applyPixelSizes(this);
    useCloseBoxOnly();
    setWindowTitle(caption);
    // The text lies on the window's own face colour.
    QPalette p = ME1->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Button));
    ME1->setPalette(p);
    ME1->setPlainText(lines.join(u'\n'));
    placeOuter(QPoint(96, 64), outerSize);
}

void HelpWindow::showEvent(QShowEvent *event)
{
    ModalWindow::showEvent(event);
    ME1->setFocus();
}
