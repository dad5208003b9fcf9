#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QString>

#include <initializer_list>
#include <utility>

namespace lum {

// The application object. Whatever a handler does not catch ends in the standard error report,
// and the program goes on where it was.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Shared by both programs at start-up: the Chinese texts of Qt's own dialogs and the
// substitutes for the fonts that the windows name.
void setupPlatform(QCoreApplication &app);
void installFontSubstitutions();

// The application title: the caption of the standard error report.
void setApplicationTitle(const QString &title);

// The standard error report: a box with the text, the title as caption, the stop icon and OK.
// While termination is pending nothing is shown, since the program is about to end.
void reportError(const QString &text);
// Calls f and hands any error it throws to the standard error report.
template <typename F> void reportingErrors(F &&f);

void minimizeApplication();
// Posts a quit request, so that it takes effect even before the message loop runs.
void requestTermination();
bool terminationRequested();
// Tests start each case with no termination pending.
void clearTerminationRequest();

// The screen-wide cursor: Qt::WaitCursor for the hourglass, Qt::ArrowCursor for the default.
void setScreenCursor(Qt::CursorShape shape);

// The hourglass for as long as it lives; the default cursor again however the work ends.
class BusyCursor {
public:
    BusyCursor() { setScreenCursor(Qt::WaitCursor); }
    ~BusyCursor() { setScreenCursor(Qt::ArrowCursor); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

void handleCurrentException();

// A handler as the connections take it: what it throws is reported where it returns, so that no
// exception travels through Qt's own frames.
template <typename F> auto guarded(F f)
{
    return [f = std::move(f)]() { reportingErrors(f); };
}

template <typename F> void reportingErrors(F &&f)
{
    try {
        f();
    } catch (...) {
        handleCurrentException();
    }
}

// A window's buttons and their click handlers, as one table; every handler runs guarded.
template <typename W>
void connectClicks(W *window, std::initializer_list<std::pair<QAbstractButton *, void (W::*)()>> table)
{
    for (const auto &[button, handler] : table)
        QObject::connect(button, &QAbstractButton::clicked, window, guarded([window, h = handler] { (window->*h)(); }));
}

} // namespace lum
