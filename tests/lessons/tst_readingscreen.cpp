// The poem and English learning screens, both through one table: loads, the entry shown, the
// step buttons, the arrow keys, reading aloud, the no-recording blink, the top bar, and the real
// sound player heard through SDL's disk driver.
#include "dataaccess.h"
#include "diskaudio.h"
#include "dm.h"
#include "fakes.h"
#include "lessonhelp.h"
#include "modalwindow.h"
#include "readingscreen.h"
#include "screenlooks.h"
#include "shared.h"
#include "testdatabase.h"
#include "testmain.h"
#include "viewtexts.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {

// What the tests expect of each screen on the sample library.
struct Lesson {
    const char *tag;
    const LessonModule &(*module)();
    ReadingScreen *(*create)();
    ReadingScreen *(*global)();
    QWidget *(*help)();
    QString caption, title, entriesButton, next, previous, treeHint, warning;
    int entryColumn;
    QStringList chapters;
    QStringList firstChapter;
    QString noRecording; // an entry of the second chapter without a recording
};

const Lesson lessons[] = {
    {"poems", poemsModule, [] { return static_cast<ReadingScreen *>(lum::createWindow(xsmainForm)); },
     [] { return static_cast<ReadingScreen *>(xsmainForm); }, [] { return static_cast<QWidget *>(xsMYHLPForm); },
     "幼儿学诗", "幼儿学诗", "编辑诗", "下一首", "上一首", "双击诗名可自动朗读诗哦", "请先选择左边的诗名哦！", 248,
     {"古诗", "咏物诗", "山水田园"}, {"静夜思", "春晓", "登鹳雀楼", "悯农", "江雪", "古朗月行"}, "相思"},
    {"English", englishModule, [] { return static_cast<ReadingScreen *>(lum::createWindow(XYYMAINForm)); },
     [] { return static_cast<ReadingScreen *>(XYYMAINForm); }, [] { return static_cast<QWidget *>(xyyMYHLPForm); },
     "发音学英语", "幼儿学英语", "编辑英语", "下一句", "上一句", "双击英语名可自动发音哦", "请先选择左边的英语名哦！", 336,
     {"单词", "颜色", "日常用语"},
     {"FATHER", "MOTHER", "BROTHER", "SISTER", "GRANDFATHER", "GRANDMOTHER", "BABY", "TEACHER", "FRIEND", "APPLE",
      "BANANA", "DOG", "CAT", "BIRD"},
     "PINK"},
};


} // namespace

class TestReadingScreen : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    DiskAudio audio{dir.filePath(QStringLiteral("output.raw"))};
    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<RecordingSoundPlayer> player;
    std::unique_ptr<MessageBoxRecorder> boxes;
    const Lesson *lesson = nullptr;
    QPointer<ReadingScreen> screen;

    const LessonModule &module() const { return lesson->module(); }

    // Every test runs once per screen.
    static void addLessons()
    {
        QTest::addColumn<int>("lesson");
        for (int i = 0; i < 2; ++i)
            QTest::newRow(lessons[i].tag) << i;
    }

    void useLesson()
    {
        QFETCH(int, lesson);
        this->lesson = &lessons[lesson];
    }

    bool openSample()
    {
        db = std::make_unique<TestDatabase>(TestDatabase::Sample);
        db->openDataModule();
        return db->hasSampleRows();
    }

    // An empty library with one chapter whose entries are (number, name, text, recording); the
    // name column may be empty or null, as in a database made by hand.
    void openFixture(const QList<QVariantList> &entries)
    {
        db = std::make_unique<TestDatabase>(TestDatabase::Empty);
        const LessonModule &m = module();
        db->exec(QStringLiteral("drop table %1; create table %1 (%2 INTEGER PRIMARY KEY, %3 TEXT, %4 TEXT, 章节 TEXT, "
                                "声音 TEXT); insert into %5 values (1, '一章');")
                     .arg(m.entryTable, m.numberColumn, m.nameColumn, m.contentColumn, m.chapterTable));
        for (const QVariantList &e : entries) {
            auto quoted = [](const QVariant &v) {
                return v.isNull() ? QStringLiteral("NULL") : u'\'' + v.toString() + u'\'';
            };
            db->exec(QStringLiteral("insert into %1 values (%2, %3, %4, '一章', %5);")
                         .arg(m.entryTable, e[0].toString(), quoted(e[1]), quoted(e[2]), quoted(e[3])));
        }
        db->openDataModule();
    }

    // Opens the screen as the main menu does, without a modal loop.
    void openScreen()
    {
        screen = lesson->create();
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
    }

    // The row's screen on the sample library; false when the test is to end here.
    bool openSampleScreen()
    {
        useLesson();
        if (!openSample()) {
            QTest::qSkip("the sample library is not built", __FILE__, __LINE__);
            return false;
        }
        openScreen();
        return !QTest::currentTestFailed();
    }

    QString textOf(const QString &name) const
    {
        const LessonModule &m = module();
        return db->scalar(QStringLiteral("select %1 from %2 where %3 = '%4'")
                              .arg(m.contentColumn, m.entryTable, m.nameColumn, name))
            .toString();
    }

    QString recordingOf(const QString &name) const
    {
        const LessonModule &m = module();
        return db->scalar(QStringLiteral("select 声音 from %1 where %2 = '%3'").arg(m.entryTable, m.nameColumn, name))
            .toString();
    }

    QString selected() const
    {
        QTreeWidgetItem *node = screen->Tree1->selectedNode();
        return node ? node->text(0) : QStringLiteral("<none>");
    }

    QPoint nodeCentre(int index) const
    {
        return screen->Tree1->visualItemRect(screen->Tree1->topLevelItem(index)).center();
    }

    void clickNode(int index)
    {
        QTest::mouseClick(screen->Tree1->viewport(), Qt::LeftButton, {}, nodeCentre(index));
    }

    void pickChapter(int index)
    {
        screen->CB1->setCurrentIndex(index);
        emit screen->CB1->activated(index);
    }

    // The entry shown is the node selected, its text in me1.
    void verifyShown(const QString &name)
    {
        QCOMPARE(selected(), name);
        QCOMPARE(screen->me1->toPlainText(), textOf(name));
        QVERIFY(!screen->me1->toPlainText().isEmpty());
    }

    QStringList played() const
    {
        QStringList out;
        for (const QString &name : player->names())
            if (!name.isEmpty())
                out << name;
        return out;
    }

private slots:
    void init()
    {
        player = std::make_unique<RecordingSoundPlayer>();
        boxes = std::make_unique<MessageBoxRecorder>();
    }

    void cleanup()
    {
        if (screen)
            screen->close();
        flushDeletes();
        QVERIFY(screen.isNull());
        QCOMPARE(xsmainForm, nullptr);
        QCOMPARE(XYYMAINForm, nullptr);
        db.reset();
        boxes.reset();
        player.reset();
    }

    void controls_data() { addLessons(); }
    void controls()
    {
        useLesson();
        db = std::make_unique<TestDatabase>(TestDatabase::Empty);
        db->openDataModule();
        // The screen fills the screen's available area itself, with or without a window manager.
        screen = lesson->create();
        QCOMPARE(screen->geometry(), screen->screen()->availableGeometry());
        screen->show();
        QCOMPARE(screen->windowTitle(), lesson->caption);
        QVERIFY(screen->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(screen->windowState() & Qt::WindowMaximized);
        QCOMPARE(screen->Label3D7->text(), lesson->title);
        QCOMPARE(screen->zsb->text(), lesson->entriesButton);
        QCOMPARE(screen->XYSSB->text(), lesson->next);
        QCOMPARE(screen->SYSSB->text(), lesson->previous);
        QCOMPARE(screen->LDSB->text(), QStringLiteral("朗读"));
        // The button for the next entry stands above the one for the previous entry.
        QVERIFY(screen->XYSSB->y() < screen->SYSSB->y() && screen->SYSSB->y() < screen->LDSB->y());
        QCOMPARE(screen->Tree1->toolTip(), lesson->treeHint);
        QCOMPARE(screen->Panel3->width(), lesson->entryColumn);
        QCOMPARE(screen->Panel6->width(), 104);
        QCOMPARE(screen->Tree1->font().family(), QStringLiteral("新宋体"));
        QCOMPARE(screen->Tree1->font().pixelSize(), 16);
        QVERIFY(screen->Tree1->font().bold());
        QCOMPARE(screen->Tree1->indentation(), 19);
        QCOMPARE(screen->Tree1->editTriggers(), QAbstractItemView::NoEditTriggers);
        QPlainTextEdit *me1 = screen->me1;
        QVERIFY(me1->isReadOnly());
        QCOMPARE(me1->toPlainText(), QString());
        QCOMPARE(me1->font().pixelSize(), 35);
        QCOMPARE(me1->palette().color(QPalette::Base), QColor(155, 234, 179));
        QCOMPARE(me1->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(me1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(me1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(me1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(screen->ldshow->text(), QStringLiteral("没有录制声音哦"));
        QCOMPARE(screen->ldshow->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(screen->ldshow->isHidden());
        QCOMPARE(screen->Timer4->interval(), 400);
        QVERIFY(!screen->Timer4->isActive());
        QCOMPARE(screen->Timer1->interval(), 1000);
        for (QToolButton *b : {screen->XYSSB, screen->SYSSB, screen->LDSB})
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        // No chapters at all: empty lists, nothing selected, nothing to warn about until asked.
        QCOMPARE(screen->CB1->count(), 0);
        QCOMPARE(screen->Tree1->topLevelItemCount(), 0);
        QVERIFY(boxes->boxes.isEmpty());
        QTest::keyClick(screen, Qt::Key_Escape);
        QVERIFY(screen->isVisible());
    }

    // The top bar in the window's font, but for its title, and the chapter combo's field flat in
    // its colour with a chapter shown.
    void topBarLooks_data() { addLessons(); }
    void topBarLooks()
    {
        if (!openSampleScreen())
            return;
        QCOMPARE(topBarFontsOtherThanWindows(screen), QStringList());
        QCOMPARE(screen->Label3D7->font().pixelSize(), 24);
        QVERIFY(screen->Label3D7->font().bold());
        QCOMPARE(screen->CB1->currentText(), lesson->chapters.first());
        QCOMPARE(fieldNotFlat(screen->CB1, QColor(255, 210, 83)), QString());
    }

    // On opening and on every chapter pick, the first entry is selected and shown.
    void loads_data() { addLessons(); }
    void loads()
    {
        if (!openSampleScreen())
            return;
        QCOMPARE(screen->CB1->currentText(), lesson->chapters.first());
        QStringList chapters;
        for (int i = 0; i < screen->CB1->count(); ++i)
            chapters << screen->CB1->itemText(i);
        QCOMPARE(chapters, lesson->chapters);
        QCOMPARE(nodes(screen->Tree1), lesson->firstChapter);
        QVERIFY(!screen->Tree1->topLevelItem(0)->icon(0).isNull());
        verifyShown(lesson->firstChapter.first());
        QVERIFY(screen->Tree1->hasFocus());
        QCOMPARE(dm->ALLQuery->recordCount(), lesson->firstChapter.size());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QVERIFY(played().isEmpty());
        QVERIFY(!player->plays.isEmpty()); // the load stopped any sound

        pickChapter(2);
        const QString first = screen->Tree1->topLevelItem(0)->text(0);
        verifyShown(first);
        QCOMPARE(dm->ALLQuery->fieldText(LessonModule::chapterNameColumn), lesson->chapters[2]);
        // A step of the chapter while the tree holds the focus shows its first entry too.
        clickNode(1);
        QTest::mouseClick(screen->UpSb, Qt::LeftButton);
        QCOMPARE(screen->CB1->currentIndex(), 1);
        verifyShown(screen->Tree1->topLevelItem(0)->text(0));

        // An editor's return reloads the screen: the first chapter again, sound stopped.
        player->clear();
        screen->LoadChapters();
        QCOMPARE(screen->CB1->currentIndex(), 0);
        verifyShown(lesson->firstChapter.first());
        QCOMPARE(player->names().value(0), QString());
        QVERIFY(boxes->boxes.isEmpty());
    }

    // Each step is N (the next-entry button) or P (the previous-entry button).
    void stepping_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("shown"); // -1: the last entry
        for (int i = 0; i < 2; ++i) {
            auto row = [&](const char *name, const char *steps, int shown) {
                QTest::addRow("%s: %s", lessons[i].tag, name) << i << QString::fromLatin1(steps) << shown;
            };
            row("next", "N", 1);
            row("next, next, previous", "NNP", 1);
            row("previous on the first", "P", 0);
            row("past the last", QByteArray(lessons[i].firstChapter.size() + 2, 'N').constData(), -1);
        }
    }
    void stepping()
    {
        QFETCH(QString, steps);
        QFETCH(int, shown);
        if (!openSampleScreen())
            return;
        const QString lastShown = lesson->firstChapter[shown < 0 ? lesson->firstChapter.size() - 1 : shown];
        for (const QChar step : steps) {
            const int before = screen->Tree1->indexOfTopLevelItem(screen->Tree1->selectedNode());
            const qsizetype stops = player->plays.size();
            QTest::mouseClick(step == u'N' ? screen->XYSSB : screen->SYSSB, Qt::LeftButton);
            const int after = screen->Tree1->indexOfTopLevelItem(screen->Tree1->selectedNode());
            // A step that moves shows its entry and stops any sound; one that cannot does nothing.
            QCOMPARE(player->plays.size(), stops + (after != before ? 1 : 0));
        }
        verifyShown(lastShown);
        QVERIFY(played().isEmpty());
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY(screen->Tree1->hasFocus());
    }

    // A chapter without entries keeps me1's text; the three buttons warn, the arrow keys do nothing.
    void emptyChapter_data() { addLessons(); }
    void emptyChapter()
    {
        if (!openSampleScreen())
            return;
        db->exec(QStringLiteral("insert into %1 values (99, '空章')").arg(module().chapterTable));
        screen->LoadChapters();
        const QString text = screen->me1->toPlainText();
        pickChapter(3);
        QCOMPARE(screen->CB1->currentText(), QStringLiteral("空章"));
        QCOMPARE(screen->Tree1->topLevelItemCount(), 0);
        QCOMPARE(screen->me1->toPlainText(), text);
        player->clear();
        QTest::keyClick(screen->Tree1, Qt::Key_Down);
        QTest::keyClick(screen->Tree1, Qt::Key_Up);
        for (QToolButton *b : {screen->LDSB, screen->XYSSB, screen->SYSSB})
            QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(boxes->boxes.size(), 3);
        for (const auto &box : boxes->boxes) {
            QCOMPARE(box.text, lesson->warning);
            QCOMPARE(box.caption, QStringLiteral("注意"));
            QCOMPARE(box.flags, unsigned(lum::MB_OK | lum::MB_ICONWARNING));
            QVERIFY(box.owned);
        }
        QCOMPARE(screen->me1->toPlainText(), text);
        QVERIFY(player->plays.isEmpty());
        QVERIFY(screen->ldshow->isHidden());
    }

    // The arrow keys show the neighbour before the tree moves to it; other keys move the selection
    // and leave me1 alone, and 朗读 then reads the newly selected entry.
    void keys_data() { addLessons(); }
    void keys()
    {
        if (!openSampleScreen())
            return;
        const QStringList &entries = lesson->firstChapter;
        EntryTree *tree = screen->Tree1;
        QString shownAtKey;
        QString selectedAtKey;
        auto watch = connect(tree, &EntryTree::keyDown, this, [&] {
            selectedAtKey = selected();
            shownAtKey = screen->me1->toPlainText();
        });
        QTest::keyClick(tree, Qt::Key_Up);
        verifyShown(entries[0]);
        QTest::keyClick(tree, Qt::Key_Down);
        verifyShown(entries[1]);
        QTest::keyClick(tree, Qt::Key_Down, Qt::ShiftModifier);
        verifyShown(entries[2]);
        QTest::keyClick(tree, Qt::Key_Up);
        verifyShown(entries[1]);
        disconnect(watch);
        // The neighbour was shown while the tree still had the old node selected.
        QCOMPARE(selectedAtKey, entries[2]);
        QCOMPARE(shownAtKey, textOf(entries[1]));

        const QString text = screen->me1->toPlainText();
        QTest::keyClick(tree, Qt::Key_End);
        QCOMPARE(selected(), entries.last());
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(selected(), entries.last());
        QCOMPARE(screen->me1->toPlainText(), text);
        QTest::keyClick(tree, Qt::Key_Home);
        QCOMPARE(selected(), entries.first());
        QTest::keyClick(tree, Qt::Key_PageDown);
        QCOMPARE(selected(), entries.last());
        QTest::keyClick(tree, Qt::Key_PageUp);
        QCOMPARE(selected(), entries.first());
        // Type-ahead with the entry's first character, as an input method delivers it.
        QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, entries[3].left(1));
        QApplication::sendEvent(tree, &typed);
        QCOMPARE(selected(), entries[3]);
        QCOMPARE(screen->me1->toPlainText(), text);
        QVERIFY(played().isEmpty());

        QTest::mouseClick(screen->LDSB, Qt::LeftButton);
        QCOMPARE(played(), QStringList{recordingOf(entries[3])});
        QCOMPARE(SoundFile, recordingOf(entries[3]));
        QCOMPARE(screen->me1->toPlainText(), text);
    }

    // A click shows the entry and stops a reading; a double click shows, then reads.
    void clicks_data() { addLessons(); }
    void clicks()
    {
        if (!openSampleScreen())
            return;
        const QStringList &entries = lesson->firstChapter;
        player->clear();
        QTest::mouseDClick(screen->windowHandle(), Qt::LeftButton, {},
                           screen->Tree1->viewport()->mapTo(screen, nodeCentre(2)));
        verifyShown(entries[2]);
        QCOMPARE(player->names(), QStringList({QString(), recordingOf(entries[2])}));
        QVERIFY(QFile::exists(recordingOf(entries[2])));
        // A click on the entry already shown shows it again and stops the reading.
        clickNode(2);
        QCOMPARE(player->names().value(2, QStringLiteral("<nothing>")), QString());
        clickNode(4);
        verifyShown(entries[4]);
        // A click below the entries leaves the selection and me1 as they are.
        const QPoint free(5, screen->Tree1->viewport()->height() - 5);
        QVERIFY(!screen->Tree1->itemAt(free));
        QTest::mouseClick(screen->Tree1->viewport(), Qt::LeftButton, {}, free);
        verifyShown(entries[4]);
        // So does a right click on another entry.
        QTest::mouseClick(screen->Tree1->viewport(), Qt::RightButton, {}, nodeCentre(1));
        verifyShown(entries[4]);
        QVERIFY(boxes->boxes.isEmpty());
    }

    // Visible at 0-0.4, 0.8-1.2, 1.6-2.0 and 2.4-2.8 s; from the seventh turn on hidden, the timer
    // stopped. A second read during the blink starts the count again but keeps the rhythm, and an
    // entry with a recording read during the blink plays while the blink runs on.
    void blink_data() { addLessons(); }
    void blink()
    {
        if (!openSampleScreen())
            return;
        FakeClock clock;
        pickChapter(1);
        const int silent = nodes(screen->Tree1).indexOf(lesson->noRecording);
        QVERIFY(silent > 0);
        QCOMPARE(recordingOf(lesson->noRecording), QString());
        clickNode(silent);
        const QDateTime start = clock.now();
        QString timeline; // the note at each turn: 'v' visible, '-' hidden, '.' the timer stopped
        TimerClock timing(clock, screen->Timer4);
        connect(screen->Timer4, &QTimer::timeout, this, [&] {
            timeline += screen->Timer4->isActive() ? (screen->ldshow->isVisible() ? 'v' : '-') : '.';
        });

        player->clear();
        QTest::mouseClick(screen->LDSB, Qt::LeftButton);
        QVERIFY(screen->ldshow->isVisible());
        QCOMPARE(NoSoundBlinkCount, 0);
        QVERIFY(player->plays.isEmpty());
        QCOMPARE(SoundFile, QString());
        QTRY_VERIFY_WITH_TIMEOUT(!screen->Timer4->isActive(), 5000);
        QCOMPARE(timeline, QStringLiteral("-v-v-v."));
        QCOMPARE(start.msecsTo(clock.now()), 2800);
        QCOMPARE(NoSoundBlinkCount, 7);
        QVERIFY(screen->ldshow->isHidden());

        // Again, and between the third and the fourth turn a second read: seven more turns from
        // there, in the rhythm of the first (the next turn comes no later than it would have).
        timeline.clear();
        QTest::mouseClick(screen->LDSB, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(timeline.size(), 3, 3000);
        QTest::qWait(100);
        QCOMPARE(NoSoundBlinkCount, 3);
        const int due = screen->Timer4->remainingTime();
        QTest::mouseDClick(screen->windowHandle(), Qt::LeftButton, {},
                           screen->Tree1->viewport()->mapTo(screen, nodeCentre(silent)));
        QCOMPARE(NoSoundBlinkCount, 0);
        QVERIFY(screen->ldshow->isVisible());
        QVERIFY2(screen->Timer4->remainingTime() <= due, qPrintable(QString::number(due)));
        // A recording read now plays; the blink goes on.
        clickNode(0);
        QTest::mouseClick(screen->LDSB, Qt::LeftButton);
        QCOMPARE(played(), QStringList{recordingOf(nodes(screen->Tree1).first())});
        QVERIFY(screen->Timer4->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!screen->Timer4->isActive(), 5000);
        QCOMPARE(timeline, QStringLiteral("-v--v-v-v."));
        QCOMPARE(start.msecsTo(clock.now()), 2800 + 4000);
    }

    // The top bar stops any sound before it opens a window; each screen opens its own help window.
    void topBar_data() { addLessons(); }
    void topBar()
    {
        useLesson();
        openFixture({});
        openScreen();
        player->clear();
        QString helpTitle;
        bool modal = false;
        QTimer::singleShot(0, this, [&] {
            if (QWidget *help = lesson->help()) {
                modal = help->isModal() && help->isVisible();
                helpTitle = help->windowTitle();
                help->close();
            }
        });
        QTest::mouseClick(screen->HELPSB, Qt::LeftButton);
        QVERIFY(modal);
        QCOMPARE(helpTitle, module().help.caption);
        QCOMPARE(player->names(), QStringList{QString()});
        flushDeletes();
        QCOMPARE(lesson->help(), nullptr);
        // The chapter and entry editors' list windows open modally over the screen, after the
        // sound has stopped.
        for (QToolButton *button : {screen->zjsb, screen->zsb}) {
            player->clear();
            QString opened;
            QStringList playedBefore;
            QTimer::singleShot(0, this, [&] {
                if (QWidget *w = QApplication::activeModalWidget(); w && w != screen) {
                    opened = w->windowTitle();
                    playedBefore = player->names();
                    w->close();
                }
            });
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(opened, button == screen->zjsb ? module().chapters.caption : module().entries.caption);
            QCOMPARE(playedBefore, QStringList{QString()});
            flushDeletes();
        }
        QVERIFY(screen->isVisible());
        player->clear();
        QTest::mouseClick(screen->QuitSb, Qt::LeftButton);
        QCOMPARE(player->names(), QStringList{QString()});
        QVERIFY(!screen->isVisible());
    }

    // Two names that differ only in letter case show and read the first in number order; an
    // empty or missing name cannot tell its rows apart, so each such node opens its own row.
    void entriesFoundByName_data() { addLessons(); }
    void entriesFoundByName()
    {
        useLesson();
        openFixture({{1, "ab", "小写", "/x/ab.wav"},
                     {2, "AB", "大写", "/x/AB.wav"},
                     {3, "", "空名", "/x/empty.wav"},
                     {4, QVariant(), "无名", "/x/null.wav"}});
        openScreen();
        QCOMPARE(nodes(screen->Tree1), QStringList({"ab", "AB", "", ""}));
        const QStringList texts = {"小写", "小写", "空名", "无名"};
        const QStringList sounds = {"/x/ab.wav", "/x/ab.wav", "/x/empty.wav", "/x/null.wav"};
        for (int i : {3, 1, 2, 0}) {
            clickNode(i);
            QCOMPARE(screen->me1->toPlainText(), texts[i]);
            QTest::mouseClick(screen->LDSB, Qt::LeftButton);
            QCOMPARE(SoundFile, sounds[i]);
        }
        // The neighbour shown by an arrow key is found by position too.
        clickNode(2);
        QTest::keyClick(screen->Tree1, Qt::Key_Down);
        QCOMPARE(screen->me1->toPlainText(), texts[3]);
        QCOMPARE(selected(), QString());
        QTest::mouseClick(screen->SYSSB, Qt::LeftButton);
        QCOMPARE(screen->me1->toPlainText(), texts[2]);
    }

    // A load that the database refuses ends in one error report, and the cursor is normal again.
    void failedLoad_data() { addLessons(); }
    void failedLoad()
    {
        useLesson();
        db = std::make_unique<TestDatabase>(TestDatabase::Empty);
        db->exec(QStringLiteral("insert into %1 values (1, '一章'); drop table %2;")
                     .arg(module().chapterTable, module().entryTable));
        db->openDataModule();
        boxes->boxes.clear();
        openScreen();
        QCOMPARE(screen->CB1->currentText(), QStringLiteral("一章"));
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.first().flags, unsigned(lum::MB_OK | lum::MB_ICONSTOP));
        QVERIFY(boxes->boxes.first().text.contains(module().entryTable));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // The real sound player: an entry with a recording is heard; picking another entry stops it;
    // an entry with an empty or deleted recording blinks and plays nothing.
    void sound_data() { addLessons(); }
    void sound()
    {
        useLesson();
        const QString tone = dir.filePath(QStringLiteral("%1 tone.wav").arg(lesson->tag));
        const QString gone = dir.filePath(QStringLiteral("%1 gone.wav").arg(lesson->tag));
        QVERIFY(diskaudio::writeTone(tone, diskaudio::kToneA, 3.0));
        QVERIFY(diskaudio::writeTone(gone, diskaudio::kToneB, 1.0));
        openFixture({{1, "tone", "有声音", tone}, {2, "empty", "没有声音", ""}, {3, "gone", "删除了", gone}});
        QVERIFY(QFile::remove(gone));
        player.reset(); // the real player from here on
        openScreen();

        qint64 from = audio.size();
        QTest::mouseClick(screen->LDSB, Qt::LeftButton);
        QVERIFY(audio.waitFor(from, 0.6));
        const QString heard = audio.windowsFrom(from);
        QVERIFY2(heard.count('A') >= 4 && !heard.contains('B') && !heard.contains('b'), qPrintable(heard));

        clickNode(1);
        QCOMPARE(screen->me1->toPlainText(), QStringLiteral("没有声音"));
        from = audio.size();
        QVERIFY(audio.waitFor(from, 0.6));
        // Only what was already on its way to the device may still sound.
        const QString afterPick = audio.windowsFrom(from);
        QVERIFY2(QRegularExpression(QStringLiteral("^A{0,3}\\.{8,}$")).match(afterPick).hasMatch(),
                 qPrintable(afterPick));

        for (int entry : {1, 2}) {
            clickNode(entry);
            QTest::mouseClick(screen->LDSB, Qt::LeftButton);
            QVERIFY(screen->ldshow->isVisible());
            QVERIFY(screen->Timer4->isActive());
            from = audio.size();
            QVERIFY(audio.waitFor(from, 0.6));
            const QString silence = audio.windowsFrom(from);
            QVERIFY2(!silence.isEmpty() && silence.count('.') == silence.size(), qPrintable(silence));
        }
        QCOMPARE(SoundFile, gone);
    }
};

LUM_TEST_MAIN(TestReadingScreen)
#include "tst_readingscreen.moc"
