#pragma once
#include "dataaccess.h"
#include <QObject>

// The data module: the one connection and the datasets that the lessons share.
class Tdm : public QObject {
    Q_OBJECT
public:
    explicit Tdm(QObject *owner);
    ~Tdm() override;

    lum::Connection *ADOConnection1;
    lum::Table *SYSTable;
    lum::Query *ALLQuery;
    lum::Query *goQuery;
    lum::DataSource *ALLQueryds;
    lum::Query *nameQuery;
    lum::DataSource *goQueryds;

    void DataModuleCreate(QObject *sender);
    void DataModuleDestroy(QObject *sender);

    static QString connectionStringFor(const QString &password);
};

extern Tdm *dm;

// The data-source password: Lumora's one setting.
QString dataSourcePassword();
