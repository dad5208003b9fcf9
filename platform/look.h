#pragma once
#include <QColor>
#include <QFont>

class QComboBox;
class QWidget;

namespace lum {

// Text colour of labels and buttons alike.
void setTextColour(QWidget *w, const QColor &c);
// A filled background in that colour.
void setBackground(QWidget *w, const QColor &c);

// The combo's field a flat fill of its button colour in every widget style, and its drop-down
// list in that colour too.
void colourCombo(QComboBox *combo);

// The selection stays marked, in its own colours, while another control has the focus.
void keepSelectionMarked(QWidget *view);

// The forms give fonts in pixels, which a Designer font cannot hold: a widget of a form whose
// dynamic property "pixelSize" is set gets its font at that size. Called after setupUi.
void applyPixelSizes(QWidget *form);

// Maximised, and filling the screen's available area itself where no window manager maximises it.
void maximise(QWidget *w);

} // namespace lum
