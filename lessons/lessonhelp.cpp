/*
 * Defines the three help-window globals, null until created, and the help windows, each taking its
 * caption, outer size and lines from its module and an object name matching its global.
 */
#include "lessonhelp.h"

TMYHLPForm *MYHLPForm = nullptr;
TxsMYHLPForm *xsMYHLPForm = nullptr;
TxyyMYHLPForm *xyyMYHLPForm = nullptr;

LessonHelpWindow::LessonHelpWindow(const LessonModule &module)
    : HelpWindow(module.help.caption, module.help.outerSize, module.help.lines())
{
}

TMYHLPForm::TMYHLPForm() : LessonHelpWindow(literacyModule()) { setObjectName(QStringLiteral("MYHLPForm")); }

TxsMYHLPForm::TxsMYHLPForm() : LessonHelpWindow(poemsModule()) { setObjectName(QStringLiteral("xsMYHLPForm")); }

TxyyMYHLPForm::TxyyMYHLPForm() : LessonHelpWindow(englishModule())
{
    setObjectName(QStringLiteral("xyyMYHLPForm"));
}
