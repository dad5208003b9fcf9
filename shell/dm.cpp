/*
 * Builds the shared data module: one connection, a table and three queries bound to it, and two
 * data sources over two of those queries. The constructor then runs the create handler. That
 * handler reconnects with a connection string that carries the stored password, then opens each
 * dataset the connection lists. If the connection fails to open, the handler minimises the
 * application and requests termination, but it still goes on to the dataset loop. The destructor
 * closes the connection.
 */
#include "dm.h"
#include "application.h"

#include <QSettings>

Tdm *dm = nullptr;

QString dataSourcePassword()
{
    // Only system-scope settings are read here; when the key is absent, toString on the empty
    // value gives an empty password.
    const QSettings settings(QSettings::SystemScope, QStringLiteral("Lumikids"), QStringLiteral("Lumora"));
    return settings.value(QStringLiteral("DataSource/Password")).toString();
}

QString Tdm::connectionStringFor(const QString &password)
{
    // Depends on nothing but its argument; the password is pasted in exactly as given, with no
    // quoting.
    return QStringLiteral("Provider=MSDASQL.1;Password=") + password +
           QStringLiteral(";Persist Security Info=false;User ID=admin;Data Source=Lumoradsn");
}

Tdm::Tdm(QObject *owner) : QObject(owner)
{
    setObjectName(QStringLiteral("dm"));

    ADOConnection1 = new lum::Connection(this);
    ADOConnection1->setObjectName(QStringLiteral("ADOConnection1"));
    ADOConnection1->setLoginPrompt(false);

    SYSTable = new lum::Table(this);
    SYSTable->setObjectName(QStringLiteral("SYSTable"));
    SYSTable->setConnection(ADOConnection1);
    SYSTable->setTableName(QStringLiteral("SYS"));

    ALLQuery = new lum::Query(this);
    ALLQuery->setObjectName(QStringLiteral("ALLQuery"));
    ALLQuery->setConnection(ADOConnection1);
    // nameQuery below runs this same statement as a dataset of its own.
    ALLQuery->setSql({QStringLiteral("select * from ZJ")});

    goQuery = new lum::Query(this);
    goQuery->setObjectName(QStringLiteral("goQuery"));
    goQuery->setConnection(ADOConnection1);
    goQuery->setSql({QStringLiteral("select * from szSound")});

    ALLQueryds = new lum::DataSource(this);
    ALLQueryds->setObjectName(QStringLiteral("ALLQueryds"));
    ALLQueryds->setDataSet(ALLQuery);

    nameQuery = new lum::Query(this);
    nameQuery->setObjectName(QStringLiteral("nameQuery"));
    nameQuery->setConnection(ADOConnection1);
    nameQuery->setSql({QStringLiteral("select * from ZJ")});

    goQueryds = new lum::DataSource(this);
    goQueryds->setObjectName(QStringLiteral("goQueryds"));
    goQueryds->setDataSet(goQuery);

    // An error leaving the create handler goes to the standard error report; the module exists.
    lum::reportingErrors([this] { DataModuleCreate(this); });
}

// The destroy handler only closes the connection.
Tdm::~Tdm() { DataModuleDestroy(this); }

void Tdm::DataModuleCreate(QObject *)
{
    // Closing first means the new string and provider are set on a closed connection, whether or
    // not it was open before.
    ADOConnection1->close();
    ADOConnection1->setConnectionString(connectionStringFor(dataSourcePassword()));
    ADOConnection1->setLoginPrompt(false);
    ADOConnection1->setProvider(QStringLiteral("MSDASQL.1"));
    try {
        ADOConnection1->open();
    } catch (...) {
        ADOConnection1->close();
        lum::minimizeApplication();
        lum::requestTermination();
    }
    const int count = ADOConnection1->dataSetCount();
    for (int i = 0; i < count; ++i) {
        lum::DataSet *ds = ADOConnection1->dataSet(i);
        // A dataset that is already active is left as it is; each inactive one is opened in the
        // order the connection lists them.
        if (!ds->active())
            ds->open();
    }
}

void Tdm::DataModuleDestroy(QObject *) { ADOConnection1->close(); }
