/*
 * Sets up a one-column tree with no header and single selection, and turns its raw mouse and key
 * events into three signals. A press records in m_pressed whether it was a left press. A release
 * counts as a click only when that press and a left release inside the viewport meet, and the flag
 * is then cleared.
 */
#include "entrytree.h"

#include "look.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

EntryTree::EntryTree(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setIndentation(19);
    setIconSize(QSize(16, 16));
    lum::keepSelectionMarked(this);
}

QTreeWidgetItem *EntryTree::selectedNode() const { return selectedItems().value(0); }

void EntryTree::takeFocus()
{
    // The first node is selected only when nothing is, so the user's pick is kept.
    setFocus(Qt::OtherFocusReason);
    if (!selectedNode() && topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0));
}

void EntryTree::keyPressEvent(QKeyEvent *event)
{
    emit keyDown(event->key());
    QTreeWidget::keyPressEvent(event);
}

void EntryTree::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    // Only the left button on a node picks it.
    if (!m_pressed || !itemAt(event->position().toPoint())) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void EntryTree::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && viewport()->rect().contains(event->position().toPoint());
    // Cleared on every release, so a release with no fresh left press is never a click.
    m_pressed = false;
    QTreeWidget::mouseReleaseEvent(event);
    if (click)
        emit mouseClicked();
}

void EntryTree::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The double click comes in place of its second press, so the release after it is no click.
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit mouseDoubleClicked();
}
