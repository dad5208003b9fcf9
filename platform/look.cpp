#include "look.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace lum {

QFont songFont(int px, bool bold, bool italic, bool underline)
{
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

void setPixelFont(QWidget *w, int px)
{
    QFont f = w->font();
    f.setPixelSize(px);
    w->setFont(f);
}

void setPixelFont(QWidget *w, int px, bool bold)
{
    QFont f = w->font();
    f.setPixelSize(px);
    f.setBold(bold);
    w->setFont(f);
}

void setTextColour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

void setBackground(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void colourDropDown(QComboBox *combo)
{
    QPalette dropDown = combo->palette();
    dropDown.setColor(QPalette::Window, dropDown.color(QPalette::Base));
    combo->view()->setPalette(dropDown);
}

void keepSelectionMarked(QWidget *view)
{
    QPalette p = view->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    view->setPalette(p);
}

void applyPixelSizes(QWidget *form)
{
    QList<QWidget *> widgets = form->findChildren<QWidget *>();
    widgets.prepend(form);
    for (QWidget *w : widgets) {
        bool ok = false;
        const int px = w->property("pixelSize").toInt(&ok);
        if (ok && px > 0)
            setPixelFont(w, px);
    }
}

void maximise(QWidget *w)
{
    if (QScreen *screen = w->screen())
        w->setGeometry(screen->availableGeometry());
    w->setWindowState(w->windowState() | Qt::WindowMaximized);
}

} // namespace lum
