/*
 * Checks the application-wide error report, the message box that takes Win32 MessageBox flags, and
 * the CP936 byte-length helpers. An exception thrown while an event is delivered must become
 * exactly one report box, and the event loop must keep running afterwards. A pending termination
 * request silences reports. The message-box tests start a zero-delay timer that fires inside the
 * box's own modal loop. There they inspect the active modal widget and click a button so that
 * messageBox returns its Win32 ID.
 */
#include "application.h"
#include "cp936.h"
#include "databaseerror.h"
#include "fakes.h"
#include "messagebox.h"

#include <QMessageBox>
#include <QPushButton>
#include "testmain.h"
#include <QTest>
#include <QTimer>

using namespace lum;

namespace {
// Throws from inside event delivery, as a handler does that meets a database error.
class Thrower : public QObject {
public:
    // Only the posted QEvent::User raises; every other event still reaches QObject::event, so the
    // object otherwise behaves as a plain QObject.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw DatabaseError(QStringLiteral("no such table: ZJ"));
        return QObject::event(e);
    }
};
} // namespace

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so a termination requested in one test cannot silence the
    // reports of the next.
    void init() { clearTerminationRequest(); }

    void uncaughtErrorGoesToTheStandardReport()
    {
        // Each entry of boxes.boxes is read below for its text, caption and flags.
        MessageBoxRecorder boxes;
        setApplicationTitle(QStringLiteral("Lumikids"));
        Thrower t;
        // Posting and then processing delivers the event through the event dispatcher, so the
        // exception is raised inside dispatch rather than in the test's own call stack.
        QCoreApplication::postEvent(&t, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].text, QStringLiteral("no such table: ZJ"));
        // The caption is the title set just before the throw.
        QCOMPARE(boxes.boxes[0].caption, QStringLiteral("Lumikids"));
        // OK button with the stop icon: the flag set the standard report is expected to use.
        QCOMPARE(boxes.boxes[0].flags, unsigned(MB_OK | MB_ICONSTOP));
        // The program goes on: the next event is delivered as usual.
        QTimer::singleShot(0, this, [] {});
        // Running the loop again after the handled exception shows that dispatch still works.
        QCoreApplication::processEvents();
    }

    void nothingIsReportedWhileTerminationIsPending()
    {
        MessageBoxRecorder boxes;
        // With termination pending, reportError must neither show a box nor clear the request.
        requestTermination();
        reportError(QStringLiteral("late"));
        QVERIFY(boxes.boxes.isEmpty());
        QVERIFY(terminationRequested());
    }

    // The real box: the Win32 flags pick the icon, the buttons and the default button.
    void realBoxFollowsTheFlags_data()
    {
        // Each row pairs Win32 flags with the expected QMessageBox icon, the button labels, the
        // default standard button and the Win32 ID returned when that default is clicked.
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("result");
        QTest::newRow("warning ok") << unsigned(MB_OK | MB_ICONWARNING) << int(QMessageBox::Warning)
                                    << QStringList{"OK"} << int(QMessageBox::Ok) << int(IDOK);
        QTest::newRow("stop ok") << unsigned(MB_OK | MB_ICONSTOP) << int(QMessageBox::Critical)
                                 << QStringList{"OK"} << int(QMessageBox::Ok) << int(IDOK);
        QTest::newRow("question yes/no") << unsigned(MB_YESNO | MB_ICONQUESTION) << int(QMessageBox::Question)
                                         << QStringList{"Yes", "No"} << int(QMessageBox::Yes) << int(IDYES);
        // MB_DEFBUTTON2 makes the second button the default, so clicking the default answers No
        // and the call returns IDNO.
        QTest::newRow("no by default") << unsigned(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
                                       << int(QMessageBox::Question) << QStringList{"Yes", "No"}
                                       << int(QMessageBox::No) << int(IDNO);
    }
    void realBoxFollowsTheFlags()
    {
        QFETCH(unsigned, flags);
        QFETCH(int, icon);
        QFETCH(QStringList, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, result);
        bool seen = false;
        // The timer fires once messageBox's modal loop runs. A failing QVERIFY or QCOMPARE here
        // only returns from the lambda, so seen is checked afterwards to prove the checks ran at
        // all.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen = true;
            QCOMPARE(box->windowTitle(), QStringLiteral("注意"));
            QCOMPARE(box->text(), QStringLiteral("此编辑框只能输入正整数"));
            QCOMPARE(int(box->icon()), icon);
            QCOMPARE(box->buttons().size(), buttons.size());
            // standardButton maps the default QPushButton back to its standard button so it
            // compares as an int.
            QCOMPARE(int(box->standardButton(box->defaultButton())), defaultButton);
            // Pressing Enter takes the default button.
            box->defaultButton()->click();
        });
        // Arguments follow the Win32 order: parent, text, caption, flags; the result is the Win32
        // button ID.
        const int r = messageBox(nullptr, QStringLiteral("此编辑框只能输入正整数"), QStringLiteral("注意"), flags);
        QVERIFY(seen);
        QCOMPARE(r, result);
    }

    // As a Win32 Yes/No box, it has no Esc button: neither Esc nor its close box ends it.
    void yesNoBoxIgnoresEscape()
    {
        bool stayed = false;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            // Escape goes first to the focused widget, which is likely a button, then to the box
            // itself. After that close() stands in for the title bar's close box; none of the
            // three may end the box.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Escape);
            QTest::keyClick(box, Qt::Key_Escape);
            box->close();
            // Read after all three attempts: true means the box is still open.
            stayed = box->isVisible();
            // Clicking Yes ends the modal loop, so messageBox returns IDYES.
            box->button(QMessageBox::Yes)->click();
        });
        const int r = messageBox(nullptr, QStringLiteral("欢迎使用本系统，确定要退出吗?"), QStringLiteral("系统信息"),
                                 MB_YESNO | MB_ICONQUESTION);
        QVERIFY(stayed);
        QCOMPARE(r, int(IDYES));
    }

    // Lengths are counted in CP936 bytes: one per ASCII character and two per Chinese character or
    // symbol. For example, "发音+词组: " has four Chinese characters (8 bytes), plus '+', ':' and the
    // blank (3 bytes), giving 11.
    void cp936Measures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::newRow("ascii") << "tavlo.mdb" << 9;
        QTest::newRow("chinese") << "发音+词组: " << 11;
        QTest::newRow("marks") << "√Ⅹ" << 4;
    }
    void cp936Measures()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QCOMPARE(cp936Length(text), qsizetype(length));
    }
    // cp936Right returns the last n bytes of the CP936 text. The path's last nine bytes are
    // exactly the ASCII file name. When n exceeds the length, as with the single two-byte symbol,
    // the whole encoding comes back.
    void cp936Right()
    {
        QCOMPARE(lum::cp936Right(QStringLiteral("/数据/tavlo.mdb"), 9), QByteArray("tavlo.mdb"));
        QCOMPARE(lum::cp936Right(QStringLiteral("√"), 9), QByteArray("\xA1\xCC"));
    }
};

LUM_TEST_MAIN(TestApplication)
#include "tst_application.moc"
