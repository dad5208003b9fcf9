#include "lessonhelp.h"
#include "helptexts.h"

TMYHLPForm *MYHLPForm = nullptr;

TMYHLPForm::TMYHLPForm() : HelpWindow(QStringLiteral("使用方法"), QSize(479, 467), literacyHelpLines())
{
    setObjectName(QStringLiteral("MYHLPForm"));
}

TMYHLPForm::~TMYHLPForm()
{
    if (MYHLPForm == this)
        MYHLPForm = nullptr;
}
