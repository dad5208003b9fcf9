// The literacy learning screen on the sample library: chapters, characters, navigation, status
// bar, the character click and the tool bar.
#include "chapterlist.h"
#include "characterlist.h"
#include "dataaccess.h"
#include "dm.h"
#include "entrydialog.h"
#include "entrylist.h"
#include "fakes.h"
#include "lessonhelp.h"
#include "sendsong.h"
#include "shared.h"
#include "szmain.h"
#include "testdatabase.h"
#include "modalwindow.h"
#include "screenlooks.h"
#include "testmain.h"
#include "viewtexts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {
// The twelve characters of 第一章 in the sample library, in list order.
const QStringList firstChapter = {"一", "二", "三", "人", "口", "大", "小", "山", "水", "火", "上", "下"};
// The first character of each of the four sample chapters, indexed like CB1.
const QStringList firstOfChapter = {"一", "日", "四", "花"};

} // namespace

class TestSzmain : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // Made anew in init, so each test sees only its own play requests.
    std::unique_ptr<RecordingSoundPlayer> player;
    // QPointer so that cleanup can see the screen deleted; the global szmainForm is checked
    // separately.
    QPointer<TszmainForm> screen;
    // Counts modelReset signals from ListView1's model, connected in openScreen.
    int reloads = 0;

    void openDatabase(TestDatabase::Content content)
    {
        db = std::make_unique<TestDatabase>(content);
        // Every test opens the data module on its database before creating the screen.
        db->openDataModule();
    }

    // Opens the screen as the main menu does, but without a modal loop, and counts the reloads
    // of its character list.
    void openScreen()
    {
        screen = lum::createWindow(szmainForm);
        // Connected before show, yet opensOnFirstChapter counts exactly one reload, so the first
        // chapter's load happens after this point.
        connect(screen->ListView1->model(), &QAbstractItemModel::modelReset, this, [this] { ++reloads; });
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
    }

    void requireSample()
    {
        // Skips the calling test when the sample library has no rows.
        if (!db->hasSampleRows())
            QSKIP("the sample library is not built");
    }

private slots:
    void init()
    {
        reloads = 0;
        player = std::make_unique<RecordingSoundPlayer>();
    }

    void cleanup()
    {
        // The screen is closed and deferred deletes flushed first, so the QPointer and the global
        // are both cleared before the database and the player go.
        if (screen)
            screen->close();
        flushDeletes();
        QVERIFY(screen.isNull());
        QCOMPARE(szmainForm, nullptr);
        db.reset();
        player.reset();
    }

    void opensOnFirstChapter()
    {
        openDatabase(TestDatabase::Sample);
        requireSample();
        openScreen();
        QCOMPARE(screen->windowTitle(), QStringLiteral("识字教学"));
        QVERIFY(screen->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(screen->windowState() & Qt::WindowMaximized);
        QCOMPARE(screen->CB1->count(), 4);
        QCOMPARE(screen->CB1->currentIndex(), 0);
        QCOMPARE(screen->CB1->currentText(), QStringLiteral("第一章"));
        QCOMPARE(items(screen->ListView1), firstChapter);
        // A single load of the first chapter while opening.
        QCOMPARE(reloads, 1);
        // ALLQuery holds the same 12 rows the list shows.
        QCOMPARE(dm->ALLQuery->recordCount(), 12);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // Taking the focus selects nothing by itself.
        screen->ListView1->setFocus(Qt::TabFocusReason);
        QVERIFY(screen->ListView1->selectedItems().isEmpty());
        QVERIFY(!screen->ListView1->currentIndex().isValid());
        QVERIFY(player->plays.isEmpty());
    }

    // A load that the database refuses ends in one error report, and the cursor is normal again.
    void failedLoad()
    {
        db = std::make_unique<TestDatabase>(TestDatabase::Empty);
        // ZJ gets a chapter so the combo has something to load, while dropping szSound makes the
        // entry load fail.
        db->exec(QStringLiteral("insert into ZJ values (1, '第一章'); drop table szSound;"));
        MessageBoxRecorder boxes;
        db->openDataModule(); // start-up reports the missing table too
        // Start-up's own report is cleared, so only the screen's reports are counted.
        boxes.boxes.clear();
        openScreen();
        QCOMPARE(screen->CB1->currentText(), QStringLiteral("第一章"));
        // One failed load gives exactly one box, with OK and a stop icon, naming the missing
        // table.
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().flags, unsigned(lum::MB_OK | lum::MB_ICONSTOP));
        QVERIFY(boxes.boxes.first().text.contains(QStringLiteral("szSound")));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void controls()
    {
        openDatabase(TestDatabase::Empty);
        // The screen fills the screen's available area itself, with or without a window manager.
        TszmainForm *unshown = lum::createWindow(szmainForm);
        QCOMPARE(unshown->geometry(), unshown->screen()->availableGeometry());
        delete unshown;
        openScreen();
        QCOMPARE(screen->Panel1->height(), 64);
        QCOMPARE(screen->CB1->width(), 105);
        QVERIFY(!screen->CB1->isEditable());
        // The combo and its drop-down list in RGB (255, 210, 83).
        QCOMPARE(screen->CB1->palette().color(QPalette::Button), QColor(255, 210, 83));
        QCOMPARE(screen->CB1->view()->palette().color(QPalette::Window), QColor(255, 210, 83));
        const QList<QPair<QToolButton *, QString>> buttons = {
            {screen->HELPSB, "使用方法"}, {screen->zjsb, "编辑章节"}, {screen->zsb, "编辑字"},
            {screen->UpSb, "上一章节"},   {screen->DownSb, "下一章节"}, {screen->QuitSb, "返回→"}};
        // All six tool buttons share the caption under the icon, no focus and a set icon; only
        // their texts differ.
        for (const auto &[button, text] : buttons) {
            QCOMPARE(button->text(), text);
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QVERIFY(!button->icon().isNull());
        }
        QCOMPARE(screen->UpSb->toolTip(), QStringLiteral("查看上一章节"));
        QCOMPARE(screen->DownSb->toolTip(), QStringLiteral("查看下一章节"));
        QCOMPARE(screen->QuitSb->toolTip(), QStringLiteral("返回主界面"));
        QCOMPARE(screen->ListView1->toolTip(), QStringLiteral("请点击字进行发音学字"));
        QCOMPARE(screen->ListView1->viewMode(), QListView::IconMode);
        QCOMPARE(screen->ListView1->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(screen->ListView1->font().pixelSize(), 56);
        // Timer1 ticks each second from opening; statusFollowsChapter relies on this tick.
        QCOMPARE(screen->Timer1->interval(), 1000);
        QVERIFY(screen->Timer1->isActive());
        // Esc does not close the screen; only QuitSb does.
        QTest::keyClick(screen, Qt::Key_Escape);
        QVERIFY(screen->isVisible());
    }

    // The top bar in the window's font, but for its title, and the chapter combo's field flat in
    // its colour with a chapter shown.
    void topBarLooks()
    {
        openDatabase(TestDatabase::Sample);
        requireSample();
        openScreen();
        // An empty result is the passing value for both helpers.
        QCOMPARE(topBarFontsOtherThanWindows(screen), QStringList());
        QCOMPARE(screen->Label3D7->font().pixelSize(), 24);
        QVERIFY(screen->Label3D7->font().bold());
        QCOMPARE(screen->CB1->currentText(), QStringLiteral("第一章"));
        QCOMPARE(fieldNotFlat(screen->CB1, QColor(255, 210, 83)), QString());
    }

    // Each step is U (UpSb), D (DownSb), P<n> (the user picks chapter n) or S<n> (code selects n).
    void navigation_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("reloads");
        // Reload counts follow the moves: D, D, U goes 0→1→2→1 with three loads; U on chapter 0
        // and D on chapter 3 move nothing, so P3 then D loads once and five Ds load three times, 0
        // to 3; S2 changes only the index and loads nothing.
        QTest::newRow("down") << QStringList{"D"} << 1 << 1;
        QTest::newRow("down, down, up") << QStringList{"D", "D", "U"} << 1 << 3;
        QTest::newRow("up on the first") << QStringList{"U"} << 0 << 0;
        QTest::newRow("pick") << QStringList{"P2"} << 2 << 1;
        QTest::newRow("pick the last, down") << QStringList{"P3", "D"} << 3 << 1;
        QTest::newRow("down to the end and past") << QStringList{"D", "D", "D", "D", "D"} << 3 << 3;
        QTest::newRow("selected by code") << QStringList{"S2"} << 2 << 0;
    }
    void navigation()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, chapter);
        QFETCH(int, reloads);
        openDatabase(TestDatabase::Sample);
        requireSample();
        openScreen();
        // Reset after opening, so the initial load is not counted.
        this->reloads = 0;
        for (const QString &step : steps) {
            if (step == u"U")
                QTest::mouseClick(screen->UpSb, Qt::LeftButton);
            else if (step == u"D")
                QTest::mouseClick(screen->DownSb, Qt::LeftButton);
            else {
                const int index = step.mid(1).toInt();
                // setCurrentIndex alone emits no activated; a P step emits it by hand as a user's
                // pick does, and an S step does not.
                screen->CB1->setCurrentIndex(index);
                if (step.startsWith(u'P'))
                    emit screen->CB1->activated(index);
            }
        }
        QCOMPARE(screen->CB1->currentIndex(), chapter);
        QCOMPARE(this->reloads, reloads);
        // After an S step the list still holds chapter 0, so the list and query checks apply only
        // to steps that loaded.
        if (!steps.first().startsWith(u'S')) {
            QCOMPARE(screen->ListView1->count(), 12);
            QCOMPARE(screen->ListView1->item(0)->text(), firstOfChapter[chapter]);
            // ALLQuery's current row belongs to the chapter the combo shows.
            QCOMPARE(dm->ALLQuery->fieldText(QStringLiteral("章节")), screen->CB1->currentText());
        }
    }

    // The chapter panel follows at the next tick of Timer1, not at once.
    void statusFollowsChapter()
    {
        openDatabase(TestDatabase::Sample);
        requireSample();
        // Created but not yet shown, the chapter panel carries its label with no chapter name.
        screen = lum::createWindow(szmainForm);
        QCOMPARE(screen->Sb1->panelText(1), QStringLiteral("  现在章节:"));
        screen->show();
        QTest::mouseClick(screen->DownSb, Qt::LeftButton);
        // Right after the click the panel is unchanged; Timer1's next tick, at most 1000 ms away,
        // fills in 第二章 within the 1500 ms wait.
        QCOMPARE(screen->Sb1->panelText(1), QStringLiteral("  现在章节:"));
        QTRY_COMPARE_WITH_TIMEOUT(screen->Sb1->panelText(1), QStringLiteral("  现在章节:第二章"), 1500);
    }

    void status_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("expected");
        // Dates and times are zero-padded, so 9:05:07 shows as 09:05:07, and the weekday follows
        // in Chinese.
        QTest::newRow("Wednesday") << QDateTime(QDate(2024, 6, 5), QTime(10, 0, 0))
                                   << QStringLiteral("当前时间:  2024年06月05日  10:00:00    星期三");
        QTest::newRow("Saturday") << QDateTime(QDate(2024, 6, 8), QTime(9, 5, 7))
                                  << QStringLiteral("当前时间:  2024年06月08日  09:05:07    星期六");
        QTest::newRow("Sunday") << QDateTime(QDate(2024, 6, 9), QTime(23, 59, 59))
                                << QStringLiteral("当前时间:  2024年06月09日  23:59:59    星期日");
    }
    void status()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, expected);
        // The screen writes this fixed time into panel 2 at creation, before any show.
        FakeClock clock(now);
        openDatabase(TestDatabase::Empty);
        screen = lum::createWindow(szmainForm);
        QCOMPARE(screen->Sb1->panelText(2), expected);
        QVERIFY(!screen->Sb1->panelText(0).isEmpty());
    }

    void noChapters()
    {
        openDatabase(TestDatabase::Empty);
        MessageBoxRecorder boxes;
        openScreen();
        QCOMPARE(screen->CB1->count(), 0);
        QCOMPARE(screen->CB1->currentText(), QString());
        QCOMPARE(screen->ListView1->count(), 0);
        reloads = 0;
        // With no chapters, Up, Down and a click on the empty list change nothing: no reload, no
        // popup and no message box.
        QTest::mouseClick(screen->UpSb, Qt::LeftButton);
        QTest::mouseClick(screen->DownSb, Qt::LeftButton);
        QTest::mouseClick(screen->ListView1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(reloads, 0);
        QCOMPARE(sendsongform, nullptr);
        // Called by hand; with no chapter the name part stays empty.
        screen->ShowStatus();
        QCOMPARE(screen->Sb1->panelText(1), QStringLiteral("  现在章节:"));
        QVERIFY(boxes.boxes.isEmpty());
    }

    void oneChapterAndAnEmptyOne()
    {
        openDatabase(TestDatabase::Empty);
        db->exec(QStringLiteral("insert into ZJ values (1, '唯一章');"
                                "insert into szSound (字号, 字名, 拼音词组, 章节, 声音) values (1, '好', 'hǎo', '唯一章', '');"));
        openScreen();
        QCOMPARE(items(screen->ListView1), QStringList{"好"});
        reloads = 0;
        // With a single chapter, both Up and Down are at an end and load nothing.
        QTest::mouseClick(screen->UpSb, Qt::LeftButton);
        QTest::mouseClick(screen->DownSb, Qt::LeftButton);
        QCOMPARE(reloads, 0);
        // A second chapter without characters gives an empty list.
        db->exec(QStringLiteral("insert into ZJ values (2, '空章');"));
        // Reloads the combo, so it now holds 空章 as a second chapter for Down to reach.
        screen->LoadChapters();
        QTest::mouseClick(screen->DownSb, Qt::LeftButton);
        QCOMPARE(screen->CB1->currentText(), QStringLiteral("空章"));
        QCOMPARE(screen->ListView1->count(), 0);
    }

    void characterClick()
    {
        openDatabase(TestDatabase::Sample);
        requireSample();
        openScreen();
        CharacterListView *list = screen->ListView1;
        // Item 2 is 三 in the first chapter.
        const QRect third = list->visualItemRect(list->item(2));
        QString zi, fy;
        bool wasOpen = false;
        // The click opens the popup modally, so this zero-delay shot runs inside its loop, records
        // what it shows and closes it; without a popup it does nothing and wasOpen stays false.
        QTimer::singleShot(0, this, [&] {
            if (!sendsongform)
                return;
            wasOpen = sendsongform->isVisible();
            zi = sendsongform->ZILB->text();
            fy = sendsongform->FYLB->text();
            sendsongform->close();
        });
        // Returns only after the shot above has closed the popup.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
        QVERIFY(wasOpen);
        QCOMPARE(zi, QStringLiteral("三"));
        // The pinyin line is the 发音+词组 prefix followed by the entry's pinyin text.
        QCOMPARE(fy, QStringLiteral("发音+词组: sān  三个 三角 三月"));
        // The click also leaves the character, its pinyin line and its sound path in the globals,
        // and moves ALLQuery to the clicked row.
        QCOMPARE(CurCharName, QStringLiteral("三"));
        QCOMPARE(CurCharPinyin, fy);
        QVERIFY2(SoundFile.endsWith(QStringLiteral("字语音库/三.wav")), qPrintable(SoundFile));
        QCOMPARE(dm->ALLQuery->fieldText(QStringLiteral("字名")), QStringLiteral("三"));
        QCOMPARE(list->selectedItems().value(0), list->item(2));
        flushDeletes();
        QCOMPARE(sendsongform, nullptr);

        // A click on the free area clears the selection and opens nothing.
        bool opened = false;
        QTimer::singleShot(0, this, [&] {
            if (sendsongform) {
                opened = true;
                sendsongform->close();
            }
        });
        // Five pixels in from the viewport's bottom-right corner, checked first to be clear of any
        // item.
        const QPoint free(list->viewport()->width() - 5, list->viewport()->height() - 5);
        QVERIFY(!list->itemAt(free));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, free);
        QVERIFY(!opened);
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY(player->plays.isEmpty());
    }

    // Two names that differ only in letter case: either item finds the first of them in number order.
    void characterClickIgnoresCase()
    {
        openDatabase(TestDatabase::Empty);
        db->exec(QStringLiteral("insert into ZJ values (1, '字母');"
                                "insert into szSound (字号, 字名, 拼音词组, 章节, 声音) values (1, 'a', '小写', '字母', '');"
                                "insert into szSound (字号, 字名, 拼音词组, 章节, 声音) values (2, 'A', '大写', '字母', '/x/A.wav');"));
        openScreen();
        CharacterListView *list = screen->ListView1;
        QCOMPARE(items(list), QStringList({"a", "A"}));
        QString zi;
        QTimer::singleShot(0, this, [&] {
            if (sendsongform) {
                zi = sendsongform->ZILB->text();
                sendsongform->close();
            }
        });
        // Clicks item 1, the capital A; the lookup ignores case and takes row 1 first, so the
        // lowercase row's pinyin and empty sound come out, not /x/A.wav.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(zi, QStringLiteral("a"));
        QCOMPARE(CurCharName, QStringLiteral("a"));
        QCOMPARE(CurCharPinyin, QStringLiteral("发音+词组: 小写"));
        QCOMPARE(SoundFile, QString());
        flushDeletes();
    }

    // An empty or missing name cannot tell its rows apart: each such character opens its own row.
    void emptyNameClick()
    {
        db = std::make_unique<TestDatabase>(TestDatabase::Empty);
        // szSound is rebuilt with these five columns; row 1 has an empty name and row 2 a NULL
        // one, and both show as blank items.
        db->exec(QStringLiteral("drop table szSound;"
                                "create table szSound (字号 INTEGER PRIMARY KEY, 字名 TEXT, 拼音词组 TEXT, 章节 TEXT, 声音 TEXT);"
                                "insert into ZJ values (1, '一章');"
                                "insert into szSound values (1, '', '空的', '一章', '/x/empty.wav');"
                                "insert into szSound values (2, NULL, '没有', '一章', '/x/null.wav');"
                                "insert into szSound values (3, '下', 'xià', '一章', '/x/xia.wav');"));
        // The data module is opened only after the table is rebuilt and filled.
        db->openDataModule();
        openScreen();
        CharacterListView *list = screen->ListView1;
        QCOMPARE(items(list), QStringList({"", "", "下"}));
        const QStringList pinyin = {"空的", "没有", "xià"};
        const QStringList sounds = {"/x/empty.wav", "/x/null.wav", "/x/xia.wav"};
        // Clicked out of list order, 1 before 0, so each result must come from the clicked item's
        // own row: item 1 gives 没有 and /x/null.wav although item 0 also shows blank.
        for (int i : {1, 0, 2}) {
            QString fy;
            QTimer::singleShot(0, this, [&] {
                if (sendsongform) {
                    fy = sendsongform->FYLB->text();
                    sendsongform->close();
                }
            });
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
            QCOMPARE(fy, QStringLiteral("发音+词组: ") + pinyin[i]);
            QCOMPARE(SoundFile, sounds[i]);
            flushDeletes();
        }
    }

    void toolBar()
    {
        openDatabase(TestDatabase::Empty);
        openScreen();
        // The help window opens modally and leaves any sound alone.
        bool helpShown = false;
        // Runs inside the help window's modal loop, records whether it is visible and modal, then
        // closes it.
        QTimer::singleShot(0, this, [&] {
            helpShown = MYHLPForm && MYHLPForm->isVisible() && MYHLPForm->isModal();
            if (MYHLPForm)
                MYHLPForm->close();
        });
        QTest::mouseClick(screen->HELPSB, Qt::LeftButton);
        QVERIFY(helpShown);
        flushDeletes();
        QCOMPARE(MYHLPForm, nullptr);
        // So does the chapter list window.
        bool chaptersShown = false;
        QTimer::singleShot(0, this, [&] {
            chaptersShown = ZJFORM && ZJFORM->isVisible() && ZJFORM->isModal();
            // The chapter list window is left through its own quit button rather than close().
            if (ZJFORM)
                ZJFORM->quitsb->click();
        });
        QTest::mouseClick(screen->zjsb, Qt::LeftButton);
        QVERIFY(chaptersShown);
        // Each window must be deleted and its global cleared before the next one opens.
        flushDeletes();
        QCOMPARE(ZJFORM, nullptr);
        // So does the entry list window.
        bool entriesShown = false;
        QTimer::singleShot(0, this, [&] {
            entriesShown = SzsoundForm && SzsoundForm->isVisible() && SzsoundForm->isModal();
            if (SzsoundForm)
                SzsoundForm->close();
        });
        QTest::mouseClick(screen->zsb, Qt::LeftButton);
        QVERIFY(entriesShown);
        flushDeletes();
        QCOMPARE(SzsoundForm, nullptr);
        // None of the three windows asked the player for anything, and the screen stays up.
        QVERIFY(player->plays.isEmpty());
        QVERIFY(screen->isVisible());

        QTest::mouseClick(screen->QuitSb, Qt::LeftButton);
        // Quitting asks the player once, with an empty name, and hides the screen.
        QCOMPARE(player->names(), QStringList{QString()});
        QVERIFY(!screen->isVisible());
    }
};

LUM_TEST_MAIN(TestSzmain)
#include "tst_szmain.moc"
