#pragma once
#include "modalwindow.h"
#include "ui_sendsong.h"

class QTimer;

// The pronunciation popup: the character, its pinyin and word group, and its recording played
// three times with pauses to repeat it; then it closes itself.
class Tsendsongform : public ModalWindow, public Ui::Tsendsongform {
    Q_OBJECT
public:
    Tsendsongform();

    void Timer1Timer();
    void FormClick();

    QTimer *Timer1;

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_pressed = false;
};

extern Tsendsongform *sendsongform;
