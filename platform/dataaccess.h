#pragma once
// A small data-access layer in the manner of ADO datasets, on Qt SQL's ODBC driver:
// one connection, table and query datasets that fetch every row (a client-side cursor),
// a current row, and append / edit / post / cancel / delete written back with parameterised
// statements on the dataset's base table.
#include <QHash>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

#include "databaseerror.h"

class QSqlError;

namespace lum {

class DataSet;

class Connection : public QObject {
    Q_OBJECT
public:
    explicit Connection(QObject *parent = nullptr);
    ~Connection() override;

    // The ADO connection string: Provider, Password, User ID, Data Source, Persist Security Info.
    void setConnectionString(const QString &text);
    QString connectionString() const;
    void setLoginPrompt(bool on);
    bool loginPrompt() const;
    void setProvider(const QString &provider);
    QString provider() const;

    void open();  // throws DatabaseError
    void close(); // closes every dataset first; an open transaction is rolled back
    bool connected() const;

    // One transaction at a time, as ADO's BeginTrans, CommitTrans and RollbackTrans: the posts
    // in between reach the database as one commit or not at all. A roll back reopens every open
    // dataset that read or wrote inside the transaction, so that none still shows a row that the
    // database does not hold; one that cannot be read again gets back the rows it held when the
    // transaction began.
    void beginTrans();
    void commitTrans();
    void rollbackTrans();
    // Rolls back what a failed action began, if anything, for a caller that reports the failure
    // itself: the roll back's own error would only tell that failure a second time.
    void abandonTrans() noexcept;
    bool inTransaction() const { return m_inTransaction; }

    // The datasets attached to this connection, in the order they were attached.
    int dataSetCount() const;
    DataSet *dataSet(int index) const;

    QSqlDatabase database() const; // for the datasets

    // The columns of a table's primary key, as the driver reports them (cached while connected).
    QStringList primaryKey(const QString &table);

private:
    friend class DataSet;
    void attach(DataSet *ds);
    void detach(DataSet *ds);
    void openAs(const QString &name);
    void reopenIfRefusedReadOnly();
    // The error of a failed write; remembers a refusal because the database cannot be written.
    DatabaseError writeRefused(const QSqlError &error);
    bool fileMoved() const;

    struct FileId {
        quint64 device = 0, inode = 0;
        bool operator==(const FileId &) const = default;
    };
    static std::optional<FileId> fileId(const QString &path);

    QString m_connectionString;
    QString m_provider;
    bool m_loginPrompt = true;
    bool m_inTransaction = false;
    bool m_refusedReadOnly = false; // a write was refused since the database could not be written
    QString m_name;                 // Qt's connection name
    QString m_file;                 // the database file as the driver opened it, where it tells
    std::optional<FileId> m_fileId; // that file then
    QList<DataSet *> m_dataSets;
    QHash<QString, QStringList> m_primaryKeys; // by table name in lower case
};

enum class DataSetState { Inactive, Browse, Insert, Edit };

enum LocateOption { loCaseInsensitive = 0x1 };
using LocateOptions = unsigned;

class DataSet : public QObject {
    Q_OBJECT
public:
    explicit DataSet(QObject *parent = nullptr);
    ~DataSet() override;

    void setConnection(Connection *c);
    Connection *connection() const { return m_connection; }

    void open(); // throws DatabaseError; an open dataset is left alone
    void close();
    bool active() const { return m_state != DataSetState::Inactive; }
    DataSetState state() const { return m_state; }

    // Navigation over the fetched rows.
    void first();
    void next();
    void prior();
    void last();
    bool eof() const;
    bool bof() const;
    int recordCount() const;
    bool isEmpty() const;
    int recNo() const; // 0-based current row, -1 with no rows
    void setRecNo(int row);

    QStringList fieldNames() const;
    bool hasField(const QString &name) const;
    // The current row's column: as text (null gives ""), and as its value.
    QString fieldText(const QString &name) const;
    QVariant fieldValue(const QString &name) const;
    // Value of a column in any fetched row (for grids).
    QVariant value(int row, int column) const;

    // Finds the first row whose column equals the value as a whole; on success it becomes current.
    bool locate(const QString &field, const QVariant &value, LocateOptions options = 0);

    void append();
    void edit();
    void setFieldText(const QString &name, const QString &text);
    void post();   // throws DatabaseError; the pending change stays until cancel
    void cancel();
    void remove(); // deletes the current row

signals:
    void dataChanged();              // opened, closed, rows added, changed or removed
    void currentRowChanged(int row); // the current row moved

protected:
    virtual QString selectStatement() const = 0;
    virtual QList<QPair<QString, QVariant>> boundValues() const { return {}; }
    virtual QString baseTable() const = 0;

private:
    friend class Connection;
    void requireActive(const char *what) const;
    void requireBrowse(); // posts a pending change first, as a data-bound dataset does
    int fieldIndex(const QString &name) const; // throws when missing
    bool isNumber(int column) const;
    QVariant converted(int column) const; // the buffer's value for the column, in the column's type
    QStringList keyColumns();
    void execWrite(const QString &sql, const QVariantList &values, bool mustTouchRow);
    void writeInsert();
    void writeUpdate();
    void moveTo(int row);

    Connection *m_connection = nullptr;
    DataSetState m_state = DataSetState::Inactive;
    QStringList m_fields;
    QVector<QMetaType> m_types;
    QVector<QVector<QVariant>> m_rows;
    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;
    QVector<QVariant> m_buffer;   // the pending row in insert or edit state
    QVector<bool> m_assigned;     // which columns of the buffer were assigned
    bool m_readInTransaction = false; // opened or written inside the connection's last transaction
    // What the dataset held when the connection's transaction began.
    struct Held {
        bool active = false;
        QStringList fields;
        QVector<QMetaType> types;
        QVector<QVector<QVariant>> rows;
        int current = -1;
        bool bof = true, eof = true;
    };
    Held m_heldAtBegin;
    void holdAtBegin();
    void restoreHeld();
};

class Table : public DataSet {
    Q_OBJECT
public:
    using DataSet::DataSet;
    void setTableName(const QString &name) { m_table = name; }
    QString tableName() const { return m_table; }

protected:
    QString selectStatement() const override;
    QString baseTable() const override { return m_table; }

private:
    QString m_table;
};

class Query : public DataSet {
    Q_OBJECT
public:
    using DataSet::DataSet;

    // The statement as a list of lines, joined by line breaks. Parameters (":name") are found
    // again whenever the text changes; one that keeps its name keeps its value.
    QStringList sql() const { return m_lines; }
    void setSql(const QStringList &lines);
    void clearSql();
    void addSqlLine(const QString &line);
    QString sqlText() const { return m_lines.join(u'\n'); }

    QStringList parameterNames() const;
    void setParameter(const QString &name, const QVariant &value); // throws when not found
    QVariant parameter(const QString &name) const;

protected:
    QString selectStatement() const override;
    QList<QPair<QString, QVariant>> boundValues() const override;
    QString baseTable() const override;

private:
    void parseParameters();
    QStringList m_lines;
    QList<QPair<QString, QVariant>> m_params; // in order of appearance
    QString m_prepared;                        // the text with "?" for each parameter
    QStringList m_order;                       // parameter name for each "?"
};

// Names a dataset for the grids.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject *parent = nullptr) : QObject(parent) {}
    void setDataSet(DataSet *ds) { m_dataSet = ds; }
    DataSet *dataSet() const { return m_dataSet; }

private:
    DataSet *m_dataSet = nullptr;
};

} // namespace lum
