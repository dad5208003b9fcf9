/*
 * Pixel and font checks on lesson-window widgets: fieldNotFlat repaints a combo under every
 * available widget style and samples a strip of its edit field, and topBarFontsOtherThanWindows
 * compares each top-bar control's font against one family, size and weight.
 */
#include "screenlooks.h"

#include "learningscreen.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <memory>

namespace {

QString fieldNotFlatIn(QComboBox *combo, const QColor &colour)
{
    // Fills the option as a combo fills its own before painting, so the style reports the same
    // edit-field rectangle it draws.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    option.subControls = QStyle::SC_All;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The strip starts 6 px past the text and is inset 2 px from the field's top, bottom and
    // right: a field starting at 3 with 40 px of text starts the strip at 49.
    const int left = field.left() + combo->fontMetrics().horizontalAdvance(combo->currentText()) + 6;
    const QRect strip(QPoint(left, field.top() + 2), QPoint(field.right() - 2, field.bottom() - 2));
    if (strip.width() < 8 || strip.height() < 8)
        return QStringLiteral("no room for a strip in the field %1,%2 %3x%4")
            .arg(field.x()).arg(field.y()).arg(field.width()).arg(field.height());
    const QImage image = combo->grab().toImage();
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) > 4 || std::abs(c.green() - colour.green()) > 4
                || std::abs(c.blue() - colour.blue()) > 4)
                return QStringLiteral("(%1, %2) is RGB (%3, %4, %5)")
                    .arg(x).arg(y).arg(c.red()).arg(c.green()).arg(c.blue());
        }
    return {};
}

} // namespace

QString fieldNotFlat(QComboBox *combo, const QColor &colour)
{
    for (const QString &key : QStyleFactory::keys()) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(key));
        // The style is detached before the unique_ptr deletes it at the end of the iteration, so
        // the combo never keeps a deleted style.
        combo->setStyle(style.get());
        const QString fault = fieldNotFlatIn(combo, colour);
        combo->setStyle(nullptr);
        if (!fault.isEmpty())
            return key + QStringLiteral(": ") + fault;
    }
    return {};
}

QStringList topBarFontsOtherThanWindows(const LearningScreen *screen)
{
    QStringList out;
    for (const QWidget *w : std::initializer_list<const QWidget *>{screen->HELPSB, screen->zjsb, screen->zsb,
                                                                  screen->UpSb, screen->DownSb, screen->CB1,
                                                                  screen->QuitSb}) {
        const QFont f = w->font();
        // A difference in family, pixel size or boldness lists the widget once, with all three
        // values.
        if (f.family() != QStringLiteral("宋体") || f.pixelSize() != 12 || f.bold())
            out << QStringLiteral("%1 %2 %3%4").arg(w->objectName(), f.family()).arg(f.pixelSize())
                       .arg(f.bold() ? QStringLiteral(" bold") : QString());
    }
    return out;
}
