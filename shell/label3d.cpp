#include "label3d.h"
#include <QPainter>

// Placeholder painting until the control lands: the face only.
TLabel3D::TLabel3D(QWidget *parent)
    : QLabel(parent), m_highLight(palette().color(QPalette::Light)), m_shadow(palette().color(QPalette::Dark))
{
}

void TLabel3D::AssignHighLightColor(const QColor &c) { if (c != m_highLight) { m_highLight = c; update(); } }
void TLabel3D::AssignShadowColor(const QColor &c) { if (c != m_shadow) { m_shadow = c; update(); } }
void TLabel3D::AssignBevel(TLabel3DBevel b) { if (b != m_bevel) { m_bevel = b; update(); } }
void TLabel3D::AssignShadowSize(quint8 s) { if (s != m_shadowSize) { m_shadowSize = s; update(); } }
void TLabel3D::setTransparent(bool on) { if (on != m_transparent) { m_transparent = on; update(); } }

void TLabel3D::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    DrawText3D(p, rect(), int(alignment()) | Qt::TextWordWrap);
}

void TLabel3D::DrawText3D(QPainter &p, const QRect &r, int flags)
{
    p.setFont(font());
    p.drawText(r, flags, text());
}

void TLabel3D::Draw3D(QPainter &, const QRect &, int, const QColor &, const QColor &) {}
