#pragma once
// The data-bound grids of the editors' list windows: the columns that the module table names,
// with their widths and looks, read-only, and the current row the dataset's.
#include "datasetmodel.h"
#include "modules.h"

#include <QFont>
#include <functional>

class QTableView;

class EditorGridModel : public lum::DataSetModel {
    Q_OBJECT
public:
    EditorGridModel(lum::DataSource *source, const QList<GridColumn> &columns, const QFont &font,
                    QObject *parent = nullptr);
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<GridColumn> m_columns;
    QFont m_redBold;
};

// Shows the source's dataset in the view with those columns.
EditorGridModel *bindEditorGrid(QTableView *view, lum::DataSource *source, const QList<GridColumn> &columns);

// Runs the action on a double click anywhere in the view: on a row, on the empty area below the
// rows or on the title row. Errors go to the standard error report.
void onAnyDoubleClick(QTableView *view, std::function<void()> action);
