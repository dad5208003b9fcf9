// The lessons' help windows: each text to the blank, read-only but selectable, and the frame.
#include "lessonhelp.h"
#include "modalwindow.h"
#include "testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

namespace {

// Expected text of lesson 0's help, one element per line; blank and space-only lines count, and
// the final empty element means the text ends with a newline.
const QStringList literacyLines = {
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

// Lesson 1's expected text, 23 elements, one fewer than the other two tables.
const QStringList poemsLines = {
    u"               使用说明(请把声音音量放大)"_qs,
    u""_qs,
    u"  1.先根据教学需要编辑章节,如:古诗,现代诗..."_qs,
    u"  2.每个章节可以安排最多20首诗来学习,每首诗的录音必须先"_qs,
    u"    制作好,然后在编辑诗时就可以选择*.wav文件"_qs,
    u"  3.在主界面只要小朋友点击诗名,就会显示诗的内容,如果想"_qs,
    u"    发音朗读,可按<朗读>按钮(或者双击左边的诗名就可自动朗读),"_qs,
    u"    小朋友这时可以跟着语音一起朗读,一起学诗了,"_qs,
    u"    接着小朋友可按<上一首>或<下一首>继续学诗了..."_qs,
    u"  "_qs,
    u""_qs,
    u"  注意:"_qs,
    u"   1  声音文件可以自己灵活录制,然后才可以编辑诗"_qs,
    u"      如:先录音好诗<静夜思> , 声音文件保存在安装目录下<诗语音库/静夜思.WAV>,然"_qs,
    u"      后在编辑诗(新增或修改,如：<静夜思> )时选择<诗语音库/静夜思.WAV>就可以了"_qs,
    u""_qs,
    u"   2  第一次使用时,本程序有自带库,你只需在编辑(修改)诗（如：<静夜思> ）时"_qs,
    u"      选择目录<诗语音库/静夜思.WAV >里对应的声音文件就可以开始试用使用了 "_qs,
    u"   "_qs,
    u"   3  编辑章节时, 章号或章节名称都不能重复"_qs,
    u"      编辑诗时,诗号或诗名都不能重复"_qs,
    u"   "_qs,
    u""_qs,
};

const QStringList englishLines = {
    u"               使用说明(请把声音音量放大)"_qs,
    u""_qs,
    u"  1.先根据教学需要编辑章节,如:单词,日常用语..."_qs,
    u"  2.每章节可以安排最多20句英语来学习,每句英语的录音必须先"_qs,
    u"    制作好,然后在编辑英语时就可以选择*.wav文件"_qs,
    u"  3.在主界面只要小朋友点击英语名,就会显示英语的汉语翻译,如果想"_qs,
    u"    发音朗读,可按<朗读>按钮(或者双击左边的英语名就可自动朗读),"_qs,
    u"    小朋友这时可以跟着语音一起朗读,一起学英语了,"_qs,
    u"    接着小朋友可按<上一句>或<下一句>继续学英语了..."_qs,
    u"  "_qs,
    u""_qs,
    u"  注意:"_qs,
    u"   1  声音文件可以自己灵活录制,然后才可以编辑英语"_qs,
    u"      如:先录音好英语<FATHER> , 声音文件保存在安装目录下<英语语音库"_qs,
    u"      /FATHER.WAV>,然后在编辑英语(新增或修改，如：<FATHER> )时"_qs,
    u"      选择<英语语音库/FATHER.WAV>就可以了"_qs,
    u""_qs,
    u"   2  第一次使用时,本程序有自带库,你只需在编辑(修改)英语（如：< FATHER > ）时"_qs,
    u"      选择目录<英语语音库/FATHER.WAV >里对应的声音文件就可以开始试用使用了 "_qs,
    u"   "_qs,
    u"   3  编辑章节时, 章号或章节名称都不能重复"_qs,
    u"      编辑英语时,语号或英语名都不能重复"_qs,
    u""_qs,
    u""_qs,
};

// Creates a lesson's help window into its global.
LessonHelpWindow *create(int lesson)
{
    // Lessons 0 and 1 pick their own global, and any other value, including negatives, falls to
    // the third, so the rows 0, 1 and 2 reach every window.
    switch (lesson) {
    case 0:
        return lum::createWindow(MYHLPForm);
    case 1:
        return lum::createWindow(xsMYHLPForm);
    default:
        return lum::createWindow(xyyMYHLPForm);
    }
}

// Uses the same lesson-to-global mapping as create().
bool globalCleared(int lesson)
{
    // Returns true only when that lesson's global is null, which window() expects once the closed
    // window has been deleted.
    return lesson == 0 ? !MYHLPForm : lesson == 1 ? !xsMYHLPForm : !xyyMYHLPForm;
}

} // namespace

// Both tests are data-driven: each runs once for each of the three rows added by lessons().
class TestLessonHelp : public QObject {
    Q_OBJECT

    static void lessons()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("count");
        // Columns in order: lesson, window title, window size, expected lines, expected line
        // count.
        QTest::newRow("literacy") << 0 << u"使用方法"_qs << QSize(479, 467) << literacyLines << 24;
        QTest::newRow("poems") << 1 << u"使用说明"_qs << QSize(527, 501) << poemsLines << 23;
        QTest::newRow("English") << 2 << u"使用说明"_qs << QSize(520, 495) << englishLines << 24;
    }

private slots:
    // Sharing lessons() with window_data() gives both tests the same rows.
    void text_data() { lessons(); }
    void text()
    {
        QFETCH(int, lesson);
        QFETCH(QString, caption);
        QFETCH(QStringList, lines);
        QFETCH(int, count);
        // Checking the table against its count first makes a miscounted table fail here, before
        // any window is compared.
        QCOMPARE(lines.size(), count);
        QPointer<LessonHelpWindow> help = create(lesson);
        QCOMPARE(help->windowTitle(), caption);
        // Splitting on '\n' keeps empty parts, so "a\n" gives {"a", ""}; trailing blank elements
        // must therefore match trailing newlines exactly.
        QCOMPARE(help->ME1->toPlainText().split(u'\n'), lines);
        // Each line is one block, including the empty last one ("a\n" gives two blocks), so this
        // count must equal the split size.
        QCOMPARE(help->ME1->document()->blockCount(), count);
        help->close();
    }

    void window_data() { lessons(); }
    void window()
    {
        QFETCH(int, lesson);
        QFETCH(QSize, size);
        QPointer<LessonHelpWindow> help = create(lesson);
        const Qt::WindowFlags flags = help->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // Only the close button is asked for; a minimise or maximise button fails the test.
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(help->size(), size);
        QPlainTextEdit *me1 = help->ME1;
        QVERIFY(me1->isReadOnly());
        QCOMPARE(me1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(me1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(me1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The text area's base colour must equal the window's button colour, so the blank area
        // takes the frame's colour.
        QCOMPARE(me1->palette().color(QPalette::Base), help->palette().color(QPalette::Button));

        help->show();
        // Waiting for activation lets focus settle and lets the key events below reach the editor.
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(QApplication::focusWidget(), me1);
        const QString text = me1->toPlainText();
        QTest::keyClicks(me1, QStringLiteral("abc"));
        QTest::keyClick(me1, Qt::Key_Delete);
        QTest::keyClick(me1, Qt::Key_Return);
        // Typing, Delete and Return must leave the text unchanged, since the editor is read-only.
        QCOMPARE(me1->toPlainText(), text);
        QTest::keyClick(me1, Qt::Key_Escape);
        // Escape must not close the help window.
        QVERIFY(help->isVisible());
        // Selecting and copying works from the keyboard.
        QTest::keyClick(me1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(me1, Qt::Key_C, Qt::ControlModifier);
        // The whole text must reach the clipboard, so selection still works in read-only mode.
        QCOMPARE(QApplication::clipboard()->text(), text);
        // The text box follows the window.
        help->resize(300, 300);
        // QTRY retries while the layout applies the resize; the editor must fill the window with
        // no margin.
        QTRY_COMPARE(me1->size(), help->size());

        help->close();
        // Running the deferred deletes here lets the QPointer go null only if closing scheduled
        // the window's deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(help.isNull());
        // The lesson's global must also be null, not left pointing at the deleted window.
        QVERIFY(globalCleared(lesson));
    }
};

LUM_TEST_MAIN(TestLessonHelp)
#include "tst_lessonhelp.moc"
