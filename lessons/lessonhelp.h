#pragma once
#include "helpwindow.h"

// The literacy lesson's help window.
class TMYHLPForm : public HelpWindow {
    Q_OBJECT
public:
    TMYHLPForm();
    ~TMYHLPForm() override;
};

extern TMYHLPForm *MYHLPForm;
