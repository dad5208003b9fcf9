#pragma once
// Like QTEST_MAIN, but with Lumora's application object, so that errors no handler catches end in
// the standard error report as they do in the program.
#include "application.h"
#include <QPointer>
#include <QTest>
#include <QTimer>

// Deletes the windows that closed themselves, as the event loop would.
inline void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Runs `open`, which may show the window that `window()` returns modally, and `act` on that window
// inside its modal loop; the window is closed afterwards if it is still open. Returns whether it
// was shown.
template <typename Window, typename Open, typename Act> bool whileModal(Window window, Open open, Act act)
{
    bool shown = false;
    QObject guard;
    QTimer::singleShot(0, &guard, [&] {
        QPointer w = window();
        if (!w || !w->isVisible())
            return;
        shown = true;
        act(w.data());
        if (w && w->isVisible())
            w->close();
    });
    open();
    flushDeletes();
    return shown;
}

#define LUM_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        lum::Application app(argc, argv);                                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        lum::installFontSubstitutions();                                                           \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
