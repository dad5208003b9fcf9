#include "application.h"
#include "setupform.h"

// The setup tool takes no command line: one window, and the message loop.
int main(int argc, char **argv)
{
    lum::Application app(argc, argv);
    lum::setupPlatform(app);
    lum::setApplicationTitle(QStringLiteral("Wizlo"));

    Form1 = new TForm1();
    Form1->show();
    const int result = app.exec();
    delete Form1;
    return result;
}
