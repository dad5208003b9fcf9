#include "dm.h"

// Placeholder until the data module lands.
Tdm *dm = nullptr;

Tdm::Tdm(QObject *owner) : QObject(owner)
{
    setObjectName(QStringLiteral("dm"));
    ADOConnection1 = new lum::Connection(this);
    SYSTable = new lum::Table(this);
    ALLQuery = new lum::Query(this);
    goQuery = new lum::Query(this);
    ALLQueryds = new lum::DataSource(this);
    nameQuery = new lum::Query(this);
    goQueryds = new lum::DataSource(this);
}

Tdm::~Tdm() = default;
void Tdm::DataModuleCreate(QObject *) {}
void Tdm::DataModuleDestroy(QObject *) {}
QString Tdm::connectionStringFor(const QString &) { return {}; }
QString dataSourcePassword() { return {}; }
