#pragma once
// What the eye sees of the lesson windows' controls, read back from the widgets.
#include <QColor>
#include <QString>
#include <QStringList>

class QComboBox;
class LearningScreen;

// Draws the combo in each of the platform's widget styles and reads its field back from a grab:
// a strip between the text and the arrow, over the field's height but its edge. Names the first
// style and pixel that is not `colour` (each channel within 4); empty when every style shows the
// colour itself.
QString fieldNotFlat(QComboBox *combo, const QColor &colour);

// The learning screen's top-bar buttons and chapter combo whose font is not the window's 宋体
// 12 px, each as "name family px" and " bold" if it is.
QStringList topBarFontsOtherThanWindows(const LearningScreen *screen);
