/*
 * Sets up a QListWidget as a static, wrapping icon view with single selection and no editing or
 * dragging. A left press followed by a left release inside the viewport becomes mouseClicked,
 * emitted after the base class has handled the release so the selection is already updated.
 */
#include "characterlist.h"

#include "look.h"

#include <QMouseEvent>

CharacterListView::CharacterListView(QWidget *parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setWrapping(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setUniformItemSizes(true);
    lum::keepSelectionMarked(this);
}

void CharacterListView::focusInEvent(QFocusEvent *event)
{
    const bool hadCurrent = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    if (!hadCurrent && currentIndex().isValid())
        selectionModel()->clearCurrentIndex();
}

void CharacterListView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    if (m_pressed && !itemAt(event->position().toPoint()))
        clearSelection();
    QListWidget::mousePressEvent(event);
}

void CharacterListView::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the viewport, or one with no left press before it, is not a click.
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && viewport()->rect().contains(event->position().toPoint());
    m_pressed = false;
    QListWidget::mouseReleaseEvent(event);
    if (click)
        emit mouseClicked();
}
