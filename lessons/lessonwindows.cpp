/*
 * Fills each lesson's window slots: one reloads the lesson's learning screen, and three open its
 * help, chapter list and entry list modally through their globals.
 */
#include "lessonwindows.h"

#include "chapterlist.h"
#include "entryeditor.h"
#include "lessonhelp.h"
#include "modalwindow.h"
#include "readingscreen.h"
#include "szmain.h"

LessonModule::Windows literacyWindows()
{
    LessonModule::Windows w;
    w.reloadScreen = [] {
        // The screen global is null until the screen exists; the reload then does nothing.
        if (szmainForm)
            szmainForm->LoadChapters();
    };
    w.openHelp = [] { lum::showModal(MYHLPForm); };
    w.openChapterList = [] { lum::showModal(ZJFORM); };
    w.openEntryList = [] { lum::showModal(SzsoundForm); };
    return w;
}

LessonModule::Windows poemsWindows()
{
    LessonModule::Windows w;
    w.reloadScreen = [] {
        if (xsmainForm)
            xsmainForm->LoadChapters();
    };
    w.openHelp = [] { lum::showModal(xsMYHLPForm); };
    w.openChapterList = [] { lum::showModal(XSZJForm); };
    w.openEntryList = [] { lum::showModal(xssoundForm); };
    return w;
}

LessonModule::Windows englishWindows()
{
    LessonModule::Windows w;
    w.reloadScreen = [] {
        if (XYYMAINForm)
            XYYMAINForm->LoadChapters();
    };
    w.openHelp = [] { lum::showModal(xyyMYHLPForm); };
    w.openChapterList = [] { lum::showModal(XyyZJForm); };
    w.openEntryList = [] { lum::showModal(xyysoundForm); };
    return w;
}
