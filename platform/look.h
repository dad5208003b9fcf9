#pragma once
#include <QColor>
#include <QFont>

class QWidget;

namespace lum {

// The windows give their fonts in pixels, in 宋体 unless said otherwise.
QFont songFont(int px, bool bold = false, bool italic = false, bool underline = false);
// The widget's own font at that pixel size, and bold or not.
void setPixelFont(QWidget *w, int px);
void setPixelFont(QWidget *w, int px, bool bold);
// Text colour of labels and buttons alike.
void setTextColour(QWidget *w, const QColor &c);
// A filled background in that colour.
void setBackground(QWidget *w, const QColor &c);

} // namespace lum
