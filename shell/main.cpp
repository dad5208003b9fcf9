#include "application.h"
#include <QLabel>

// Placeholder start-up until the shell lands.
int main(int argc, char **argv)
{
    lum::Application app(argc, argv);
    lum::setupPlatform(app);
    lum::setApplicationTitle(QStringLiteral("Lumikids"));
    QLabel label(QStringLiteral("Lumora"));
    label.show();
    return app.exec();
}
