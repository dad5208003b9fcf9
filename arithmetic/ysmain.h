#pragma once
#include "modalwindow.h"
#include "ui_ysmain.h"

#include <QPoint>
#include <QString>

class QTimer;

// The round of the arithmetic practice. It outlives the window, but every opening starts a new
// round before any of it is read.
namespace ysmain {
extern bool AnsweredSlots[5];   // true once question i + 1 of the round carries a mark
extern qint32 Score;
extern qint32 ChosenAnswer;     // the answer being judged
extern qint32 RightAnswer;
extern qint32 FirstNumber;
extern qint32 SecondNumber;
} // namespace ysmain

// The spoken addition and subtraction quiz, scored in rounds of five questions.
class TYSMAINForm : public ModalWindow, public Ui::TYSMAINForm {
    Q_OBJECT
public:
    TYSMAINForm();

    QTimer *Timer2;
    QTimer *Timer3;

    void StartRound(const QString &operation);
    void NewAddition();
    void NewSubtraction();
    void CheckAnswer(qint32 mode);
    void RecordMark(const QString &mark);

    void STARTSBClick();
    void ADDRBClick();
    void DELRBClick();
    void SB1Click() { AnswerClick(1); }
    void SB2Click() { AnswerClick(2); }
    void SB3Click() { AnswerClick(3); }
    void SB4Click() { AnswerClick(4); }
    void SB5Click() { AnswerClick(5); }
    void SB6Click() { AnswerClick(6); }
    void SB7Click() { AnswerClick(7); }
    void SB8Click() { AnswerClick(8); }
    void SB9Click() { AnswerClick(9); }
    void SB10Click() { AnswerClick(10); }
    void SHOWSBClick();
    void NEXTsbClick();
    void Timer2Timer();
    void Timer3Timer();
    void HELPSBClick();
    void QuitSbClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AnswerClick(qint32 number);
    bool questionOpen() const;
    bool addition() const;
    void speakProblem(const QString &operatorSound);
    void centreBody();
    QPoint m_bodyOffset;
};

extern TYSMAINForm *YSMAINForm;
