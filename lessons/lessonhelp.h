#pragma once
#include "helpwindow.h"
#include "modules.h"

// A reading lesson's help window: its caption, outer size and lines come from the module.
class LessonHelpWindow : public HelpWindow {
    Q_OBJECT
public:
    explicit LessonHelpWindow(const LessonModule &module);
};

class TMYHLPForm : public LessonHelpWindow {
    Q_OBJECT
public:
    TMYHLPForm();
};

class TxsMYHLPForm : public LessonHelpWindow {
    Q_OBJECT
public:
    TxsMYHLPForm();
};

class TxyyMYHLPForm : public LessonHelpWindow {
    Q_OBJECT
public:
    TxyyMYHLPForm();
};

extern TMYHLPForm *MYHLPForm;
extern TxsMYHLPForm *xsMYHLPForm;
extern TxyyMYHLPForm *xyyMYHLPForm;
