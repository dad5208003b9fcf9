/*
 * Tests the main menu window against an empty database. It checks the parts on Panel2 with their
 * captions, tooltips and looks, and the frameless maximised window. It also checks that the lesson
 * and about buttons open parentless modal windows, that the exit button asks yes or no, and covers
 * minimising, the web link and the about window's keys and buttons. init builds and shows a fresh
 * MainForm before each test. cleanup deletes it with any AboutForm, delivers posted events and
 * clears the termination request, so a quit asked for in one test cannot reach the next. Recorders
 * from fakes.h capture message boxes, sounds and opened addresses so the tests can compare them.
 */
#include "about.h"
#include "application.h"
#include "fakes.h"
#include "flatbutton.h"
#include "label3d.h"
#include "maker.h"
#include "mainform.h"
#include "szmain.h"
#include "testdatabase.h"
#include "modalwindow.h"
#include "testmain.h"
#include "ysmain.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {
// A click that goes through the window, as the user's would, so that modality applies to it.
void clickThroughWindow(QWidget *w)
{
    // The point is mapped from the widget into its top-level window's coordinates because the
    // click is addressed to that window's handle, not to the widget itself.
    QWindow *win = w->window()->windowHandle();
    QTest::mouseClick(win, Qt::LeftButton, {}, w->mapTo(w->window(), w->rect().center()));
}

// Sends one mouse event straight to the widget at its centre. A move carries no button; a press
// carries the left button as both the changing and the held button; a release carries the left
// button with nothing held.
void sendMouse(QWidget *w, QEvent::Type type)
{
    const QPointF at = w->rect().center();
    QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
} // namespace

// Lets a test row carry the address of a window's global pointer, so opensModally can read the
// global again after the window has gone.
Q_DECLARE_METATYPE(QWidget **)

class TestMainMenu : public QObject {
    Q_OBJECT
    TestDatabase db{TestDatabase::Empty};

private slots:
    // The lesson windows read their chapters through dm.
    void initTestCase() { db.openDataModule(); }

    void init()
    {
        // A termination request left over from an earlier test would otherwise make the exit and
        // link checks fail before anything is clicked.
        lum::clearTerminationRequest();
        MainForm = new TMainForm();
        MainForm->show();
        // Waiting for exposure makes the window states and the clicks apply to a mapped window.
        QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    }
    void cleanup()
    {
        delete AboutForm;
        delete MainForm;
        // Deleting the form must also reset the global, or the next init would find a stale
        // pointer.
        QVERIFY(!MainForm);
        QCoreApplication::sendPostedEvents(); // a pending quit request ends here
        // Cleared again after the posted events are delivered, so a request raised during the test
        // does not carry over.
        lum::clearTerminationRequest();
    }

    void components_data()
    {
        // An empty hint in a row means the part must have no tooltip at all.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("title") << "XTLB" << "LumikidsTrivolo V6.0" << "";
        QTest::newRow("link") << "comlb" << maker::name << "欢迎访问我们站点";
        QTest::newRow("step 1") << "Label3D2" << "第一步" << "";
        QTest::newRow("step 2") << "Label3D3" << "第二步" << "";
        QTest::newRow("step 3") << "Label3D4" << "第三步" << "";
        QTest::newRow("arrow 1") << "Label3D5" << "→" << "";
        QTest::newRow("arrow 2") << "Label3D6" << "→" << "";
        QTest::newRow("characters") << "szsb" << "幼儿识字" << "发音识字，小朋友快快来学哦";
        QTest::newRow("poems") << "xssb" << "幼儿学诗" << "朗读学诗，小朋友快快来学哦";
        QTest::newRow("english") << "xyysb" << "幼儿学英语" << "发音学英语，小朋友快快来学哦";
        QTest::newRow("arithmetic") << "SSSB" << "幼儿算数" << "有趣的幼儿算数教学，小朋友快快来学哦";
        QTest::newRow("about") << "ABOUTSB" << "关于版权" << "关于系统版权与用户信息";
        QTest::newRow("minimise") << "MINISB" << "最小化" << "系统最小化显示";
        QTest::newRow("exit") << "QuitSb" << "退出→" << "退出本系统";
    }
    void components()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        // Parts are found by object name, so a renamed widget fails here and not in a later
        // comparison.
        QWidget *w = MainForm->Panel2->findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->toolTip(), hint);
        // Every part must lie wholly inside the panel's own rectangle, in the panel's coordinates.
        QVERIFY(MainForm->Panel2->rect().contains(w->geometry()));
        // A TLabel3D is checked for text, a lowered bevel, transparency and the font family. Any
        // other part must be a QToolButton showing its text under a non-null icon, taking no focus
        // and auto-raised.
        if (auto *label = qobject_cast<TLabel3D *>(w)) {
            QCOMPARE(label->text(), caption);
            QCOMPARE(label->Bevel(), bvLowered);
            QVERIFY(label->Transparent());
            QCOMPARE(label->font().family(), QStringLiteral("宋体"));
        } else {
            auto *b = qobject_cast<QToolButton *>(w);
            QVERIFY(b);
            QCOMPARE(b->text(), caption);
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
            QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QVERIFY(b->autoRaise());
            QVERIFY(!b->icon().pixmap(b->iconSize()).isNull());
        }
    }

    void window()
    {
        QVERIFY(MainForm->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(MainForm->windowState() & Qt::WindowMaximized);
        QCOMPARE(MainForm->font().family(), QStringLiteral("宋体"));
        QCOMPARE(MainForm->font().pixelSize(), 12);
        // The background is a decoded JPEG that covers the whole menu.
        QCOMPARE(MainForm->Image1->geometry(), MainForm->Panel2->rect());
        QCOMPARE(MainForm->Panel2->geometry(), MainForm->rect());
        QVERIFY(!MainForm->Image1->pixmap().isNull());
        QVERIFY(MainForm->Image1->pixmap().width() >= 800);
    }

    // Each button opens its window parentless and modal; until it closes the menu takes no
    // clicks, and afterwards it takes them again.
    void opensModally_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QWidget **>("global");
        // The cast lets one column hold the addresses of globals whose pointer types differ.
        QTest::newRow("about") << "ABOUTSB" << reinterpret_cast<QWidget **>(&AboutForm);
        QTest::newRow("characters") << "szsb" << reinterpret_cast<QWidget **>(&szmainForm);
        QTest::newRow("arithmetic") << "SSSB" << reinterpret_cast<QWidget **>(&YSMAINForm);
    }
    void opensModally()
    {
        QFETCH(QString, button);
        QFETCH(QWidget **, global);
        FakeClock clock;
        RecordingSoundPlayer player;
        MessageBoxRecorder boxes;
        // checked stays false unless the timer found the expected window open, so a button that
        // opens nothing, or opens the wrong window, fails at the QVERIFY below.
        bool checked = false;
        QImage icon;
        // The click below does not return until the modal window closes, so the checks must run
        // from a zero-delay timer that fires inside the window's own event loop.
        QTimer::singleShot(0, this, [&] {
            QWidget *opened = QApplication::activeModalWidget();
            if (opened && opened == *global && !opened->parent()) {
                clickThroughWindow(MainForm->QuitSb); // refused while the window is up
                // While the window is modal, the Quit click must be refused, so no confirmation
                // box may have been recorded.
                checked = boxes.boxes.isEmpty();
                icon = opened->windowIcon().pixmap(32, 32).toImage();
            }
            // Any modal widget is closed, even one that is not the expected window, so a wrong
            // window cannot leave the test waiting.
            if (opened)
                opened->close();
        });
        QTest::mouseClick(MainForm->Panel2->findChild<QToolButton *>(button), Qt::LeftButton);
        QVERIFY(checked);
        // The program's sign, the picture that its desktop entry names, though no window owns it.
        QCOMPARE(icon, QIcon(QStringLiteral(LUM_SOURCE_DIR "/shell/pictures/icon.svg")).pixmap(32, 32).toImage());
        // The closed window is deleted only when deferred deletes are delivered; only after that
        // is its global expected to be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!*global);
        QVERIFY(!QApplication::activeModalWidget());
        clickThroughWindow(MainForm->QuitSb);
        // With the modal window gone, the same click through the window now reaches QuitSb and
        // raises exactly one confirmation box.
        QCOMPARE(boxes.boxes.size(), 1);
    }

    void exit_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ends");
        // The answer is handed to the recorded box. Only IDYES is expected to request termination
        // and minimise the menu.
        QTest::newRow("no") << int(lum::IDNO) << false;
        QTest::newRow("yes") << int(lum::IDYES) << true;
    }
    void exit()
    {
        QFETCH(int, answer);
        QFETCH(bool, ends);
        MessageBoxRecorder boxes;
        // This sets the reply the recorder gives, so the box never waits for a user.
        boxes.answer(answer);
        QTest::mouseClick(MainForm->QuitSb, Qt::LeftButton);
        QCOMPARE(boxes.boxes.size(), 1);
        const auto &box = boxes.boxes.first();
        QCOMPARE(box.text, QStringLiteral("欢迎使用本系统，确定要退出吗?"));
        QCOMPARE(box.caption, QStringLiteral("系统信息"));
        // The box must offer Yes and No with a question icon, and owned checks that it has an
        // owner window.
        QCOMPARE(box.flags, unsigned(lum::MB_YESNO | lum::MB_ICONQUESTION));
        QVERIFY(box.owned);
        QCOMPARE(lum::terminationRequested(), ends);
        // A yes both requests termination and minimises the menu. Either way the window stays
        // visible, and a no leaves both unchanged.
        QCOMPARE(bool(MainForm->windowState() & Qt::WindowMinimized), ends);
        QVERIFY(MainForm->isVisible());
    }

    void minimise()
    {
        QTest::mouseClick(MainForm->MINISB, Qt::LeftButton);
        QVERIFY(MainForm->windowState() & Qt::WindowMinimized);
        // Minimising is separate from quitting and must not request termination.
        QVERIFY(!lum::terminationRequested());
        // Back from the taskbar, the menu is maximised again.
        MainForm->setWindowState(Qt::WindowNoState);
        QVERIFY(MainForm->windowState() & Qt::WindowMaximized);
    }

    void link()
    {
        ShellOpenRecorder shell;
        // The cursor is checked after a synthetic move because the hand shape is set while the
        // pointer is over comlb.
        sendMouse(MainForm->comlb, QEvent::MouseMove);
        QCOMPARE(MainForm->comlb->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(MainForm->comlb, Qt::LeftButton);
        // The click hands maker::website to the shell exactly once and leaves the menu running.
        QCOMPARE(shell.opened, QStringList{maker::website});
        QVERIFY(MainForm->isVisible());
        QVERIFY(!lum::terminationRequested());
    }

    void aboutWindow()
    {
        // The window is only created, not shown, so these checks cover what construction sets up.
        lum::createWindow(AboutForm);
        QVERIFY(!AboutForm->parent());
        QVERIFY(AboutForm->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(AboutForm->size(), QSize(313, 323));
        QCOMPARE(AboutForm->pos(), QPoint(244, 138));
        QCOMPARE(AboutForm->Label2->text(), QStringLiteral("LumikidsTrivolo"));
        QCOMPARE(AboutForm->Label3->text(), maker::website);
        QCOMPARE(AboutForm->NextSb->text(), QStringLiteral("OK"));
        QCOMPARE(AboutForm->NextSb->toolTip(), QStringLiteral("关闭本窗口"));
        QCOMPARE(AboutForm->NextSb->ColorFocused(), QColor(Qt::yellow));
        // An invalid colour means no border colour has been set on NextSb.
        QVERIFY(!AboutForm->NextSb->ColorBorder().isValid());
        QVERIFY(!AboutForm->Image2->pixmap().isNull());
        QVERIFY(!AboutForm->Image3->pixmap().isNull());
    }

    void aboutKeys_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc on OK") << "NextSb" << int(Qt::Key_Escape) << true;
        QTest::newRow("Esc on the address") << "Label3" << int(Qt::Key_Escape) << true;
        // An empty target means the key goes to the about window itself. Escape closes the window
        // wherever it lands, while Return on OK or on the window, and a letter, leave it open.
        QTest::newRow("Esc on the window") << "" << int(Qt::Key_Escape) << true;
        QTest::newRow("Enter on OK") << "NextSb" << int(Qt::Key_Return) << false;
        QTest::newRow("Enter on the window") << "" << int(Qt::Key_Return) << false;
        QTest::newRow("a letter") << "" << int(Qt::Key_A) << false;
    }
    void aboutKeys()
    {
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(bool, closes);
        lum::createWindow(AboutForm);
        // The QPointer follows the object while AboutForm is the global. Both are compared, so
        // closing must delete the window and also clear the global.
        QPointer<TAboutForm> about = AboutForm;
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QWidget *w = target.isEmpty() ? about.data() : about->findChild<QWidget *>(target);
        QVERIFY(w);
        if (w == about->NextSb) {
            // NextSb is given a focus policy and the focus is confirmed, so the key is handled
            // with OK focused.
            w->setFocusPolicy(Qt::StrongFocus);
            w->setFocus();
            QVERIFY(w->hasFocus());
        }
        QTest::keyClick(w, Qt::Key(key));
        // The window deletes itself later after closing; delivering deferred deletes now makes the
        // QPointer null at once when it closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(about.isNull(), closes);
        QCOMPARE(AboutForm == nullptr, closes);
    }

    void aboutOk()
    {
        lum::createWindow(AboutForm);
        QPointer<TAboutForm> about = AboutForm;
        about->show();
        // A click on OK must close and delete the window and clear the global.
        QTest::mouseClick(about->NextSb, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(about.isNull());
        QVERIFY(!AboutForm);
    }

    void aboutAddress()
    {
        ShellOpenRecorder shell;
        lum::createWindow(AboutForm);
        AboutForm->show();
        // Label3 behaves like comlb: a hand cursor on hover, the site opened through the shell on
        // click, and the about window left open.
        sendMouse(AboutForm->Label3, QEvent::MouseMove);
        QCOMPARE(AboutForm->Label3->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(AboutForm->Label3, Qt::LeftButton);
        QCOMPARE(shell.opened, QStringList{maker::website});
        QVERIFY(AboutForm && AboutForm->isVisible());
    }
};

LUM_TEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
