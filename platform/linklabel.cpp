/*
 * Makes any widget act as a link, through an event filter owned by the widget that runs callbacks
 * on pointer moves and on left clicks.
 */
#include "linklabel.h"
#include "application.h"

#include <QMouseEvent>
#include <QWidget>

namespace lum {
namespace {
class LinkFilter : public QObject {
public:
    LinkFilter(QWidget *label, std::function<void()> mouseMove, std::function<void()> click)
        : QObject(label), m_label(label), m_mouseMove(std::move(mouseMove)), m_click(std::move(click))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_label)
            return false;
        if (event->type() == QEvent::MouseMove) {
            reportingErrors(m_mouseMove);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto *me = static_cast<QMouseEvent *>(event);
            // The release must fall inside the label, so pressing and then dragging off it does
            // not click.
            if (me->button() == Qt::LeftButton && m_label->rect().contains(me->position().toPoint()))
                reportingErrors(m_click);
        }
        // Events are never consumed, so the label still handles them itself.
        return false;
    }

private:
    QWidget *m_label;
    std::function<void()> m_mouseMove;
    std::function<void()> m_click;
};
} // namespace

void makeLink(QWidget *label, std::function<void()> mouseMove, std::function<void()> click)
{
    // Mouse tracking makes moves arrive without a button held down.
    label->setMouseTracking(true);
    label->installEventFilter(new LinkFilter(label, std::move(mouseMove), std::move(click)));
}

} // namespace lum
