#pragma once
#include "modalwindow.h"

#include <memory>

class QFrame;
class QLabel;
class QTimer;
namespace Ui { class Tsendsongform; }

// The pronunciation popup: the character, its pinyin and word group, and its recording played
// three times with pauses to repeat it; then it closes itself.
class Tsendsongform : public ModalWindow {
    Q_OBJECT
public:
    Tsendsongform();
    ~Tsendsongform() override;

    void Timer1Timer();
    void FormClick();

    QLabel *FYLB;
    QFrame *Panel1;
    QLabel *ZILB;
    QLabel *NOLB;
    QTimer *Timer1;

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::Tsendsongform> ui;
    bool m_pressed = false;
};

extern Tsendsongform *sendsongform;
