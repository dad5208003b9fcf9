#include "lessonwindows.h"

#include "chapterlist.h"
#include "lessonhelp.h"
#include "modalwindow.h"
#include "readingscreen.h"
#include "szmain.h"

LessonModule::Windows literacyWindows()
{
    LessonModule::Windows w;
    w.reloadScreen = [] {
        if (szmainForm)
            szmainForm->LoadChapters();
    };
    w.openHelp = [] { lum::showModal(MYHLPForm); };
    w.openChapterList = [] { lum::showModal(ZJFORM); };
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
    return w;
}
