/*
 * Shows the dataset of a data source as a flat table model and keeps each bound table view's
 * current row equal to the dataset's current row. refresh rebuilds the map from shown columns to
 * dataset columns whenever the dataset's data or the column list changes, then calls followDataSet
 * to put the views back on the dataset's row. One m_syncing flag serves both directions, so a move
 * started on one side is not echoed back by the other.
 */
#include "datasetmodel.h"
#include "application.h"

#include <QItemSelectionModel>
#include <QTableView>

namespace lum {

DataSetModel::DataSetModel(DataSource *source, QObject *parent) : QAbstractTableModel(parent), m_source(source)
{
    // With no source or no dataset, nothing is connected and the model reports zero rows.
    if (DataSet *ds = dataSet()) {
        connect(ds, &DataSet::dataChanged, this, &DataSetModel::refresh);
        connect(ds, &DataSet::currentRowChanged, this, &DataSetModel::followDataSet);
    }
    refresh();
}

DataSet *DataSetModel::dataSet() const { return m_source ? m_source->dataSet() : nullptr; }

void DataSetModel::setColumns(const QStringList &fieldNames)
{
    m_columns = fieldNames;
    refresh();
}

QStringList DataSetModel::shownFields() const
{
    DataSet *ds = dataSet();
    if (!ds || !ds->active())
        return m_columns;
    // An empty column list means every field of the open dataset; while the dataset is closed only
    // named columns exist.
    return m_columns.isEmpty() ? ds->fieldNames() : m_columns;
}

void DataSetModel::refresh()
{
    beginResetModel();
    m_fieldIndex.clear();
    if (DataSet *ds = dataSet(); ds && ds->active()) {
        const QStringList all = ds->fieldNames();
        // Names match without regard to case, and a shown name with no such field maps to -1;
        // fields {Id, Name} with columns {"name", "Age"} give the map {1, -1}.
        for (const QString &name : shownFields()) {
            int index = -1;
            for (int i = 0; i < all.size() && index < 0; ++i)
                if (all[i].compare(name, Qt::CaseInsensitive) == 0)
                    index = i;
            m_fieldIndex << index;
        }
    } else {
        // Columns given by name stay while the dataset is closed, so that a view keeps their
        // widths across a reload.
        for (qsizetype i = 0; i < m_columns.size(); ++i)
            m_fieldIndex << -1;
    }
    endResetModel();
    // A model reset leaves the views without a valid current index, so the dataset's row is
    // selected again afterwards.
    if (DataSet *ds = dataSet())
        followDataSet(ds->recNo());
}

// A section beyond the map also gives -1.
int DataSetModel::fieldColumn(int section) const { return m_fieldIndex.value(section, -1); }

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    DataSet *ds = dataSet();
    return parent.isValid() || !ds ? 0 : ds->recordCount();
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fieldIndex.size());
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    DataSet *ds = dataSet();
    if (!ds || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QVariant v = ds->value(index.row(), fieldColumn(index.column()));
    // Views and editors see only strings: a null cell becomes an empty string and any other value
    // becomes its text.
    return v.isNull() ? QVariant(QString()) : QVariant(v.toString());
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return shownFields().value(section);
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex &index) const
{
    // There is no editable flag, so cells can be selected but not edited in the view.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void DataSetModel::followDataSet(int row)
{
    // setCurrentIndex below emits currentRowChanged, and without this guard the handler in
    // bindView would turn that back into setRecNo.
    if (m_syncing)
        return;
    m_syncing = true;
    // A destroyed view has a null QPointer and is skipped, as is a view that now shows another
    // model.
    for (const QPointer<QTableView> &view : std::as_const(m_views)) {
        if (!view || view->model() != this)
            continue;
        // The view keeps its column, clamped to the last one: column 5 with 3 columns becomes 2. A
        // negative row clears the current index.
        const int column = std::max(0, view->currentIndex().column());
        const QModelIndex target = row >= 0 ? index(row, std::min(column, columnCount() - 1)) : QModelIndex();
        if (view->currentIndex() != target)
            view->selectionModel()->setCurrentIndex(
                target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    m_syncing = false;
}

void DataSetModel::bindView(QTableView *view)
{
    // setModel creates the view's selection model, so the connection below must come after it.
    view->setModel(this);
    m_views.append(view);
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                DataSet *ds = dataSet();
                // This ignores moves made by followDataSet, a missing or closed dataset, and a
                // cleared current index.
                if (m_syncing || !ds || !ds->active() || !current.isValid())
                    return;
                m_syncing = true;
                // A pending change that cannot be posted keeps the dataset where it was.
                reportingErrors([&] { ds->setRecNo(current.row()); });
                m_syncing = false;
                // When the dataset stayed on or moved to another row, the view is put back later,
                // through the event loop, so the selection change under way finishes first.
                if (ds->recNo() != current.row())
                    QMetaObject::invokeMethod(this, [this] {
                        // The dataset is fetched again, since the source may be gone by the time
                        // this runs.
                        if (DataSet *d = dataSet())
                            followDataSet(d->recNo());
                    }, Qt::QueuedConnection);
            });
    // A newly bound view starts on the dataset's current row.
    if (DataSet *ds = dataSet())
        followDataSet(ds->recNo());
}

} // namespace lum
