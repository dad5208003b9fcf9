#pragma once
#include "modalwindow.h"
#include "ui_about.h"

// The about box: the title line and the maker's website; OK or Esc closes it.
class TAboutForm : public ModalWindow, public Ui::TAboutForm {
    Q_OBJECT
public:
    TAboutForm();

    void NextSbClick();
    void Label3Click();
    void Label3MouseMove();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Returns true when it took the key.
    bool FormKeyPress(const QKeyEvent *event);
};

extern TAboutForm *AboutForm;
