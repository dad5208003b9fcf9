#include "flatbutton.h"
#include <QPainter>

// Placeholder painting until the control lands.
TFlatSpeedButton::TFlatSpeedButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TFlatSpeedButton::setColor(const QColor &c) { m_color = c; update(); }
void TFlatSpeedButton::setColorFocused(const QColor &c) { m_focused = c; update(); }
void TFlatSpeedButton::setColorDown(const QColor &c) { m_down = c; update(); }
void TFlatSpeedButton::setColorBorder(const QColor &c) { m_border = c; update(); }
void TFlatSpeedButton::setColorHighLight(const QColor &c) { m_highLight = c; update(); }
void TFlatSpeedButton::setColorShadow(const QColor &c) { m_shadow = c; update(); }
QSize TFlatSpeedButton::sizeHint() const { return fontMetrics().size(0, text()) + QSize(16, 10); }

void TFlatSpeedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_color.isValid())
        p.fillRect(rect(), m_color);
    p.drawText(rect(), Qt::AlignCenter, text());
}
