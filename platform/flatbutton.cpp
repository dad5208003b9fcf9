/*
 * Paints a flat button from six colours, and an invalid colour leaves its part undrawn. The face
 * is filled in a colour chosen by the hover, focus and pressed state, then an optional one-pixel
 * border is drawn, then a bevel of highlight and shadow lines that swap sides while pressed.
 * Setters repaint only on a real change, and entering, leaving and enabling repaint too.
 */
#include "flatbutton.h"
#include <QGuiApplication>
#include <QPainter>

TFlatSpeedButton::TFlatSpeedButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The defaults come from the application palette at construction; later palette changes do not
    // alter them.
    const QPalette pal = QGuiApplication::palette();
    m_color = pal.color(QPalette::Button);
    m_focused = pal.color(QPalette::Button).lighter(110);
    m_down = pal.color(QPalette::Mid);
    m_border = pal.color(QPalette::Shadow);
    m_highLight = pal.color(QPalette::Light);
    m_shadow = pal.color(QPalette::Dark);
}

// The button repaints only when the colour actually changes.
void TFlatSpeedButton::assign(QColor &field, const QColor &c)
{
    if (c != field) {
        field = c;
        update();
    }
}

void TFlatSpeedButton::setColor(const QColor &c) { assign(m_color, c); }
void TFlatSpeedButton::setColorFocused(const QColor &c) { assign(m_focused, c); }
void TFlatSpeedButton::setColorDown(const QColor &c) { assign(m_down, c); }
void TFlatSpeedButton::setColorBorder(const QColor &c) { assign(m_border, c); }
void TFlatSpeedButton::setColorHighLight(const QColor &c) { assign(m_highLight, c); }
void TFlatSpeedButton::setColorShadow(const QColor &c) { assign(m_shadow, c); }
// The size is the caption plus 8 pixels on each side and 5 above and below.
QSize TFlatSpeedButton::sizeHint() const { return fontMetrics().size(0, text()) + QSize(16, 10); }

void TFlatSpeedButton::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TFlatSpeedButton::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void TFlatSpeedButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

void TFlatSpeedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool enabled = isEnabled();
    // A disabled button never draws as pressed.
    const bool down = enabled && isDown();

    QColor faceColour = m_color;
    if (enabled && (m_hover || hasFocus()) && m_focused.isValid())
        faceColour = m_focused;
    // The pressed colour is applied last, so it wins over hover and focus.
    if (down && m_down.isValid())
        faceColour = m_down;
    // With no valid face colour the background is left unpainted.
    if (faceColour.isValid())
        p.fillRect(rect(), faceColour);

    QRect r = rect();
    if (m_border.isValid()) {
        p.setPen(m_border);
        // A pen rectangle reaches one pixel past its size, hence -1; the bevel then sits inside
        // the border. For example, in an 80×24 button the border spans 0..79 and the bevel 1..78.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    // Raised while up, sunken while pressed.
    const QColor topLeft = down ? m_shadow : m_highLight;
    const QColor bottomRight = down ? m_highLight : m_shadow;
    if (topLeft.isValid()) {
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
    }
    if (bottomRight.isValid()) {
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }

    // A caption set by a .ui keeps its own colour for every group, so grey comes from the application.
    p.setPen(enabled ? palette().color(QPalette::Active, foregroundRole())
                     : QGuiApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
    p.setFont(font());
    QRect textRect = rect();
    // The caption moves one pixel right and down while pressed, matching the sunken bevel.
    if (down)
        textRect.translate(1, 1);
    p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
