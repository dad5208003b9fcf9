#include "editorgrid.h"

#include "application.h"
#include "look.h"

#include <QHeaderView>
#include <QTableView>

namespace {

class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(std::function<void()> action, QObject *parent) : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        lum::reportingErrors(m_action);
        return true;
    }

private:
    std::function<void()> m_action;
};

} // namespace

EditorGridModel::EditorGridModel(lum::DataSource *source, const QList<GridColumn> &columns, const QFont &font,
                                 QObject *parent)
    : lum::DataSetModel(source, parent), m_columns(columns), m_redBold(font)
{
    m_redBold.setBold(true);
    QStringList fields;
    for (const GridColumn &c : columns)
        fields << c.field;
    setColumns(fields);
}

QVariant EditorGridModel::data(const QModelIndex &index, int role) const
{
    const GridColumn::Look look = index.isValid() ? m_columns.value(index.column()).look : GridColumn::Cell;
    if (look == GridColumn::RedBold && role == Qt::FontRole)
        return m_redBold;
    if (look != GridColumn::Cell && role == Qt::ForegroundRole)
        return QColor(look == GridColumn::RedBold ? Qt::red : Qt::black);
    return lum::DataSetModel::data(index, role);
}

EditorGridModel *bindEditorGrid(QTableView *view, lum::DataSource *source, const QList<GridColumn> &columns)
{
    auto *model = new EditorGridModel(source, columns, view->font(), view);
    model->bindView(view);
    // The model keeps its columns while the dataset is closed, so the widths, the designed ones
    // and any the user sets, stay when the rows are read again.
    for (int i = 0; i < columns.size(); ++i)
        view->setColumnWidth(i, columns[i].width);

    // Rows as high as a line of the grid's font, as a data grid draws them.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);

    // The title row: blue titles on the highlight-text colour.
    QHeaderView *titles = view->horizontalHeader();
    QPalette p = titles->palette();
    p.setColor(QPalette::Button, p.color(QPalette::HighlightedText));
    p.setColor(QPalette::Window, p.color(QPalette::HighlightedText));
    p.setColor(QPalette::ButtonText, Qt::blue);
    titles->setPalette(p);
    titles->setFont(view->font());
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setHighlightSections(false);

    lum::keepSelectionMarked(view);
    return model;
}

void onAnyDoubleClick(QTableView *view, std::function<void()> action)
{
    auto *filter = new DoubleClickFilter(std::move(action), view);
    view->viewport()->installEventFilter(filter);
    view->horizontalHeader()->viewport()->installEventFilter(filter);
}
