// The entry editor of the three reading lessons, each case run for every lesson on a small
// database of its own: the list window's chapters, limit, modify and delete, the entry dialog's
// checks, saves and recordings, and the learning screen's reload when the list window closes.
#include "dataaccess.h"
#include "datasetmodel.h"
#include "dm.h"
#include "entrydialog.h"
#include "entrylist.h"
#include "fakes.h"
#include "modalwindow.h"
#include "screenlooks.h"
#include "sdlsound.h"
#include "shared.h"
#include "szmain.h"
#include "testdatabase.h"
#include "testmain.h"
#include "viewtexts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>
#include <functional>
#include <memory>

namespace {


// A lesson's editor as its learning screen opens it.
struct Lesson {
    // Each case reaches its lesson's module through this getter. Every table, column, limit and
    // message the test uses is read from that module, so one case body serves all three lessons.
    const LessonModule &(*module)();
    // Builds the list window through lum::createWindow on the lesson's global form pointer, then
    // casts it to the common EntryListWindow so the cases can reach the shared controls.
    EntryListWindow *(*createList)();
    // Reads the lesson's global dialog pointer each time it is called, so it yields whatever that
    // global holds at that moment. Cleanup expects these globals to be null between cases.
    EntryDialog *(*dialog)();
};

// The order is literacy, poems, English. lessonNames, the data rows' "lesson" column,
// realPlayback's use(1) and closingReloadsTheScreen's use(0) all index by this order.
const Lesson lessons[] = {
    {literacyModule, [] { return static_cast<EntryListWindow *>(lum::createWindow(SzsoundForm)); },
     [] { return static_cast<EntryDialog *>(SzsoundaddForm); }},
    {poemsModule, [] { return static_cast<EntryListWindow *>(lum::createWindow(xssoundForm)); },
     [] { return static_cast<EntryDialog *>(xssoundaddForm); }},
    {englishModule, [] { return static_cast<EntryListWindow *>(lum::createWindow(xyysoundForm)); },
     [] { return static_cast<EntryDialog *>(xyysoundaddForm); }},
};

// Row tags for the data functions, in the same order as lessons.
const char *const lessonNames[] = {"literacy", "poems", "English"};

// Every per-lesson data function starts with this column. The cases QFETCH it as an index into
// lessons.
void addLessonColumn() { QTest::addColumn<int>("lesson"); }

// For each 50 ms of what SDL's disk driver wrote from `from` on: '#' sound, '.' silence.
QString heard(const QString &output, qint64 from)
{
    // With no output file yet, the result is empty, and the QTRY loops that call this keep
    // polling.
    QFile f(output);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Each frame holds one 16-bit sample per channel. With two channels, for example, a frame is 4
    // bytes.
    const int frameBytes = 2 * lum::kSoundChannels;
    // Rounds the start down to a frame boundary so each read begins on a frame's first sample.
    // With 4-byte frames, a start of 10 seeks to 8.
    f.seek(from - from % frameBytes);
    const QByteArray pcm = f.readAll();
    // Frames in 50 ms. At 44100 Hz this would be 2205 frames.
    const int window = lum::kSoundRate / 20;
    QString out;
    // Only whole windows are counted, and a trailing partial window is dropped. The string
    // therefore grows by one character only once another full 50 ms has been written.
    for (qsizetype w = 0; (w + window) * frameBytes <= pcm.size(); w += window) {
        int peak = 0;
        for (int i = 0; i < window; ++i)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(pcm.constData() + (w + i) * frameBytes))));
        // A peak above 1000, out of a full scale of 32767, counts as sound. Anything lower counts
        // as silence, so low noise does not show up as '#'.
        out += peak > 1000 ? u'#' : u'.';
    }
    return out;
}

} // namespace

// Each case builds its own database through use(). init gives every case fresh fakes, and cleanup
// checks that no window or dialog outlives the case before it tears down the fakes and the
// database.
class TestEntryEditor : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // Created in init. Its plays and names() show what the editor asked to play, with an empty
    // name where a stop was requested.
    std::unique_ptr<RecordingSoundPlayer> player;
    // Holds every message box shown in the case (text, caption, flags, owned). answer() sets the
    // reply to the next question.
    std::unique_ptr<MessageBoxRecorder> boxes;
    // answer() presets the path the next file choice returns. requests records each choice's
    // filter, default extension and folder.
    std::unique_ptr<FileDialogRecorder> files;
    // A QPointer, so it becomes null once the window is deleted. cleanup relies on that to prove
    // the window went away.
    QPointer<EntryListWindow> list;
    // Lives for the whole run. It holds the disk audio file named in initTestCase, which
    // realPlayback reads.
    QTemporaryDir dir;
    // Points into lessons and is set by use(). m() and table() dereference it, so they are valid
    // only after use() has run in the case.
    const Lesson *L = nullptr;

    const LessonModule &m() const { return L->module(); }
    QString table() const { return m().entryTable; }

    // Fixture: chapters 1 and 2 plus an empty chapter 3; entries 1, 2 and 3 in chapter 1 and entry
    // 10 in chapter 2. Strings such as "1:Ab 2:Cd 3:Ef" and "1:Ab 2:Cd 3:Ef 10:Gh" throughout the
    // cases come from these rows.
    void use(int lesson)
    {
        L = &lessons[lesson];
        db = std::make_unique<TestDatabase>(TestDatabase::Empty);
        const QString chapters = m().chapterTable;
        // The third chapter never gets an entry here. chapters and doubleClick use it as the
        // chapter without rows.
        db->exec(QStringLiteral("insert into %1 values (1, '第一章'); insert into %1 values (2, '第二章');"
                                "insert into %1 values (3, '空章');").arg(chapters));
        insertEntry(1, QStringLiteral("Ab"), QStringLiteral("第一章"), QStringLiteral("文一"), QStringLiteral("/rec/ab.wav"));
        // Entry 2 has a two-line text and no recording. The modify cases expect exactly these
        // values when the dialog fills from grid row 1.
        insertEntry(2, QStringLiteral("Cd"), QStringLiteral("第一章"), QStringLiteral("一行\n两行"), QString());
        insertEntry(3, QStringLiteral("Ef"), QStringLiteral("第一章"), QStringLiteral("文三"), QStringLiteral("/rec/ef.wav"));
        // Number 10 sits in another chapter. modifyDuplicateNumber uses it as the number the
        // database refuses.
        insertEntry(10, QStringLiteral("Gh"), QStringLiteral("第二章"), QStringLiteral("文四"), QString());
        // The data module opens only after all fixture rows are in place.
        db->openDataModule();
    }

    // Values are pasted into the SQL text as they stand, so test values carry no single quote. An
    // empty sound is stored as '' rather than NULL, which add checks with 声音 = ''.
    void insertEntry(int number, const QString &name, const QString &chapter, const QString &text, const QString &sound)
    {
        db->exec(QStringLiteral("insert into %1 (%2, %3, %4, 章节, 声音) values (%5, '%6', '%7', '%8', '%9')")
                     .arg(table(), m().numberColumn, m().nameColumn, m().contentColumn, QString::number(number), name,
                          text, chapter, sound));
    }

    int stored(const QString &where = QStringLiteral("1")) const
    {
        // The condition is raw SQL. The default "1" is always true, so the plain call counts the
        // whole table across all chapters.
        return db->scalar(QStringLiteral("select count(*) from %1 where %2").arg(table(), where)).toInt();
    }

    // A stored entry as "number|name|text|chapter|sound", or empty when there is none.
    QString storedEntry(int number) const
    {
        // A NULL in any field makes SQLite's || chain NULL, which also reads as an empty string
        // here. The fields are joined in the order number, name, text, chapter, sound.
        return db->scalar(QStringLiteral("select %2 || '|' || %3 || '|' || %4 || '|' || 章节 || '|' || 声音 from %1 "
                                         "where %2 = %5")
                              .arg(table(), m().numberColumn, m().nameColumn, m().contentColumn, QString::number(number)))
            .toString();
    }

    QString allStored() const
    {
        // Every chapter's rows, in number order, joined by spaces. The fixture reads as "1:Ab 2:Cd
        // 3:Ef 10:Gh", so a change in any chapter shows up.
        return db->scalar(QStringLiteral("select group_concat(%2 || ':' || %3, ' ') from (select * from %1 order by %2)")
                              .arg(table(), m().numberColumn, m().nameColumn))
            .toString();
    }

    // The grid's rows as "number:name ...".
    QString gridRows() const
    {
        // Needs the list window to be open, since it reads the window's grid.
        return ::gridRows(list->db1);
    }

    // The named column's text at goQuery's current record. The cases use it to see which entry is
    // current after a refusal or a failed save.
    QString current(const QString &column) const { return dm->goQuery->fieldText(column); }

    // If the window is never exposed, the QVERIFY returns only from this helper. The case is
    // already marked failed at that point.
    void openList()
    {
        list = L->createList();
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
    }

    // Runs `trigger`, which may open the lesson's entry dialog modally, and `act` on the dialog
    // inside its modal loop; the dialog is closed afterwards if it is still open. Returns whether
    // the dialog opened.
    bool withDialog(const std::function<void()> &trigger, const std::function<void(EntryDialog *)> &act)
    {
        // whileModal gets the lesson's dialog getter, so it finds whichever dialog the trigger
        // opened.
        return whileModal(L->dialog, trigger, act);
    }

    bool addThrough(const std::function<void(EntryDialog *)> &act)
    {
        // A real click goes through the button's own handling, including any refusal at the
        // chapter's limit.
        return withDialog([this] { QTest::mouseClick(list->AddSb, Qt::LeftButton); }, act);
    }

    // Modify on the grid's row.
    bool modifyThrough(int row, const std::function<void(EntryDialog *)> &act)
    {
        // Modify acts on the current row, so the row is made current first. In an empty grid the
        // index is invalid and no row is current.
        list->db1->setCurrentIndex(list->db1->model()->index(row, 0));
        return withDialog([this] { QTest::mouseClick(list->ModifySb, Qt::LeftButton); }, act);
    }

    // Only the text widget the lesson shows is filled: me1 for multi-line lessons, PYED otherwise.
    // The hidden one keeps its text.
    void fill(EntryDialog *d, const QString &number, const QString &name, const QString &text)
    {
        d->numed->setText(number);
        d->nameed->setText(name);
        if (m().entries.multiLineText)
            d->me1->setPlainText(text);
        else
            d->PYED->setText(text);
    }

    QStringList boxTexts() const
    {
        // Every box shown since init, in the order shown.
        QStringList out;
        for (const auto &b : boxes->boxes)
            out << b.text;
        return out;
    }

    // A failed check returns only from this helper. The calling case goes on running but is
    // already marked failed.
    void expectBox(int index, const QString &text, const QString &caption, unsigned flags)
    {
        QVERIFY(boxes->boxes.size() > index);
        const MessageBoxRecorder::Box &b = boxes->boxes[index];
        QCOMPARE(b.text, text);
        QCOMPARE(b.caption, caption);
        QCOMPARE(b.flags, flags);
        QVERIFY(b.owned);
    }

private slots:
    // The variables are set before any player exists, and they hold for the whole run because dir
    // outlives every case.
    void initTestCase()
    {
        // The real player, used by one case only, writes what it plays into a file.
        qputenv("SDL_AUDIODRIVER", "disk");
        // encodeName turns the path into the local 8-bit encoding that the environment variable
        // needs.
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(dir.filePath(QStringLiteral("output.raw"))));
    }

    void init()
    {
        // Fresh fakes per case, so the box, file and play lists start empty.
        player = std::make_unique<RecordingSoundPlayer>();
        boxes = std::make_unique<MessageBoxRecorder>();
        files = std::make_unique<FileDialogRecorder>();
        // OldName is global state that Modify fills from the row, and modify and doubleClick check
        // it. Clearing it keeps a value from leaking out of an earlier case.
        OldName.clear();
    }

    void cleanup()
    {
        // Closing a window that is still open lets it go through its normal close path before the
        // deletes are flushed.
        if (list)
            list->close();
        // Runs pending deletions first. Without this the checks below would see windows that are
        // only scheduled for deletion.
        flushDeletes();
        QVERIFY(list.isNull());
        QCOMPARE(SzsoundForm, nullptr);
        QCOMPARE(SzsoundaddForm, nullptr);
        QCOMPARE(xssoundaddForm, nullptr);
        QCOMPARE(xyysoundaddForm, nullptr);
        // Only closingReloadsTheScreen creates this screen. In every other case the pointer is
        // null and the delete does nothing.
        delete szmainForm;
        files.reset();
        boxes.reset();
        player.reset();
        // The database goes last, after every window that could still touch it.
        db.reset();
    }

    void controls_data()
    {
        addLessonColumn();
        // One row per lesson. Most cases reuse this function as their own data function.
        for (int i = 0; i < 3; ++i)
            QTest::newRow(lessonNames[i]) << i;
    }
    // Where the dialog's buttons lie in it.
    static QList<QRect> buttonPlaces(EntryDialog *d)
    {
        // Rectangles in the dialog's own coordinates, so a comparison does not depend on where the
        // dialog sits on the screen.
        QList<QRect> places;
        for (QWidget *b : {d->Selectfb, d->Testsb, d->DELLSB, d->AddBtn, d->DelSb})
            places << QRect(b->mapTo(d, QPoint()), b->size());
        return places;
    }

    void controls()
    {
        QFETCH(int, lesson);
        QList<QRect> buttonsAt;
        use(lesson);
        openList();
        const LessonModule::EntryEditor &e = m().entries;
        QCOMPARE(list->windowTitle(), e.caption);
        // Only the title hint is allowed. With no system menu, close, minimize or maximize hints,
        // the window can be left only through its own buttons.
        QVERIFY(list->windowState() & Qt::WindowMaximized);
        QVERIFY(list->windowFlags() & Qt::WindowTitleHint);
        QVERIFY(!(list->windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                         | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(list->Label1->text(), QStringLiteral("选择章节"));
        QVERIFY(!list->CB1->isEditable());
        // The three fixture chapters, with the first one chosen when the window opens.
        QCOMPARE(list->CB1->count(), 3);
        QCOMPARE(list->CB1->currentText(), QStringLiteral("第一章"));
        // The combo's field flat in the toolbar's colour, whatever the style.
        QCOMPARE(fieldNotFlat(list->CB1, QColor(255, 210, 83)), QString());
        QCOMPARE(list->Panel4->height(), 42);
        const QList<QPair<QToolButton *, QString>> buttons = {
            {list->AddSb, "新增"}, {list->ModifySb, "修改"}, {list->DelSb, "删除"}, {list->quitsb, "返回→"}};
        for (const auto &[button, text] : buttons) {
            QCOMPARE(button->text(), text);
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(!button->icon().isNull());
        }
        // Esc does not close it.
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(list->isVisible());

        // The grid: the module's columns with their titles and widths, read-only; the widths stay
        // when the rows are loaded again.
        QTableView *grid = list->db1;
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!grid->verticalHeader()->isVisible());
        QCOMPARE(grid->model()->columnCount(), e.columns.size());
        // Emitting activated acts like a user picking chapter 0 and reloads the rows. The widths
        // below are therefore checked after a load, not only as first set up.
        emit list->CB1->activated(0);
        for (int i = 0; i < e.columns.size(); ++i) {
            QCOMPARE(grid->model()->headerData(i, Qt::Horizontal).toString(), e.columns[i].field);
            QCOMPARE(grid->columnWidth(i), e.columns[i].width);
        }
        QCOMPARE(gridRows(), QStringLiteral("1:Ab 2:Cd 3:Ef"));
        QCOMPARE(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
        // A width set by the user, here 80, must survive the next reload of the same chapter.
        grid->horizontalHeader()->resizeSection(0, 80);
        emit list->CB1->activated(0);
        QCOMPARE(grid->columnWidth(0), 80);
        // The name column is drawn red, the number column is not.
        auto reddish = [grid](int column) {
            QImage image(grid->columnWidth(column), 24, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            QStyleOptionViewItem option;
            option.initFrom(grid);
            option.rect = image.rect();
            option.font = grid->font();
            grid->itemDelegate()->paint(&painter, option, grid->model()->index(0, column));
            painter.end();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.red() > 150 && c.green() < 80 && c.blue() < 80)
                        return true;
                }
            return false;
        };
        QVERIFY(reddish(1));
        QVERIFY(!reddish(0));

        // The dialog in add mode.
        QVERIFY(addThrough([&](EntryDialog *d) {
            QCOMPARE(d->windowTitle(), e.caption);
            QCOMPARE(d->frameGeometry().size(), e.dialogSize);
            QVERIFY(d->windowFlags() & Qt::WindowCloseButtonHint);
            QVERIFY(!(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(d->Label3->text(), e.numberLabel);
            QCOMPARE(d->Label4->text(), e.nameLabel);
            QCOMPARE(d->Label1->text(), e.textLabel);
            QCOMPARE(d->Label2->text(), QStringLiteral("声音文件路径"));
            QCOMPARE(d->PYED->isVisible(), !e.multiLineText);
            QCOMPARE(d->me1->isVisible(), e.multiLineText);
            QCOMPARE(d->me1->verticalScrollBarPolicy(), e.textScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            QVERIFY(d->AddBtn->isVisible());
            QVERIFY(!d->ModifyBtn->isVisible());
            QCOMPARE(d->ZJPL->text(), QStringLiteral("第一章"));
            QVERIFY(d->numed->text().isEmpty() && d->nameed->text().isEmpty() && d->text().isEmpty());
            QVERIFY(d->Sypl->text().isEmpty());
            QCOMPARE(QStringList({d->Selectfb->text(), d->Testsb->text(), d->DELLSB->text(), d->AddBtn->text(),
                                  d->DelSb->text()}),
                     QStringList({"选取", "测试", "删除", "保存", "放弃"}));
            // Esc must leave the dialog open; only its own buttons close it.
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(d->isVisible());
            // The button positions at the designed size, used again below once the chapter name is
            // very long.
            buttonsAt = buttonPlaces(d);
            // DelSb closes without saving. The checks after the dialog confirm that no box was
            // shown and the table still has 4 rows.
            QTest::mouseClick(d->DelSb, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        }));
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(stored(), 4);

        // A chapter name of any length leaves the dialog at its designed size, with every button
        // where it was: the name is cut at the dialog's edge.
        const QString longName(460, u'长');
        // Only the combo's item text changes, not the database. The dialog takes its chapter text
        // from the combo, as the ZJPL check shows.
        list->CB1->setItemText(0, longName);
        QVERIFY(addThrough([&](EntryDialog *d) {
            QCOMPARE(d->ZJPL->text(), longName);
            QCOMPARE(d->frameGeometry().size(), e.dialogSize);
            QCOMPARE(buttonPlaces(d), buttonsAt);
            // The label is cut inside Panel1 instead of widening the dialog.
            QVERIFY(d->ZJPL->geometry().right() < d->Panel1->width());
        }));
    }

    // Add opens the dialog below the chapter's limit and refuses at it.
    void limit_data()
    {
        addLessonColumn();
        QTest::addColumn<int>("belowLimit");
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("%s, one below", lessonNames[i]) << i << 1;
            QTest::addRow("%s, at the limit", lessonNames[i]) << i << 0;
        }
    }
    void limit()
    {
        QFETCH(int, lesson);
        QFETCH(int, belowLimit);
        use(lesson);
        // Entries chapter 1 should hold. If the limit were 20, for example, the one-below row
        // would fill the chapter to 19 and the at-limit row to 20.
        const int count = m().entries.limit - belowLimit;
        // Starts at 4 because the fixture already puts three entries in chapter 1. The numbers
        // begin at 104 to stay clear of the fixture's numbers.
        for (int n = 4; n <= count; ++n)
            insertEntry(100 + n, QStringLiteral("n%1").arg(n), QStringLiteral("第一章"), QString(), QString());
        openList();
        // Confirms the window's load sees the added rows before Add is tried.
        QCOMPARE(dm->goQuery->recordCount(), count);
        const bool opened = addThrough([](EntryDialog *) {});
        QCOMPARE(opened, belowLimit > 0);
        if (belowLimit) {
            QVERIFY(boxes->boxes.isEmpty());
        } else {
            QCOMPARE(boxes->boxes.size(), 1);
            // A refusal at the limit shows exactly one box and opens no dialog.
            expectBox(0, m().entries.limitMessage, QStringLiteral("注意"), lum::MB_OK | lum::MB_ICONWARNING);
        }
    }

    // A lesson without chapters: nothing of another window's rows shows or counts, and the
    // buttons do nothing.
    void noChapters_data() { controls_data(); }
    void noChapters()
    {
        QFETCH(int, lesson);
        use(lesson);
        // Only the chapters go. Chapter 1's entries stay and are filled to the limit below, so any
        // count taken from them would show up as a refusal box.
        db->exec(QStringLiteral("delete from %1").arg(m().chapterTable));
        for (int n = 4; n <= m().entries.limit; ++n)
            insertEntry(100 + n, QStringLiteral("n%1").arg(n), QStringLiteral("第一章"), QString(), QString());
        // goQuery holds every entry of the lesson, at least the limit as checked next, before the
        // window opens. The window must neither show nor count these rows.
        putStatement(*dm->goQuery, m().allEntries);
        QVERIFY(dm->goQuery->recordCount() >= m().entries.limit);
        openList();
        QCOMPARE(list->CB1->count(), 0);
        QCOMPARE(list->db1->model()->rowCount(), 0);
        QVERIFY(!addThrough([](EntryDialog *) {}));
        QVERIFY(!modifyThrough(0, [](EntryDialog *) {}));
        // Yes is preset, so a delete that did ask would go through. The expected count is 4
        // fixture rows plus limit-3 added, which is limit+1, unchanged.
        boxes->answer(lum::IDYES);
        QTest::mouseClick(list->DelSb, Qt::LeftButton);
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(stored(), m().entries.limit + 1);
    }

    // Another chapter's entries; an empty chapter gets its first entry, and Modify and Delete do
    // nothing there.
    void chapters_data() { controls_data(); }
    void chapters()
    {
        QFETCH(int, lesson);
        use(lesson);
        openList();
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand as a
        // user's pick would.
        list->CB1->setCurrentIndex(1);
        emit list->CB1->activated(1);
        QCOMPARE(gridRows(), QStringLiteral("10:Gh"));
        list->CB1->setCurrentIndex(2);
        emit list->CB1->activated(2);
        QCOMPARE(gridRows(), QString());
        // Chapter 3 has no rows, so Modify opens nothing and Delete asks nothing.
        QVERIFY(!modifyThrough(0, [](EntryDialog *) {}));
        QTest::mouseClick(list->DelSb, Qt::LeftButton);
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY(addThrough([this](EntryDialog *d) {
            QCOMPARE(d->ZJPL->text(), QStringLiteral("空章"));
            fill(d, QStringLiteral("20"), QStringLiteral("Ij"), QStringLiteral("新"));
            QTest::mouseClick(d->AddBtn, Qt::LeftButton);
        }));
        // The new entry takes the chosen chapter's name, with an empty sound.
        QCOMPARE(storedEntry(20), QStringLiteral("20|Ij|新|空章|"));
        QCOMPARE(gridRows(), QStringLiteral("20:Ij"));
    }

    // The checks of a new entry in their order, each with its message, and the saves that pass.
    void add_data()
    {
        addLessonColumn();
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Keys into the messages map in add().
        QTest::addColumn<QString>("refusal"); // the message's field in the module table; empty: saved
        // An empty focus value is not checked. The value is also ignored when the save goes
        // through, because the dialog is gone by then.
        QTest::addColumn<QString>("focus");   // after a refusal
        for (int i = 0; i < 3; ++i) {
            const bool memo = lessons[i].module().entries.multiLineText;
            const char *n = lessonNames[i];
            // The order of the checks shows here: the number check fires before the empty name is
            // looked at.
            QTest::addRow("%s: empty number and name", n) << i << "" << "" << "t" << "integer" << "numed";
            QTest::addRow("%s: number not an integer", n) << i << "1.5" << "Zz" << "t" << "integer" << "numed";
            QTest::addRow("%s: empty name", n) << i << "50" << "" << "t" << "emptyFields" << "";
            // "aB" differs from chapter 1's "Ab" only in case and is refused. The existing entry
            // also becomes current, as the case checks.
            QTest::addRow("%s: name of the chapter in other case", n) << i << "50" << "aB" << "t" << "duplicateName" << "nameed";
            // "Gh" is taken only in chapter 2, so the name check looks within the chapter alone.
            QTest::addRow("%s: name of another chapter", n) << i << "50" << "Gh" << "t" << "" << "";
            // Two blanks are not treated as empty.
            QTest::addRow("%s: blanks are a name", n) << i << "50" << "  " << "t" << "" << "";
            // Only multi-line lessons refuse an empty text. Single-line lessons save it.
            QTest::addRow("%s: empty text", n) << i << "50" << "Zz" << "" << (memo ? "emptyText" : "") << "me1";
            if (memo) {
                // A text holding just a line break passes the empty-text check.
                QTest::addRow("%s: a lone line break", n) << i << "50" << "Zz" << "\n" << "" << "";
                QTest::addRow("%s: lines", n) << i << "50" << "Zz" << "床前明月光，\n疑是地上霜。" << "" << "";
                // The name-length rows below apply only to single-line lessons; here a long name
                // saves.
                QTest::addRow("%s: a long name", n) << i << "50" << "How are you today" << "t" << "" << "";
            } else {
                // These rows bracket the single-line lessons' name-length check: two Chinese
                // characters or four letters pass, while two characters plus a letter, or five
                // letters, are refused.
                QTest::addRow("%s: two Chinese characters", n) << i << "50" << "一二" << "t" << "" << "";
                QTest::addRow("%s: four letters", n) << i << "50" << "abcd" << "t" << "" << "";
                QTest::addRow("%s: two characters and a letter", n) << i << "50" << "一二a" << "t" << "nameTooLong" << "";
                QTest::addRow("%s: five letters", n) << i << "50" << "abcde" << "t" << "nameTooLong" << "";
                // Expected to give the length message, not the duplicate one.
                QTest::addRow("%s: too long and taken", n) << i << "50" << "Abcde" << "t" << "nameTooLong" << "";
            }
        }
    }
    void add()
    {
        QFETCH(int, lesson);
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        QFETCH(QString, focus);
        use(lesson);
        openList();
        const LessonModule::EntryEditor &e = m().entries;
        // The integer message is fixed text. The other messages come from the lesson's module.
        const QMap<QString, QString> messages = {{"integer", QStringLiteral("此编辑框只能输入正整数")},
                                                 {"emptyFields", e.emptyFields}, {"nameTooLong", e.nameTooLong},
                                                 {"duplicateName", e.duplicateName}, {"emptyText", e.emptyText}};
        // Snapshot taken so a refusal can be shown to have stored nothing in any chapter.
        const QString before = allStored();
        bool stillOpen = false;
        QVERIFY(addThrough([&](EntryDialog *d) {
            fill(d, number, name, text);
            QTest::mouseClick(d->AddBtn, Qt::LeftButton);
            // A closed dialog means the save went through, so the field checks are skipped.
            stillOpen = d->isVisible();
            if (!stillOpen)
                return;
            // An integer refusal empties the number field. All other refusals keep every field as
            // typed.
            QCOMPARE(d->numed->text(), refusal == u"integer" ? QString() : number);
            QCOMPARE(d->nameed->text(), name);
            QCOMPARE(d->text(), text);
            if (!focus.isEmpty())
                QCOMPARE(d->focusWidget()->objectName(), focus);
        }));
        if (refusal.isEmpty()) {
            QVERIFY(!stillOpen);
            QVERIFY(boxes->boxes.isEmpty());
            QCOMPARE(storedEntry(50), QStringList({number, name, text, QStringLiteral("第一章"), QString()}).join(u'|'));
            // The sound is stored as an empty string, not NULL.
            QCOMPARE(stored(QStringLiteral("声音 = '' and %1 = 50").arg(m().numberColumn)), 1);
            // The grid shows the chapter again, in number order, on its first entry.
            QCOMPARE(dm->goQuery->recNo(), 0);
            QCOMPARE(dm->goQuery->recordCount(), 4);
            QVERIFY(gridRows().startsWith(QStringLiteral("1:Ab 2:Cd 3:Ef 50:")));
        } else {
            QVERIFY(stillOpen);
            QCOMPARE(boxTexts(), QStringList{messages.value(refusal)});
            if (refusal == u"integer") {
                // Checked field by field instead of through expectBox, so this box's owned flag is
                // not required.
                QCOMPARE(boxes->boxes.first().caption, QStringLiteral("注意"));
                QCOMPARE(boxes->boxes.first().flags, unsigned(lum::MB_OK | lum::MB_ICONWARNING));
            } else {
                expectBox(0, messages.value(refusal), QStringLiteral("注意"), lum::MB_OK | lum::MB_ICONWARNING);
            }
            QCOMPARE(allStored(), before);
            // The entry found is the grid's current row.
            if (refusal == u"duplicateName")
                QCOMPARE(current(m().nameColumn), QStringLiteral("Ab"));
        }
    }

    // A number that the database refuses: nothing is added, the fields stay, and the corrected
    // number saves.
    void addDuplicateNumber_data() { controls_data(); }
    void addDuplicateNumber()
    {
        QFETCH(int, lesson);
        use(lesson);
        openList();
        // The file fake's answer is set before Selectfb is clicked, so the choice returns this
        // path.
        files->answer(QStringLiteral("/rec/zz.wav"));
        const QString before = allStored();
        QVERIFY(addThrough([&](EntryDialog *d) {
            fill(d, QStringLiteral("3"), QStringLiteral("Zz"), QStringLiteral("文"));
            QTest::mouseClick(d->Selectfb, Qt::LeftButton);
            QTest::mouseClick(d->AddBtn, Qt::LeftButton);
            QVERIFY(d->isVisible());
            // Number 3 is taken in chapter 1. The database refuses it, and the box shows the
            // module's save error with a stop icon.
            expectBox(0, m().entries.saveError, QStringLiteral("注意"), lum::MB_OK | lum::MB_ICONSTOP);
            QCOMPARE(allStored(), before);
            QCOMPARE(gridRows(), QStringLiteral("1:Ab 2:Cd 3:Ef"));
            // Every field survives the refusal, the chosen recording included, so only the number
            // needs changing.
            QCOMPARE(QStringList({d->numed->text(), d->nameed->text(), d->text(), d->Sypl->text(), d->ZJPL->text()}),
                     QStringList({"3", "Zz", "文", "/rec/zz.wav", "第一章"}));
            d->numed->setText(QStringLiteral("4"));
            QTest::mouseClick(d->AddBtn, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        }));
        // Exactly one box in total: the refusal, with nothing for the save that worked.
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(storedEntry(4), QStringLiteral("4|Zz|文|第一章|/rec/zz.wav"));
        QCOMPARE(gridRows(), QStringLiteral("1:Ab 2:Cd 3:Ef 4:Zz"));
    }

    // Modify fills the dialog from the grid's row; its name check lets the entry keep its name
    // or change its letter case, and refuses another entry's name.
    void modify_data()
    {
        addLessonColumn();
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saved");
        for (int i = 0; i < 3; ++i) {
            // Grid row 1 holds entry 2, "Cd", so these names are tested against that entry.
            QTest::addRow("%s: its own name", lessonNames[i]) << i << "Cd" << true;
            QTest::addRow("%s: letter case only", lessonNames[i]) << i << "CD" << true;
            QTest::addRow("%s: a new name", lessonNames[i]) << i << "Xy" << true;
            QTest::addRow("%s: another entry's name", lessonNames[i]) << i << "Ab" << false;
            // "Gh" is taken only in chapter 2. The check is per chapter, so the name is allowed.
            QTest::addRow("%s: another chapter's entry's name", lessonNames[i]) << i << "Gh" << true;
        }
    }
    void modify()
    {
        QFETCH(int, lesson);
        QFETCH(QString, name);
        QFETCH(bool, saved);
        use(lesson);
        openList();
        // A value no row has, so the check inside the dialog proves Modify set OldName from the
        // row.
        OldName = QStringLiteral("before");
        QVERIFY(modifyThrough(1, [&](EntryDialog *d) {
            QVERIFY(!d->AddBtn->isVisible());
            QVERIFY(d->ModifyBtn->isVisible());
            QCOMPARE(QStringList({d->numed->text(), d->nameed->text(), d->text(), d->Sypl->text(), d->ZJPL->text()}),
                     QStringList({"2", "Cd", "一行\n两行", "", "第一章"}));
            QCOMPARE(OldName, QStringLiteral("Cd"));
            d->nameed->setText(name);
            if (m().entries.multiLineText)
                d->me1->setPlainText(QStringLiteral("改"));
            else
                d->PYED->setText(QStringLiteral("改"));
            QTest::mouseClick(d->ModifyBtn, Qt::LeftButton);
            QCOMPARE(d->isVisible(), !saved);
            if (!saved) {
                // After refusing another entry's name, the field is reset to the entry's own name
                // and gets the focus.
                QCOMPARE(d->nameed->text(), QStringLiteral("Cd"));
                QCOMPARE(d->focusWidget(), d->nameed);
            }
        }));
        if (saved) {
            QVERIFY(boxes->boxes.isEmpty());
            QCOMPARE(storedEntry(2), QStringLiteral("2|%1|改|第一章|").arg(name));
            // After a save the first record is current again.
            QCOMPARE(dm->goQuery->recNo(), 0);
        } else {
            QCOMPARE(boxTexts(), QStringList{m().entries.duplicateName});
            QCOMPARE(storedEntry(2), QStringLiteral("2|Cd|一行\n两行|第一章|"));
        }
        // Modify never adds or drops a row, saved or not.
        QCOMPARE(stored(), 4);
        // The scan was the chapter's, through the list window's chapter.
        QCOMPARE(dm->nameQuery->parameter(QStringLiteral("zzj")).toString(), QStringLiteral("第一章"));
    }

    // A double click anywhere in the grid acts as Modify on the current row: on a row (whose first
    // click makes it current), on the title row and on the empty area below the rows. In a
    // chapter without entries it does nothing.
    void doubleClick_data() { controls_data(); }
    void doubleClick()
    {
        QFETCH(int, lesson);
        use(lesson);
        openList();
        QTableView *grid = list->db1;
        QHeaderView *titles = grid->horizontalHeader();
        // Row 2, column 1 is entry 3, "Ef".
        const QRect cell = grid->visualRect(grid->model()->index(2, 1));
        // 5 pixels above the bottom of the viewport. The next check makes sure no row lies there,
        // so the click really hits empty space.
        const QPoint belowRows(20, grid->viewport()->height() - 5);
        QVERIFY(!grid->indexAt(belowRows).isValid());
        struct Place {
            const char *tag;
            QWidget *widget;
            QPoint point;
            // -1 means the point's own single click makes the row current before the double click.
            int currentRow; // made current first, or -1
            QString number, name;
        };
        const Place places[] = {
            {"a row", grid->viewport(), cell.center(), -1, "3", "Ef"},
            {"the title row", titles->viewport(), QPoint(titles->sectionPosition(1) + 20, titles->height() / 2), 1,
             "2", "Cd"},
            {"below the rows", grid->viewport(), belowRows, 0, "1", "Ab"},
        };
        for (const Place &p : places) {
            if (p.currentRow >= 0)
                grid->setCurrentIndex(grid->model()->index(p.currentRow, 0));
            // Cleared every round so one place's name cannot pass for the next.
            OldName.clear();
            QStringList seen;
            QVERIFY2(withDialog([&] {
                if (p.currentRow < 0)
                    QTest::mouseClick(p.widget, Qt::LeftButton, {}, p.point);
                QTest::mouseDClick(p.widget, Qt::LeftButton, {}, p.point);
            }, [&](EntryDialog *d) {
                seen = {d->numed->text(), d->nameed->text(), d->AddBtn->isVisible() ? "add" : "modify"};
            }), p.tag);
            // Every place opens the dialog in modify mode on the row that was current.
            QCOMPARE(seen, QStringList({p.number, p.name, "modify"}));
            QCOMPARE(OldName, p.name);
        }

        // Chapter 3 has no rows. Double clicks on the grid and on the title row then open nothing
        // and show no box.
        list->CB1->setCurrentIndex(2);
        emit list->CB1->activated(2);
        QCOMPARE(grid->model()->rowCount(), 0);
        for (QWidget *w : {grid->viewport(), titles->viewport()})
            QVERIFY(!withDialog([&] { QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(20, 5)); }, [](EntryDialog *) {}));
        QVERIFY(boxes->boxes.isEmpty());
    }

    // A number that the database refuses leaves the entry as stored; the corrected one saves it.
    void modifyDuplicateNumber_data() { controls_data(); }
    void modifyDuplicateNumber()
    {
        QFETCH(int, lesson);
        use(lesson);
        openList();
        QVERIFY(modifyThrough(1, [&](EntryDialog *d) {
            // Number 10 is held by "Gh" in chapter 2, so the database refuses it even across
            // chapters.
            d->numed->setText(QStringLiteral("10"));
            d->nameed->setText(QStringLiteral("Xy"));
            QTest::mouseClick(d->ModifyBtn, Qt::LeftButton);
            QVERIFY(d->isVisible());
            expectBox(0, m().entries.saveError, QStringLiteral("注意"), lum::MB_OK | lum::MB_ICONSTOP);
            QCOMPARE(storedEntry(2), QStringLiteral("2|Cd|一行\n两行|第一章|"));
            QCOMPARE(gridRows(), QStringLiteral("1:Ab 2:Cd 3:Ef"));
            // After the refusal the current record is still the entry being changed.
            QCOMPARE(current(m().nameColumn), QStringLiteral("Cd"));
            // 7 is free. The same dialog then saves entry 2 as number 7, with the new name and its
            // old text.
            d->numed->setText(QStringLiteral("7"));
            QTest::mouseClick(d->ModifyBtn, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        }));
        QCOMPARE(storedEntry(7), QStringLiteral("7|Xy|一行\n两行|第一章|"));
        // Entry 2 is gone and entry 7 holds its place; the rest of the table is untouched.
        QCOMPARE(allStored(), QStringLiteral("1:Ab 3:Ef 7:Xy 10:Gh"));
    }

    // The database fails after the row was written (here the reload, which raises once an entry
    // named "Boom" exists): nothing is stored, the grid shows what is, and a later save acts on
    // the same entry.
    void failedReload_data()
    {
        addLessonColumn();
        QTest::addColumn<bool>("adding");
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("%s, add", lessonNames[i]) << i << true;
            QTest::addRow("%s, modify", lessonNames[i]) << i << false;
        }
    }
    void failedReload()
    {
        QFETCH(int, lesson);
        QFETCH(bool, adding);
        use(lesson);
        openList();
        // Once a "Boom" row exists, the CASE yields -9223372036854775807 - 1, the smallest 64-bit
        // integer, and abs() of it raises SQLite's integer overflow. Otherwise it yields 0 and the
        // condition holds for every row.
        const LessonStatement failing = {
            QStringLiteral("select * from %1 where 章节=:zzj and abs(case when exists (select 1 from %1 where %2 = 'Boom') "
                           "then -9223372036854775807 - 1 else 0 end) >= 0")
                .arg(table(), m().nameColumn),
            QString(), QStringLiteral("zzj")};
        // goQuery gets this statement bound to chapter 1, so the reload after the save runs it.
        putStatement(*dm->goQuery, failing, QStringLiteral("第一章"));
        // Entry 2, "Cd", is current, which the modify variant changes.
        list->db1->setCurrentIndex(list->db1->model()->index(1, 0));
        const QString before = allStored();
        QVERIFY(withDialog([&] { QTest::mouseClick(adding ? list->AddSb : list->ModifySb, Qt::LeftButton); },
                           [&](EntryDialog *d) {
            if (adding)
                fill(d, QStringLiteral("50"), QStringLiteral("Boom"), QStringLiteral("文"));
            else
                d->nameed->setText(QStringLiteral("Boom"));
            QToolButton *save = adding ? d->AddBtn : d->ModifyBtn;
            QTest::mouseClick(save, Qt::LeftButton);
            QVERIFY(d->isVisible());
            // Not a taken number: the driver's own message.
            QCOMPARE(boxTexts(), QStringList{QStringLiteral("储存出错: [SQLite]integer overflow (1)")});
            QCOMPARE(allStored(), before);
            // The query stays active after the failure, and the grid still shows chapter 1's
            // stored rows.
            QVERIFY(dm->goQuery->active());
            QCOMPARE(gridRows(), QStringLiteral("1:Ab 2:Cd 3:Ef"));
            if (!adding)
                QCOMPARE(current(m().nameColumn), QStringLiteral("Cd"));
            // The database is usable and the next save goes through.
            d->nameed->setText(QStringLiteral("Ok"));
            QTest::mouseClick(save, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        }));
        QCOMPARE(boxes->boxes.size(), 1);
        // Adding stores number 50 as "Ok"; modifying renames entry 2.
        QCOMPARE(allStored(), adding ? QStringLiteral("1:Ab 2:Cd 3:Ef 10:Gh 50:Ok") : QStringLiteral("1:Ab 2:Ok 3:Ef 10:Gh"));
    }

    // Choosing, clearing, testing and storing the recording.
    void recording_data() { controls_data(); }
    void recording()
    {
        QFETCH(int, lesson);
        use(lesson);
        openList();
        // A path with a space and non-ASCII characters that points to no file.
        const QString chosen = QStringLiteral("/录音 库/新的.wav");
        files->answer(chosen);
        QVERIFY(addThrough([&](EntryDialog *d) {
            // Nothing to test yet.
            QTest::mouseClick(d->Testsb, Qt::LeftButton);
            expectBox(0, QStringLiteral("没有选择声音文件！"), QStringLiteral("注意"), lum::MB_OK | lum::MB_ICONWARNING);
            QVERIFY(player->plays.isEmpty());
            // Chosen, then a cancelled choice keeps it.
            QTest::mouseClick(d->Selectfb, Qt::LeftButton);
            QCOMPARE(d->Sypl->text(), chosen);
            // The second choice comes back cancelled. It shows a warning and leaves the first path
            // in Sypl.
            QTest::mouseClick(d->Selectfb, Qt::LeftButton);
            expectBox(1, QStringLiteral("没有选取声音文件！"), QStringLiteral("关于选取声音"), lum::MB_OK | lum::MB_ICONWARNING);
            QCOMPARE(d->Sypl->text(), chosen);
            QCOMPARE(files->requests.size(), 2);
            QCOMPARE(files->requests[0].filter, QStringLiteral("*.wav|*.wav"));
            QCOMPARE(files->requests[0].defaultExtension, QStringLiteral("*.wav"));
            // The path is handed over as it stands, missing file and all.
            QTest::mouseClick(d->Testsb, Qt::LeftButton);
            // names() lists each path the player was asked to play, in order.
            QCOMPARE(player->names(), QStringList{chosen});
            fill(d, QStringLiteral("50"), QStringLiteral("Zz"), QStringLiteral("文"));
            QTest::mouseClick(d->AddBtn, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        }));
        // Closing stopped the sound.
        QCOMPARE(player->names(), QStringList({chosen, QString()}));
        QCOMPARE(storedEntry(50), QStringLiteral("50|Zz|文|第一章|") + chosen);

        // Modify: the path comes from the row; 删除 clears it, and the save stores it empty.
        player->clear();
        QVERIFY(modifyThrough(0, [&](EntryDialog *d) {
            QCOMPARE(d->Sypl->text(), QStringLiteral("/rec/ab.wav"));
            QTest::mouseClick(d->DELLSB, Qt::LeftButton);
            QCOMPARE(d->Sypl->text(), QString());
            QTest::mouseClick(d->ModifyBtn, Qt::LeftButton);
        }));
        QCOMPARE(storedEntry(1), QStringLiteral("1|Ab|文一|第一章|"));
        // This dialog played nothing, so its closing adds only the stop.
        QCOMPARE(player->names(), QStringList{QString()});
    }

    // "测试" on a real recording is heard, and closing the dialog silences it.
    void realPlayback()
    {
        const QString poem = QStringLiteral(LUM_SAMPLE_DIR "/诗语音库/静夜思.wav");
        if (!QFileInfo::exists(poem))
            QSKIP("the sample library is not built");
        // Drops the recording fake so this case uses the real player writing to the disk audio
        // file.
        player.reset();
        use(1);
        const QString output = dir.filePath(QStringLiteral("output.raw"));
        openList();
        files->answer(poem);
        qint64 stoppedAt = 0;
        // Lumora runs in its library folder; the choice starts in the lesson's voice library.
        const QString wasCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QStringLiteral(LUM_SAMPLE_DIR)));
        const bool opened = addThrough([&](EntryDialog *d) {
            QTest::mouseClick(d->Selectfb, Qt::LeftButton);
            QCOMPARE(files->requests.value(0).folder, QStringLiteral(LUM_SAMPLE_DIR "/诗语音库"));
            // Only audio written after this point is examined.
            const qint64 from = QFileInfo(output).size();
            QTest::mouseClick(d->Testsb, Qt::LeftButton);
            // At least 6 windows of sound, 300 ms, must be heard within 5 seconds.
            QTRY_VERIFY_WITH_TIMEOUT(heard(output, from).count(u'#') >= 6, 5000);
            d->close();
            // Output size right after the close, taken as the point where the stop was asked for.
            stoppedAt = QFileInfo(output).size();
        });
        QDir::setCurrent(wasCurrent);
        QVERIFY(opened);
        QVERIFY(stoppedAt > 0);
        // The recording had seconds left; after the stop only what was on its way sounds.
        QTRY_VERIFY_WITH_TIMEOUT(heard(output, stoppedAt).size() >= 14, 5000);
        const QString after = heard(output, stoppedAt);
        // The first 4 windows, 200 ms, may still sound from audio already on its way. Any '#'
        // after that fails the case.
        QVERIFY2(!after.mid(4).contains(u'#'), qPrintable(after));
    }

    // Enter moves from the number to the name to the text; it presses no button.
    void enterChain_data() { controls_data(); }
    void enterChain()
    {
        QFETCH(int, lesson);
        use(lesson);
        openList();
        QVERIFY(addThrough([&](EntryDialog *d) {
            d->numed->setFocus();
            // Return in the number field moves focus to the name field without saving.
            QTest::keyClick(d->numed, Qt::Key_Return);
            QCOMPARE(d->focusWidget(), d->nameed);
            // Keypad Enter behaves the same as Return.
            QTest::keyClick(d->nameed, Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(d->focusWidget(), d->textField());
            // A key sent straight to the name field does not pull the focus back to it.
            QTest::keyClick(d->nameed, Qt::Key_A);
            QCOMPARE(d->focusWidget(), d->textField());
            QTest::keyClick(d->textField(), Qt::Key_Return);
            // In a multi-line field Return inserts a line break; in a single-line field it adds
            // nothing. Either way the dialog stays open.
            QCOMPARE(d->text(), m().entries.multiLineText ? QStringLiteral("\n") : QString());
            QVERIFY(d->isVisible());
        }));
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(stored(), 4);
    }

    // Delete asks first; only the row goes, its recording stays on disk.
    void remove_data()
    {
        addLessonColumn();
        QTest::addColumn<int>("answer");
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("%s, no", lessonNames[i]) << i << int(lum::IDNO);
            QTest::addRow("%s, yes", lessonNames[i]) << i << int(lum::IDYES);
        }
    }
    void remove()
    {
        QFETCH(int, lesson);
        QFETCH(int, answer);
        use(lesson);
        // A real file, so that its surviving the delete means something.
        const QString recording = dir.filePath(QStringLiteral("cd.wav"));
        QFile file(recording);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("RIFF") == 4);
        file.close();
        // Entry 2's recording points to that file.
        db->exec(QStringLiteral("update %1 set 声音 = '%2' where %3 = 2").arg(table(), recording, m().numberColumn));
        openList();
        list->db1->setCurrentIndex(list->db1->model()->index(1, 0));
        int resets = 0;
        // Counts model resets, so a "no" answer can be shown to leave the grid unloaded.
        connect(list->db1->model(), &QAbstractItemModel::modelReset, this, [&] { ++resets; });
        boxes->answer(answer);
        QTest::mouseClick(list->DelSb, Qt::LeftButton);
        expectBox(0, QStringLiteral("确定要进行删除操作吗?"), QStringLiteral("注意"), lum::MB_YESNO | lum::MB_ICONQUESTION);
        if (answer == lum::IDNO) {
            QCOMPARE(resets, 0);
            QCOMPARE(allStored(), QStringLiteral("1:Ab 2:Cd 3:Ef 10:Gh"));
            // Declining keeps entry 2 current.
            QCOMPARE(current(m().nameColumn), QStringLiteral("Cd"));
        } else {
            QCOMPARE(allStored(), QStringLiteral("1:Ab 3:Ef 10:Gh"));
            QCOMPARE(gridRows(), QStringLiteral("1:Ab 3:Ef"));
            // After deleting, the grid reloads the chapter with the first record current.
            QCOMPARE(dm->goQuery->recNo(), 0);
        }
        QVERIFY(QFileInfo::exists(recording));
        // Deleting an entry never touches the chapter table.
        QCOMPARE(db->scalar(QStringLiteral("select count(*) from %1").arg(m().chapterTable)).toInt(), 3);
    }

    // The literacy screen's 编辑字 opens the list window; closing it by the return button or by
    // the window manager reloads the screen once, on its first chapter.
    void closingReloadsTheScreen_data()
    {
        QTest::addColumn<bool>("returnButton");
        QTest::newRow("return button") << true;
        QTest::newRow("window manager") << false;
    }
    void closingReloadsTheScreen()
    {
        QFETCH(bool, returnButton);
        use(0);
        // Literacy's learning screen. cleanup deletes it through szmainForm.
        TszmainForm *screen = lum::createWindow(szmainForm);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        // Chapter index 1 first, so the later reset to index 0 can be seen.
        screen->CB1->setCurrentIndex(1);
        emit screen->CB1->activated(1);
        int reloads = 0;
        connect(screen->ListView1->model(), &QAbstractItemModel::modelReset, this, [&] { ++reloads; });
        bool modal = false;
        // Runs inside the modal loop that the click below enters. It checks the window is modal
        // and not yet reloaded, then closes it by the chosen path. With no window it returns and
        // the check on modal fails.
        QTimer::singleShot(0, this, [&] {
            list = SzsoundForm;
            if (!list)
                return;
            modal = list->isModal() && list->isVisible();
            QCOMPARE(reloads, 0);
            if (returnButton)
                QTest::mouseClick(list->quitsb, Qt::LeftButton);
            else
                list->close();
        });
        // Returns only after the list window's modal loop ends.
        QTest::mouseClick(screen->zsb, Qt::LeftButton);
        // Flushed so that SzsoundForm is seen null once the closed window is deleted.
        flushDeletes();
        QVERIFY(modal);
        QCOMPARE(SzsoundForm, nullptr);
        QCOMPARE(reloads, 1);
        QCOMPARE(screen->CB1->currentIndex(), 0);
        // Exactly one reload, on the first chapter, which shows chapter 1's three fixture entries.
        QCOMPARE(screen->ListView1->count(), 3);
    }
};

LUM_TEST_MAIN(TestEntryEditor)
#include "tst_entryeditor.moc"
