// The literacy help window: its text to the blank, read-only but selectable, and its frame.
#include "lessonhelp.h"
#include "modalwindow.h"
#include "testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

class TestLessonHelp : public QObject {
    Q_OBJECT

private slots:
    void literacyText()
    {
        const QStringList expected = {
            u"               使用说明(请把声音音量放大)"_qs,
            u""_qs,
            u""_qs,
            u"  1.先根据教学需要编辑章节,如:第一章,第二章..."_qs,
            u"  2.每个章节可以安排最多25个字来学习,每个字的录音必须先"_qs,
            u"    制作好,然后在编辑字时就可以选择*.wav文件"_qs,
            u"  3.在主界面只要小朋友点击字,它就会弹出一个窗口,系统会自动"_qs,
            u"    发音3次,小朋友这时可以跟着发音一起读,一起学字了,"_qs,
            u"    3次发音完成后,窗口会自动关闭,"_qs,
            u"    接着小朋友再按另一个字继续学..."_qs,
            u"  "_qs,
            u""_qs,
            u"  注意："_qs,
            u"   1  声音文件可以自己灵活录制,然后才可以编辑字"_qs,
            u"      如:先录音好字<一> ,声音文件保存在安装目录下<字语音库/一.WAV>,然后在"_qs,
            u"      编辑字(新增或修改，如：<一> )时选择<字语音库/一.WAV>就可以了"_qs,
            u"   "_qs,
            u"   2  第一次使用时,本程序有自带库,你只需在编辑(修改)字（如：<一> ）时"_qs,
            u"      选择目录<字语音库/一.WAV >里对应的声音文件就可以开始试用使用了 "_qs,
            u"   "_qs,
            u"   3  编辑章节时, 章号或章节名称都不能重复"_qs,
            u"      编辑字时,字号或字都不能重复   "_qs,
            u"   "_qs,
            u""_qs,
        };
        QCOMPARE(expected.size(), 24);
        QPointer<TMYHLPForm> help = lum::createWindow(MYHLPForm);
        QCOMPARE(help->windowTitle(), QStringLiteral("使用方法"));
        QCOMPARE(help->ME1->toPlainText().split(u'\n'), expected);
        QCOMPARE(help->ME1->document()->blockCount(), 24);
        help->close();
    }

    void window()
    {
        QPointer<TMYHLPForm> help = lum::createWindow(MYHLPForm);
        const Qt::WindowFlags flags = help->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(help->size(), QSize(479, 467));
        QPlainTextEdit *me1 = help->ME1;
        QVERIFY(me1->isReadOnly());
        QCOMPARE(me1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(me1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(me1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(me1->palette().color(QPalette::Base), help->palette().color(QPalette::Button));

        help->show();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(QApplication::focusWidget(), me1);
        const QString text = me1->toPlainText();
        QTest::keyClicks(me1, QStringLiteral("abc"));
        QTest::keyClick(me1, Qt::Key_Delete);
        QTest::keyClick(me1, Qt::Key_Return);
        QCOMPARE(me1->toPlainText(), text);
        QTest::keyClick(me1, Qt::Key_Escape);
        QVERIFY(help->isVisible());
        // Selecting and copying works from the keyboard.
        QTest::keyClick(me1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(me1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), text);
        // The text box follows the window.
        help->resize(300, 300);
        QTRY_COMPARE(me1->size(), help->size());

        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(help.isNull());
        QCOMPARE(MYHLPForm, nullptr);
    }
};

LUM_TEST_MAIN(TestLessonHelp)
#include "tst_lessonhelp.moc"
