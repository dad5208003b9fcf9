#pragma once
// The rows of a data source's dataset as a table model, and the binding that makes a table view
// behave as a data-bound grid: its current row and the dataset's current row are the same.
#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

#include "dataaccess.h"

class QTableView;

namespace lum {

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(DataSource *source, QObject *parent = nullptr);

    // The columns shown, by field name, left to right; empty (the default) shows every column.
    void setColumns(const QStringList &fieldNames);
    QStringList columns() const { return m_columns; }
    DataSet *dataSet() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Shows the model in the view and keeps the view's current row and the dataset's current
    // row the same, both ways.
    void bindView(QTableView *view);

private:
    void refresh();
    void followDataSet(int row);
    QStringList shownFields() const;
    int fieldColumn(int section) const;

    QPointer<DataSource> m_source;
    QStringList m_columns;
    QList<int> m_fieldIndex; // dataset column of each shown column
    QList<QPointer<QTableView>> m_views;
    bool m_syncing = false;
};

} // namespace lum
