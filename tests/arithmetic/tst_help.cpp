/*
 * Checks the arithmetic help window: its title, its fixed outer size, and that it has no minimise
 * or maximise buttons. The memo ME1 must show exactly the fifteen expected lines and ignore
 * typing, it must fill the window after a resize, and deleting the window must clear its global.
 */
#include "modalwindow.h"
#include "testmain.h"
#include "ysmyhlp.h"

#include <QPlainTextEdit>
#include <QtTest>

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void showsTheFifteenLinesReadOnly();
};

void TestHelp::showsTheFifteenLinesReadOnly()
{
    lum::createWindow(YSMYHLPForm);
    TYSMYHLPForm *f = YSMYHLPForm;
    f->show();
    QCOMPARE(f->windowTitle(), QStringLiteral("使用说明"));
    QCOMPARE(f->frameGeometry().size(), QSize(456, 474)); // the outer size
    QVERIFY(!(f->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    const QStringList expected = {
        "               使用说明(请把声音音量放大)",
        "",
        "  1.按<开始练习>,即可开始练习算数了",
        "  2.在练习期间可以随意选择是加法运算还是减法运算",
        "  3.每次记分以5题为标准,20分一题.",
        "    每次等题目发音完毕后,小朋友即可按最下面的数字符号确定你的答案",
        "  4.如果答对了系统会加分20分;如果不知道答案请按<提示答案>,",
        "    则本题没有得分",
        "  5.按<下一题>继续下一题的练习...",
        "    ",
        "",
        "  注意:",
        "   1 每次题目开始时,小朋友必须等题目发音完毕后,才可以选择答案",
        "   ",
        "",
    };
    QPlainTextEdit *memo = f->findChild<QPlainTextEdit *>("ME1");
    // Splitting on line breaks keeps blank and space-only lines; the final empty entry means the
    // text ends with a line break.
    QCOMPARE(memo->toPlainText().split('\n'), expected);
    QCOMPARE(memo->document()->blockCount(), 15);

    memo->setFocus();
    QTest::keyClicks(memo, "abc");
    QTest::keyClick(memo, Qt::Key_Backspace);
    QCOMPARE(memo->toPlainText().split('\n'), expected);

    f->resize(600, 300);
    QCOMPARE(memo->size(), QSize(600, 300));

    delete f;
    QVERIFY(YSMYHLPForm == nullptr);
}

LUM_TEST_MAIN(TestHelp)
#include "tst_help.moc"
