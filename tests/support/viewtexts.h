#pragma once
// The texts that a list, a tree or a grid shows, top to bottom.
#include <QAbstractItemView>
#include <QListWidget>
#include <QStringList>
#include <QTreeWidget>

inline QStringList items(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// A grid's rows as "first column:second column", separated by blanks.
inline QString gridRows(const QAbstractItemView *grid)
{
    const QAbstractItemModel *model = grid->model();
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r)
        rows << model->index(r, 0).data().toString() + u':' + model->index(r, 1).data().toString();
    return rows.join(u' ');
}

inline QStringList nodes(const QTreeWidget *tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(0);
    return out;
}
