#include "look.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace lum {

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

void colourCombo(QComboBox *combo)
{
    // A style sheet with a border of its own paints the field itself. Its selection colours are
    // named, since its background would otherwise stand for the drop-down list's highlight too;
    // the frame marks the focus, as the styles' own frames do.
    combo->setStyleSheet(QStringLiteral("QComboBox { background-color: %1; border: 1px solid palette(dark); "
                                        "selection-background-color: palette(highlight); "
                                        "selection-color: palette(highlighted-text); } "
                                        "QComboBox:focus { border-color: palette(highlight); }")
                             .arg(combo->palette().color(QPalette::Button).name()));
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
        if (ok && px > 0) {
            QFont f = w->font();
            f.setPixelSize(px);
            w->setFont(f);
        }
    }
}

void maximise(QWidget *w)
{
    if (QScreen *screen = w->screen())
        w->setGeometry(screen->availableGeometry());
    w->setWindowState(w->windowState() | Qt::WindowMaximized);
}

} // namespace lum
