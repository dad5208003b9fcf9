#include "application.h"
#include "dm.h"
#include "mainform.h"

int main(int argc, char **argv)
{
    lum::Application app(argc, argv);
    lum::setupPlatform(app);
    lum::setApplicationTitle(QStringLiteral("Lumikids"));

    MainForm = new TMainForm();
    // Its constructor opens the connection; when that fails, termination is already requested.
    dm = new Tdm(qApp);

    int result = 0;
    if (!lum::terminationRequested()) {
        MainForm->showMaximized();
        result = app.exec();
    }

    delete dm;
    dm = nullptr;
    delete MainForm;
    return result;
}
