#include "lessonwindows.h"

#include "entryeditor.h"
#include "lessonhelp.h"
#include "modalwindow.h"
#include "szmain.h"

LessonModule::Windows literacyWindows()
{
    LessonModule::Windows w;
    w.reloadScreen = [] {
        if (szmainForm)
            szmainForm->LoadChapters();
    };
    w.openHelp = [] { lum::showModal(MYHLPForm); };
    w.openEntryList = [] { lum::showModal(SzsoundForm); };
    return w;
}

LessonModule::Windows poemsWindows()
{
    LessonModule::Windows w;
    w.openHelp = [] { lum::showModal(xsMYHLPForm); };
    w.openEntryList = [] { lum::showModal(xssoundForm); };
    return w;
}

LessonModule::Windows englishWindows()
{
    LessonModule::Windows w;
    w.openHelp = [] { lum::showModal(xyyMYHLPForm); };
    w.openEntryList = [] { lum::showModal(xyysoundForm); };
    return w;
}
