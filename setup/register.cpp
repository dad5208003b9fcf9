// Registers the data source for a lesson database without the window, through the same code as
// Lumoset: `make run` uses it on the sample library. Not installed.
#include "datasource.h"
#include "registry.h"

#include <QFileInfo>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TAVLO.MDB-PATH\n", argv[0]);
        return 2;
    }
    const QString path = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (checkDataFilePath(path) != DataFilePath::Accepted) {
        std::fprintf(stderr, "%s: not a lesson database path, or one that odbc.ini cannot hold: %s\n", argv[0],
                     argv[1]);
        return 1;
    }
    try {
        if (writeDataSource(path))
            return 0;
        std::fprintf(stderr, "%s: cannot write the system ODBC settings\n", argv[0]);
    } catch (const lum::ERegistryException &e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    }
    return 1;
}
