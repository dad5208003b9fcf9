/*
 * Tests the arithmetic practice window: problem drawing, spoken problems, answers and hints,
 * scoring over five-question rounds, switching the operation, keys, quitting and the help window.
 * init installs a fake clock and a recording sound player, records the start time, then creates
 * and shows the window. cleanup deletes the window, checks its global is cleared and then drops
 * the fakes. The numbers, answer and score come from the ysmain globals FirstNumber, SecondNumber,
 * RightAnswer and Score, and the screen is read through labels found by name.
 */
#include "fakes.h"
#include "flatbutton.h"
#include "ysmain.h"
#include "modalwindow.h"
#include "testmain.h"
#include "ysmyhlp.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace ysmain;

class TestPractice : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void draws_data();
    void draws();
    void firstRoundIsAdditionAfterStart();
    void problemIsSpoken_data();
    void problemIsSpoken();
    void wrongAnswersAndHint();
    void rightAnswerIsSpokenPraisedAndMarked();
    void fiveRightAnswersThenNewRound();
    void switchingOperationDropsTheRound();
    void keysDoNotCloseQuitDoes();
    void helpOpensOverTheRound();

private:
    // Returns null when no child has that name, so a wrong name shows up as a crash or a failed
    // check at its use.
    template <typename T = QWidget> T *w(const char *name) { return m_form->findChild<T *>(QLatin1String(name)); }
    QLabel *label(const char *name) { return w<QLabel>(name); }
    // The answer pad's buttons are named SB1 to SB10.
    TFlatSpeedButton *pad(int n) { return m_form->findChild<TFlatSpeedButton *>(QStringLiteral("SB%1").arg(n)); }
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
    // Drops a pending problem speech, for cases about what follows it.
    void hush()
    {
        // Both timers are stopped so that no spoken problem adds plays to the recorder after a
        // case's own clicks.
        m_form->Timer2->stop();
        m_form->Timer3->stop();
    }
    void start()
    {
        click(w<TFlatSpeedButton>("STARTSB"));
        hush();
    }
    QStringList marks()
    {
        // The five marks of a round, pl0 for the first question through PL4 for the fifth.
        return {label("pl0")->text(), label("PL1")->text(), label("PL2")->text(), label("PL3")->text(), label("PL4")->text()};
    }
    // Milliseconds on the fake clock from m_t0 to the moment the recorder logged a play.
    qint64 sinceStart(const RecordingSoundPlayer::Play &p) const { return m_t0.msecsTo(p.at); }

    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<RecordingSoundPlayer> m_player;
    QPointer<TYSMAINForm> m_form;
    QDateTime m_t0;
};

void TestPractice::init()
{
    // The clock and player are set up before the window is created, so the window is in place with
    // them from its first moment.
    m_clock = std::make_unique<FakeClock>();
    m_player = std::make_unique<RecordingSoundPlayer>();
    m_t0 = m_clock->now();
    lum::createWindow(YSMAINForm);
    m_form = YSMAINForm;
    m_form->show();
}

void TestPractice::cleanup()
{
    // The window goes first, while the clock and player it may use still exist.
    delete m_form;
    QVERIFY(YSMAINForm == nullptr);
    m_player.reset();
    m_clock.reset();
}

void TestPractice::draws_data()
{
    QTest::addColumn<bool>("addition");
    QTest::newRow("addition") << true;
    QTest::newRow("subtraction") << false;
}

// Each of the 45 allowed pairs is equally likely, and nothing else is ever drawn.
void TestPractice::draws()
{
    QFETCH(bool, addition);
    const int draws = 4500;
    QMap<QPair<int, int>, int> counts;
    for (int i = 0; i < draws; ++i) {
        m_clock->advance(1); // a new reading, so a new seed
        addition ? m_form->NewAddition() : m_form->NewSubtraction();
        // The allowed pairs number 45 for each operation. Addition takes a from 1 to 9 and b from
        // 1 to 10−a: 9+8+…+1. Subtraction takes a from 2 to 10 and b from 1 to a−1: 1+2+…+9.
        const int a = FirstNumber, b = SecondNumber;
        QVERIFY(b >= 1 && b <= 9);
        if (addition) {
            QVERIFY2(a >= 1 && a <= 9 && a + b <= 10 && RightAnswer == a + b, qPrintable(QString("%1+%2").arg(a).arg(b)));
        } else {
            QVERIFY2(a > b && a <= 10 && RightAnswer == a - b, qPrintable(QString("%1-%2").arg(a).arg(b)));
            QVERIFY(RightAnswer >= 1 && RightAnswer <= 9);
        }
        QCOMPARE(label("FIRSTLB")->text(), QString::number(a));
        QCOMPARE(label("SECONDLB")->text(), QString::number(b));
        ++counts[{a, b}];
    }
    QCOMPARE(label("fhlb")->text(), addition ? QStringLiteral("+") : QStringLiteral("-"));
    // Together with the range checks, 45 distinct pairs means every allowed pair turned up at
    // least once.
    QCOMPARE(counts.size(), 45);
    // 4500 draws over 45 pairs give 100 expected per pair.
    const double expected = draws / 45.0;
    double chi2 = 0;
    for (int c : counts)
        chi2 += (c - expected) * (c - expected) / expected;
    // 44 degrees of freedom: a uniform draw stays far below this.
    QVERIFY2(chi2 < 110, qPrintable(QString::number(chi2)));

    // Every problem is drawn afresh from the clock: the same readings give the same problems.
    auto problemsAt = [&](const QDateTime &t) {
        QList<QPair<int, int>> seen;
        for (int i = 0; i < 5; ++i) {
            // Draws five problems at t, t+1 ms through t+4 ms.
            m_clock->set(t.addMSecs(i));
            addition ? m_form->NewAddition() : m_form->NewSubtraction();
            seen.append({FirstNumber, SecondNumber});
        }
        return seen;
    };
    const QDateTime t = m_clock->now().addSecs(60);
    const auto first = problemsAt(t);
    // A draw at another second in between, so matching results at t cannot come from state left by
    // the first call.
    problemsAt(t.addSecs(1));
    QCOMPARE(problemsAt(t), first);
    hush();
}

void TestPractice::firstRoundIsAdditionAfterStart()
{
    QCOMPARE(label("FIRSTLB")->text(), QString());
    QCOMPARE(label("fhlb")->text(), QStringLiteral("+"));
    QCOMPARE(label("ANSWERLB")->text(), QStringLiteral("?"));
    QCOMPARE(label("fENSHULB")->text(), QStringLiteral("0分"));
    // Before STARTSB nothing responds: DELRB stays unchecked, and the pad and the hint neither
    // play a sound nor set a mark.
    click(w<QRadioButton>("DELRB"));
    click(pad(5));
    click(w<TFlatSpeedButton>("SHOWSB"));
    QVERIFY(!w<QRadioButton>("DELRB")->isChecked());
    QVERIFY(m_player->plays.isEmpty());
    QCOMPARE(marks(), QStringList(5, QString()));

    click(w<TFlatSpeedButton>("STARTSB"));
    QVERIFY(!w<TFlatSpeedButton>("STARTSB")->isEnabled());
    QVERIFY(w<QRadioButton>("ADDRB")->isEnabled() && w<QRadioButton>("DELRB")->isEnabled() && w<TFlatSpeedButton>("SHOWSB")->isEnabled() && pad(10)->isEnabled());
    QVERIFY(!w<TFlatSpeedButton>("NEXTsb")->isEnabled());
    QCOMPARE(label("fhlb")->text(), QStringLiteral("+"));
    QVERIFY(!label("FIRSTLB")->text().isEmpty());
    // Starting draws an addition and arms Timer2 at 300 ms, with Timer3 idle.
    QVERIFY(m_form->Timer2->isActive());
    QVERIFY(!m_form->Timer3->isActive());
    QCOMPARE(m_form->Timer2->interval(), 300);
    QCOMPARE(m_form->Timer3->interval(), 300);
    hush();
}

void TestPractice::problemIsSpoken_data()
{
    QTest::addColumn<bool>("addition");
    QTest::newRow("addition") << true;
    QTest::newRow("subtraction") << false;
}

void TestPractice::problemIsSpoken()
{
    QFETCH(bool, addition);
    click(w<TFlatSpeedButton>("STARTSB"));
    if (!addition) // switched before the addition was spoken: only the problem on screen is spoken
        click(w<QRadioButton>("DELRB"));
    // Timing is measured from after the clicks.
    m_t0 = m_clock->now();
    QTRY_COMPARE(m_player->plays.size(), 4);
    QVERIFY(!m_form->Timer2->isActive() && !m_form->Timer3->isActive());
    const QStringList expected = {"S" + label("FIRSTLB")->text() + ".wav", addition ? "ja.wav" : "jIAN.wav",
                                  "S" + label("SECONDLB")->text() + ".wav", "dy.wav"};
    QCOMPARE(m_player->names(), expected);
    const qint64 at[] = {1000, 4000, 7000, 10000};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(sinceStart(m_player->plays[i]) - at[i]) < 50, qPrintable(QString::number(sinceStart(m_player->plays[i]))));
    // Waiting longer than one 300 ms timer interval confirms the problem is not spoken a second
    // time.
    QTest::qWait(400);
    QCOMPARE(m_player->plays.size(), 4); // spoken once
}

void TestPractice::wrongAnswersAndHint()
{
    start();
    // One more than the answer, wrapping 10 to 1, so it stays on the pad and is wrong: 7 gives 8,
    // 10 gives 1.
    const int wrong = RightAnswer == 10 ? 1 : RightAnswer + 1;
    click(pad(wrong));
    click(pad(wrong));
    QCOMPARE(m_player->names(), QStringList({"cuo.wav", "cuo.wav"}));
    QCOMPARE(label("ANSWERLB")->text(), QStringLiteral("?"));
    QCOMPARE(marks(), QStringList(5, QString()));
    QCOMPARE(label("fENSHULB")->text(), QStringLiteral("0分"));
    QVERIFY(!w<TFlatSpeedButton>("NEXTsb")->isEnabled());

    m_player->clear();
    // The hint speaks the answer, shows it, marks the question Ⅹ in green, adds nothing and
    // enables NEXTsb.
    click(w<TFlatSpeedButton>("SHOWSB"));
    QCOMPARE(m_player->names(), QStringList({QStringLiteral("S%1.wav").arg(RightAnswer)}));
    QCOMPARE(label("ANSWERLB")->text(), QString::number(RightAnswer));
    QCOMPARE(label("pl0")->text(), QStringLiteral("Ⅹ"));
    QCOMPARE(label("pl0")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(label("fENSHULB")->text(), QStringLiteral("0分"));
    QCOMPARE(Score, 0);
    QVERIFY(w<TFlatSpeedButton>("NEXTsb")->isEnabled());
}

void TestPractice::rightAnswerIsSpokenPraisedAndMarked()
{
    start();
    const int right = RightAnswer;
    m_t0 = m_clock->now();
    click(pad(right));
    // The answer is spoken at once and the praise 3 seconds later. The mark √ is red, and 20
    // points are added.
    QCOMPARE(m_player->names(), QStringList({QStringLiteral("S%1.wav").arg(right), "CM.wav"}));
    QCOMPARE(sinceStart(m_player->plays[0]), 0);
    QVERIFY(qAbs(sinceStart(m_player->plays[1]) - 3000) < 50);
    QCOMPARE(label("ANSWERLB")->text(), QString::number(right));
    QCOMPARE(label("pl0")->text(), QStringLiteral("√"));
    QCOMPARE(label("pl0")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(label("fENSHULB")->text(), QStringLiteral("20分"));
    QVERIFY(w<TFlatSpeedButton>("NEXTsb")->isEnabled());

    // The question is answered: the pad and the hint do nothing.
    m_player->clear();
    for (int n = 1; n <= 10; ++n)
        click(pad(n));
    click(w<TFlatSpeedButton>("SHOWSB"));
    QVERIFY(m_player->plays.isEmpty());
    QCOMPARE(marks(), QStringList({"√", "", "", "", ""}));
    QCOMPARE(label("fENSHULB")->text(), QStringLiteral("20分"));
}

void TestPractice::fiveRightAnswersThenNewRound()
{
    start();
    for (int q = 0; q < 5; ++q) {
        if (q > 0) {
            // Each NEXTsb before the fifth answer clears the answer and disables itself until the
            // question is answered again.
            click(w<TFlatSpeedButton>("NEXTsb"));
            hush();
            QCOMPARE(label("ANSWERLB")->text(), QStringLiteral("?"));
            QVERIFY(!w<TFlatSpeedButton>("NEXTsb")->isEnabled());
            QCOMPARE(label("fENSHULB")->text(), QStringLiteral("%1分").arg(20 * q)); // marks stay within a round
        }
        click(pad(RightAnswer));
    }
    QCOMPARE(marks(), QStringList(5, QStringLiteral("√")));
    QCOMPARE(label("fENSHULB")->text(), QStringLiteral("100分"));
    QCOMPARE(Score, 100);

    // A NEXTsb after the fifth question starts a new round: the marks and score are cleared and a
    // new problem is queued on Timer2.
    click(w<TFlatSpeedButton>("NEXTsb"));
    QCOMPARE(label("fENSHULB")->text(), QStringLiteral("0分"));
    QCOMPARE(marks(), QStringList(5, QString()));
    QCOMPARE(label("ANSWERLB")->text(), QStringLiteral("?"));
    QCOMPARE(label("fhlb")->text(), QStringLiteral("+"));
    QVERIFY(m_form->Timer2->isActive());
    hush();
    click(pad(RightAnswer));
    QCOMPARE(marks(), QStringList({"√", "", "", "", ""}));
}

void TestPractice::switchingOperationDropsTheRound()
{
    start();
    click(pad(RightAnswer));
    // ADDRB is already checked, so clicking it keeps the answered mark and the shown answer.
    click(w<QRadioButton>("ADDRB")); // already selected: nothing happens
    QCOMPARE(label("pl0")->text(), QStringLiteral("√"));
    QCOMPARE(label("ANSWERLB")->text(), QString::number(RightAnswer));

    // Switching to subtraction drops the round: marks and score are cleared, and a subtraction
    // with first above second is drawn and queued on Timer3.
    click(w<QRadioButton>("DELRB"));
    QVERIFY(w<QRadioButton>("DELRB")->isChecked());
    QCOMPARE(marks(), QStringList(5, QString()));
    QCOMPARE(label("fENSHULB")->text(), QStringLiteral("0分"));
    QCOMPARE(Score, 0);
    QCOMPARE(label("fhlb")->text(), QStringLiteral("-"));
    QCOMPARE(label("ANSWERLB")->text(), QStringLiteral("?"));
    QVERIFY(FirstNumber > SecondNumber);
    QVERIFY(m_form->Timer3->isActive());
    hush();

    click(w<TFlatSpeedButton>("SHOWSB"));
    click(w<TFlatSpeedButton>("NEXTsb"));
    QCOMPARE(label("fhlb")->text(), QStringLiteral("-")); // the next problem keeps the operation
    QCOMPARE(label("pl0")->text(), QStringLiteral("Ⅹ"));
    // Switching back mid-question also clears the mark that was just set.
    click(w<QRadioButton>("ADDRB")); // mid-question
    QCOMPARE(label("fhlb")->text(), QStringLiteral("+"));
    QCOMPARE(label("pl0")->text(), QString());
    hush();
}

void TestPractice::keysDoNotCloseQuitDoes()
{
    start();
    QTest::keyClick(m_form, Qt::Key_Escape);
    QTest::keyClick(m_form, Qt::Key_Return);
    QTest::keyClick(m_form, Qt::Key_Enter);
    // Events are processed so that a close queued by a key would already have taken effect.
    QCoreApplication::processEvents();
    QVERIFY(m_form && m_form->isVisible());
    QVERIFY(m_player->plays.isEmpty());
    QCOMPARE(label("ANSWERLB")->text(), QStringLiteral("?"));

    click(w<QToolButton>("QuitSb"));
    // QTRY_VERIFY polls until the window closed by QuitSb has been deleted.
    QTRY_VERIFY(m_form.isNull());
    QVERIFY(YSMAINForm == nullptr);
}

void TestPractice::helpOpensOverTheRound()
{
    start();
    click(pad(RightAnswer));
    m_player->clear();
    QStringList seen;
    // HELPSB opens the help modally, so the checks run from the help's own loop. Escape must leave
    // the help open, so it is closed directly.
    QTimer::singleShot(0, this, [&] {
        QVERIFY(YSMYHLPForm && YSMYHLPForm->isModal() && YSMYHLPForm->isVisible());
        seen = YSMYHLPForm->findChild<QPlainTextEdit *>("ME1")->toPlainText().split('\n');
        QTest::keyClick(YSMYHLPForm, Qt::Key_Escape);
        QVERIFY(YSMYHLPForm);
        YSMYHLPForm->close();
    });
    click(w<QToolButton>("HELPSB"));
    QCOMPARE(seen.size(), 15);
    QTRY_VERIFY(YSMYHLPForm == nullptr);
    // Opening and closing the help must leave the round, its marks and its score untouched and
    // play nothing.
    QVERIFY(m_player->plays.isEmpty()); // no sound stopped
    QCOMPARE(label("pl0")->text(), QStringLiteral("√"));
    QCOMPARE(label("fENSHULB")->text(), QStringLiteral("20分"));
}

LUM_TEST_MAIN(TestPractice)
#include "tst_practice.moc"
