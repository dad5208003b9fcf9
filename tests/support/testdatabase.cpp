#include "testdatabase.h"
#include "dm.h"

// Placeholder until the data layer's fixture lands.
TestDatabase::TestDatabase(Content) {}
TestDatabase::~TestDatabase() { delete m_dm; }
QString TestDatabase::path() const { return m_dir.filePath(QStringLiteral("tavlo.mdb")); }
QString TestDatabase::odbcDir() const { return m_dir.path(); }
void TestDatabase::exec(const QString &) const {}
QVariant TestDatabase::scalar(const QString &) const { return {}; }
Tdm *TestDatabase::openDataModule() { return nullptr; }
