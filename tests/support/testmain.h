#pragma once
// Like QTEST_MAIN, but with Lumora's application object, so that errors no handler catches end in
// the standard error report as they do in the program.
#include "application.h"
#include <QTest>

// Deletes the windows that closed themselves, as the event loop would.
inline void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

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
