#pragma once
#include "helpwindow.h"

// How to use the arithmetic practice.
class TYSMYHLPForm : public HelpWindow {
    Q_OBJECT
public:
    TYSMYHLPForm();
};

extern TYSMYHLPForm *YSMYHLPForm;
