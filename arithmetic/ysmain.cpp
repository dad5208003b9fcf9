/*
 * Runs a spoken arithmetic quiz: each problem is two drawn numbers with + or −, shown in labels
 * and then spoken from sound files after a timer tick. The child answers with ten number buttons
 * or asks to be shown the answer. Round state lives in the ysmain globals: five slots filled in
 * order with a mark as problems are answered or shown, a score of 20 for each mark earned by the
 * child, and the current right answer. STARTSB enables the controls and starts the first round;
 * NEXTsb draws the next problem, or starts a new round once the fifth slot is marked, and
 * switching operation restarts the round.
 */
#include "ysmain.h"
#include "ui_ysmain.h"
#include "application.h"
#include "clock.h"
#include "pictures.h"
#include "shared.h"
#include "sound.h"
#include "ysmyhlp.h"
#include "look.h"
#include "modalwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <random>

using lum::setBackground;
using lum::setTextColour;

TYSMAINForm *YSMAINForm = nullptr;

namespace ysmain {
bool AnsweredSlots[5] = {false, false, false, false, false};
qint32 Score = 0;
qint32 ChosenAnswer = 0;
qint32 RightAnswer = 0;
qint32 FirstNumber = 0;
qint32 SecondNumber = 0;
} // namespace ysmain

using namespace ysmain;

namespace {

const QString kPlus = QStringLiteral("+");
const QString kMinus = QStringLiteral("-");
const QString kOpen = QStringLiteral("?");
const QString kRight = QStringLiteral("√");
const QString kHint = QStringLiteral("Ⅹ");

// The marks' colours: a right answer red, a shown one green.
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

// The design block that the body's components are placed in.
const QSize kBodySize(800, 514);

// Reseeded before every draw of a problem, so its default seed is never used.
std::mt19937 generator;

// Reseeded at every problem; the whole millisecond reading goes into the seed.
void reseedFromClock()
{
    const quint64 ms = quint64(lum::clock().now().toMSecsSinceEpoch());
    // Two problems started within the same millisecond get the same numbers.
    std::seed_seq seq{quint32(ms), quint32(ms >> 32)};
    generator.seed(seq);
}

// A uniform draw from 0 to n - 1.
int randomBelow(int n)
{
    // n must be at least 1; n = 10 gives 0 to 9.
    return std::uniform_int_distribution<int>(0, n - 1)(generator);
}

// Zero is redrawn, so the result lies in 1 to n − 1, and n must be at least 2 for the loop to end.
int drawNonZero(int n)
{
    int v;
    do
        v = randomBelow(n);
    while (v == 0);
    return v;
}

QString numberSound(qint32 n)
{
    // For example, 7 gives "S7.wav"; it is used for both operands and for the answer, all of which
    // lie in 1 to 10.
    return QStringLiteral("S%1.wav").arg(n);
}

} // namespace

// Both timers are children of the form, so they are destroyed with it.
TYSMAINForm::TYSMAINForm() : Timer2(new QTimer(this)), Timer3(new QTimer(this))
{
    setupUi(this);
    lum::applyPixelSizes(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    lum::maximise(this);

    setPictures({{HELPSB, "help"}, {QuitSb, "return"}});
    // The body lies on the system's menu text colour.
    setBackground(mianpl, QApplication::palette("QMenu").color(QPalette::Active, QPalette::WindowText));

    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer3->setObjectName(QStringLiteral("Timer3"));
    // Each tick handler stops its own timer first, so a problem is spoken once, 300 ms after it
    // appears.
    Timer2->setInterval(300);
    Timer3->setInterval(300);
    connect(Timer2, &QTimer::timeout, this, &TYSMAINForm::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &TYSMAINForm::Timer3Timer);

    // Only a change of selection acts; the button losing its selection says nothing.
    connect(ADDRB, &QAbstractButton::toggled, this, [this](bool on) { if (on) ADDRBClick(); });
    connect(DELRB, &QAbstractButton::toggled, this, [this](bool on) { if (on) DELRBClick(); });
    lum::connectClicks(this, {
        {SB1, &TYSMAINForm::SB1Click},
        {SB2, &TYSMAINForm::SB2Click},
        {SB3, &TYSMAINForm::SB3Click},
        {SB4, &TYSMAINForm::SB4Click},
        {SB5, &TYSMAINForm::SB5Click},
        {SB6, &TYSMAINForm::SB6Click},
        {SB7, &TYSMAINForm::SB7Click},
        {SB8, &TYSMAINForm::SB8Click},
        {SB9, &TYSMAINForm::SB9Click},
        {SB10, &TYSMAINForm::SB10Click},
        {STARTSB, &TYSMAINForm::STARTSBClick},
        {SHOWSB, &TYSMAINForm::SHOWSBClick},
        {NEXTsb, &TYSMAINForm::NEXTsbClick},
        {HELPSB, &TYSMAINForm::HELPSBClick},
        {QuitSb, &TYSMAINForm::QuitSbClick},
    });

    // The body keeps its designed arrangement, centred in whatever room the screen gives.
    mianpl->installEventFilter(this);
}

bool TYSMAINForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mianpl && event->type() == QEvent::Resize)
        centreBody();
    return ModalWindow::eventFilter(watched, event);
}

// Children are moved relative to where they are now, so only the change since the last placement
// is applied; m_bodyOffset starts at (0, 0), the design position.
void TYSMAINForm::centreBody()
{
    const QSize room = mianpl->size();
    const QPoint offset(qMax(0, (room.width() - kBodySize.width()) / 2),
                        qMax(0, (room.height() - kBodySize.height()) / 2));
    // For example, mianpl at 1000×700 gives an offset of (100, 93). A later resize to 900×600
    // gives (50, 43), so every child moves by (−50, −50).
    const QPoint shift = offset - m_bodyOffset;
    if (shift.isNull())
        return;
    for (QWidget *child : mianpl->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() + shift);
    m_bodyOffset = offset;
}

void TYSMAINForm::keyPressEvent(QKeyEvent *event)
{
    // The window has no close key and no default button.
    switch (event->key()) {
    // These three keys are swallowed; every other key goes to ModalWindow.
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        ModalWindow::keyPressEvent(event);
    }
}

bool TYSMAINForm::questionOpen() const
{
    // The "?" stays until CheckAnswer writes the number, so answer clicks and SHOWSB are ignored
    // from then until a new problem is drawn.
    return ANSWERLB->text() == kOpen;
}

bool TYSMAINForm::addition() const
{
    // If neither choice is checked, the quiz runs subtraction.
    return ADDRB->isChecked();
}

void TYSMAINForm::STARTSBClick()
{
    // STARTSB is disabled after one use, so later rounds come from NEXTsb or from a change of
    // operation.
    STARTSB->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(ADDRB), static_cast<QWidget *>(DELRB),
                       static_cast<QWidget *>(SHOWSB)})
        w->setEnabled(true);
    for (QWidget *w : {SB1, SB2, SB3, SB4, SB5, SB6, SB7, SB8, SB9, SB10})
        w->setEnabled(true);
    StartRound(addition() ? kPlus : kMinus);
}

void TYSMAINForm::StartRound(const QString &operation)
{
    // An operation other than kPlus or kMinus clears the round but draws no problem.
    for (bool &slot : AnsweredSlots)
        slot = false;
    fENSHULB->setText(QStringLiteral("0分"));
    Score = 0;
    for (QLabel *pl : {pl0, PL1, PL2, PL3, PL4})
        pl->clear();
    ANSWERLB->setText(kOpen);
    if (operation == kPlus)
        NewAddition();
    else if (operation == kMinus)
        NewSubtraction();
}

void TYSMAINForm::NewAddition()
{
    reseedFromClock();
    ANSWERLB->setText(kOpen);
    fhlb->setText(kPlus);
    FIRSTLB->clear();
    SECONDLB->clear();
    // NEXTsb stays off until CheckAnswer accepts or shows the answer.
    NEXTsb->setEnabled(false);
    int a, b;
    // Both numbers lie in 1 to 9 and are redrawn as a pair until the sum is at most 10, so the
    // answer fits the ten answer buttons. For example, 6 and 7 (13) are redrawn, while 3 and 7
    // (10) are kept.
    do {
        a = drawNonZero(10);
        b = drawNonZero(10);
    } while (a + b > 10);
    FIRSTLB->setText(QString::number(a));
    SECONDLB->setText(QString::number(b));
    RightAnswer = a + b;
    FirstNumber = a;
    SecondNumber = b;
    // Only the problem on screen is spoken; enabling a running timer leaves its tick where it was.
    Timer3->stop();
    if (!Timer2->isActive())
        Timer2->start();
}

void TYSMAINForm::NewSubtraction()
{
    reseedFromClock();
    ANSWERLB->setText(kOpen);
    NEXTsb->setEnabled(false);
    fhlb->setText(kMinus);
    FIRSTLB->clear();
    SECONDLB->clear();
    int a, b;
    // Both numbers lie in 1 to 10 and are redrawn until the second is smaller, so the result is 1
    // to 9. For example, 4 and 9 are redrawn, while 9 and 4 give 5.
    do {
        a = drawNonZero(11);
        b = drawNonZero(11);
    } while (b >= a);
    FIRSTLB->setText(QString::number(a));
    SECONDLB->setText(QString::number(b));
    RightAnswer = a - b;
    FirstNumber = a;
    SecondNumber = b;
    // Stopping the addition timer keeps an abandoned addition problem from being spoken.
    Timer2->stop();
    if (!Timer3->isActive())
        Timer3->start();
}

void TYSMAINForm::speakProblem(const QString &operatorSound)
{
    // The spoken order is first number, operator, second number, then dy.wav, with WaitSeconds
    // between the sounds.
    WaitSeconds(1);
    lum::playSound(numberSound(FirstNumber));
    WaitSeconds(3);
    lum::playSound(operatorSound);
    WaitSeconds(3);
    lum::playSound(numberSound(SecondNumber));
    WaitSeconds(3);
    lum::playSound(QStringLiteral("dy.wav"));
}

void TYSMAINForm::Timer2Timer()
{
    Timer2->stop();
    speakProblem(QStringLiteral("ja.wav"));
}

void TYSMAINForm::Timer3Timer()
{
    Timer3->stop();
    speakProblem(QStringLiteral("jIAN.wav"));
}

void TYSMAINForm::AnswerClick(qint32 number)
{
    if (!questionOpen())
        return;
    // Mode 0 marks the child's own answer.
    ChosenAnswer = number;
    CheckAnswer(0);
}

void TYSMAINForm::SHOWSBClick()
{
    if (!questionOpen())
        return;
    // Setting the chosen answer to the right one sends CheckAnswer down its accepting path with
    // mode 1: a hint mark and no points.
    ChosenAnswer = RightAnswer;
    CheckAnswer(1);
}

void TYSMAINForm::CheckAnswer(qint32 mode)
{
    // A wrong answer only plays a sound: the question stays open, no slot is used and the child
    // may try again.
    if (ChosenAnswer != RightAnswer) {
        lum::playSound(QStringLiteral("cuo.wav"));
        return;
    }
    ANSWERLB->setText(QString::number(RightAnswer));
    lum::playSound(numberSound(RightAnswer));
    QString mark;
    // Only mode 1 gives the hint mark; any other mode earns the right mark, a pause and CM.wav.
    if (mode == 1) {
        mark = kHint;
    } else {
        mark = kRight;
        WaitSeconds(3);
        lum::playSound(QStringLiteral("CM.wav"));
    }
    NEXTsb->setEnabled(true);
    RecordMark(mark);
}

void TYSMAINForm::RecordMark(const QString &mark)
{
    QLabel *panels[] = {pl0, PL1, PL2, PL3, PL4};
    int i = 0;
    // Slots fill from 0 to 4, so i is the first unmarked question of the round.
    while (i < 5 && AnsweredSlots[i])
        ++i;
    if (i == 5)
        return; // a full round takes no sixth mark
    AnsweredSlots[i] = true;
    panels[i]->setText(mark);
    setTextColour(panels[i], mark == kRight ? kRed : kGreen);
    // Only the child's own right answers score, so a round of five gives at most 100.
    if (mark == kRight)
        Score += 20;
    fENSHULB->setText(QStringLiteral("%1分").arg(Score));
}

void TYSMAINForm::NEXTsbClick()
{
    // Once the fifth slot is marked, Next starts a fresh round in the current operation, resetting
    // the score; before that it only draws a new problem.
    if (AnsweredSlots[4])
        StartRound(addition() ? kPlus : kMinus);
    else if (addition())
        NewAddition();
    else
        NewSubtraction();
}

// Choosing an operation abandons the round under way.
void TYSMAINForm::ADDRBClick()
{
    StartRound(kPlus);
}

void TYSMAINForm::DELRBClick()
{
    StartRound(kMinus);
}

void TYSMAINForm::HELPSBClick()
{
    lum::showModal(YSMYHLPForm);
}

void TYSMAINForm::QuitSbClick()
{
    close();
}
