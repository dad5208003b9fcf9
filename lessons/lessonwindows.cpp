#include "lessonwindows.h"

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
    return w;
}
