#pragma once
#include "helpwindow.h"

// How to use the arithmetic practice.
class TYSMYHLPForm : public HelpWindow {
    Q_OBJECT
public:
    TYSMYHLPForm();
    ~TYSMYHLPForm() override;
};

extern TYSMYHLPForm *YSMYHLPForm;
