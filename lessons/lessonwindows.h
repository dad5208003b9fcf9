#pragma once
// The window slots of the module table, one set per lesson.
#include "modules.h"

LessonModule::Windows literacyWindows();
LessonModule::Windows poemsWindows();
LessonModule::Windows englishWindows();
