#include "application.h"
#include "messagebox.h"

#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>
#include <exception>

#include "databaseerror.h"

namespace lum {
namespace {
QString title;
bool terminating = false;
} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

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
