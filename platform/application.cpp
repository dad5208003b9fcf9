#include "application.h"
#include "messagebox.h"

#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>
#include <clocale>
#include <exception>
#include <langinfo.h>

#include "databaseerror.h"

namespace lum {
namespace {
QString title;
bool terminating = false;

// unixODBC's driver manager converts statements, column names and messages between Qt's UTF-16
// and the SQLite driver's UTF-8 through the character set of LC_CTYPE, taken at each connect:
// under C or Latin-1 every Chinese character is lost. Qt itself reads and writes 8-bit texts and
// file names as UTF-8 whatever the locale, so only the character set changes; the environment's
// other categories stay, and child processes get the environment as it was.
void useUtf8CharacterSet()
{
    const QByteArrayView codeset(nl_langinfo(CODESET));
    if (codeset.compare("UTF-8", Qt::CaseInsensitive) != 0 && codeset.compare("utf8", Qt::CaseInsensitive) != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}
} // namespace

// After QApplication, which applies the environment's locale.
Application::Application(int &argc, char **argv) : QApplication(argc, argv) { useUtf8CharacterSet(); }

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleCurrentException();
        return true;
    }
}

void handleCurrentException()
{
    try {
        throw;
    } catch (const DatabaseError &e) {
        reportError(e.message());
    } catch (const std::exception &e) {
        reportError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportError(QStringLiteral("Unknown error"));
    }
}

void installFontSubstitutions()
{
    const QStringList song = {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW")};
    QFont::insertSubstitutions(QStringLiteral("宋体"), song);
    QFont::insertSubstitutions(QStringLiteral("新宋体"), song);
}

void setupPlatform(QCoreApplication &app)
{
    auto *qt = new QTranslator(&app);
    if (qt->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    installFontSubstitutions();
}

// Not Qt's display name: that would be appended to every window's caption.
void setApplicationTitle(const QString &t) { title = t; }

void reportError(const QString &text)
{
    if (terminating)
        return;
    messageBox(nullptr, text, title, MB_OK | MB_ICONSTOP);
}

void minimizeApplication()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->setWindowState(w->windowState() | Qt::WindowMinimized);
}

void requestTermination()
{
    terminating = true;
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool terminationRequested() { return terminating; }
void clearTerminationRequest() { terminating = false; }

void setScreenCursor(Qt::CursorShape shape)
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (shape != Qt::ArrowCursor)
        QGuiApplication::setOverrideCursor(QCursor(shape));
}

} // namespace lum
