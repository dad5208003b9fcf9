#include "label3d.h"
#include <QGuiApplication>
#include <QPainter>

namespace {
// The system colours come from the application's palette, not the label's own: a label whose
// palette sets its text colour for every group must still grey out when disabled.
QColor systemColour(QPalette::ColorGroup group, QPalette::ColorRole role)
{
    return QGuiApplication::palette().color(group, role);
}
} // namespace

TLabel3D::TLabel3D(QWidget *parent)
    : QLabel(parent),
      m_highLight(systemColour(QPalette::Active, QPalette::Light)),   // clBtnHighlight
      m_shadow(systemColour(QPalette::Active, QPalette::Dark)),       // clBtnShadow
      m_bevel(bvRaised),
      m_shadowSize(1)
{
}

void TLabel3D::AssignHighLightColor(const QColor &c) { if (c != m_highLight) { m_highLight = c; update(); } }
void TLabel3D::AssignShadowColor(const QColor &c) { if (c != m_shadow) { m_shadow = c; update(); } }
void TLabel3D::AssignBevel(TLabel3DBevel b) { if (b != m_bevel) { m_bevel = b; update(); } }
void TLabel3D::AssignShadowSize(quint8 s) { if (s != m_shadowSize) { m_shadowSize = s; update(); } }
void TLabel3D::setTransparent(bool on) { if (on != m_transparent) { m_transparent = on; update(); } }
void TLabel3D::setShowAccelChar(bool on) { if (on != m_showAccelChar) { m_showAccelChar = on; update(); } }

QColor TLabel3D::fontColour() const
{
    // The font colour holds even when disabled; only the face of a bevelled style greys out.
    const QPalette::ColorGroup group = isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    return palette().color(group, foregroundRole());
}

void TLabel3D::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_transparent)
        p.fillRect(rect(), palette().color(backgroundRole()));

    int align = Qt::AlignLeft;
    const Qt::Alignment a = alignment();
    if (a & Qt::AlignRight)
        align = Qt::AlignRight;
    else if (a & Qt::AlignHCenter)
        align = Qt::AlignHCenter;
    DrawText3D(p, rect(), align | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextWordWrap);
}

void TLabel3D::DrawText3D(QPainter &p, const QRect &r, int flags)
{
    if (m_showAccelChar)
        flags |= Qt::TextShowMnemonic;
    p.setFont(font());
    switch (m_bevel) {
    case bvNone:
        drawLayer(p, r, flags, fontColour());
        break;
    case bvLowered:
        Draw3D(p, r, flags, m_shadow, m_highLight);
        break;
    case bvShadow:
        Draw3D(p, r, flags, QColor(), m_shadow);
        break;
    case bvRaised:
    default:
        Draw3D(p, r, flags, m_highLight, m_shadow);
        break;
    }
}

void TLabel3D::Draw3D(QPainter &p, const QRect &r, int flags, const QColor &first, const QColor &second)
{
    const int s = m_shadowSize;
    if (m_bevel != bvShadow && isEnabled())
        drawLayer(p, r.translated(-s, -s), flags, first);
    drawLayer(p, r.translated(s, s), flags, second);
    drawLayer(p, r, flags, isEnabled() ? fontColour() : systemColour(QPalette::Disabled, QPalette::WindowText));
}

void TLabel3D::drawLayer(QPainter &p, const QRect &r, int flags, const QColor &colour)
{
    const QString caption = text();
    if (caption.isEmpty())
        return;
    // A shifted copy is cut at its own rectangle, so nothing of it falls beyond that.
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(colour);
    p.drawText(r, flags, caption);
    p.restore();
}
