// The chapter editor of the three reading lessons on a real database: the list window, the
// chapter dialog in both modes, the delete test and the return to the learning screen. Every
// case runs once for each lesson.
#include "chapterdialog.h"
#include "chapterlist.h"
#include "dataaccess.h"
#include "dm.h"
#include "editorgrid.h"
#include "fakes.h"
#include "modalwindow.h"
#include "readingscreen.h"
#include "shared.h"
#include "szmain.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {


// Reaches one lesson through plain functions: its module description, the factory that creates its
// list window, and reads of the globals holding its list window and chapter dialog. list and
// dialog return nullptr once those windows are gone, which cleanup checks.
struct Lesson {
    const LessonModule &(*module)();
    ChapterListWindow *(*create)();
    ChapterListWindow *(*list)();
    ChapterDialog *(*dialog)();
    LearningScreen *(*screen)(); // created into its global
};

// Indexed by the global column lessonIndex, in the order initTestCase_data gives it: 0 literacy, 1
// poems, 2 English.
const Lesson lessons[] = {
    {literacyModule, [] { return static_cast<ChapterListWindow *>(lum::createWindow(ZJFORM)); },
     [] { return static_cast<ChapterListWindow *>(ZJFORM); }, [] { return static_cast<ChapterDialog *>(ZJaddForm); },
     [] { return static_cast<LearningScreen *>(lum::createWindow(szmainForm)); }},
    {poemsModule, [] { return static_cast<ChapterListWindow *>(lum::createWindow(XSZJForm)); },
     [] { return static_cast<ChapterListWindow *>(XSZJForm); }, [] { return static_cast<ChapterDialog *>(XSZJaddForm); },
     [] { return static_cast<LearningScreen *>(lum::createWindow(xsmainForm)); }},
    {englishModule, [] { return static_cast<ChapterListWindow *>(lum::createWindow(XyyZJForm)); },
     [] { return static_cast<ChapterListWindow *>(XyyZJForm); },
     [] { return static_cast<ChapterDialog *>(XyyZJaddForm); },
     [] { return static_cast<LearningScreen *>(lum::createWindow(XYYMAINForm)); }},
};

// The texts the message boxes must show, compared word for word with what the recorder saw.
const QString integerMessage = QStringLiteral("此编辑框只能输入正整数");
const QString emptyMessage = QStringLiteral("章号和章节都不能为空！");
const QString listedMessage = QStringLiteral("章节名不能相同！");
const QString takenMessage = QStringLiteral("章节不能相同！");
const QString saveMessage = QStringLiteral("储存出错,章号不能相同,请检查");
const QString confirmMessage = QStringLiteral("确定要进行删除操作吗?");

// The chapters as stored: "number:name", in number order.
const QString startChapters = QStringLiteral("1:第一章,2:ABC,3:Spare");
// The entries as stored: "number:chapter", in number order.
const QString startEntries = QStringLiteral("1:第一章,2:第一章,3:ABC,4:ABC");

// What a dialog showed when a test looked at it.
struct DialogState {
    bool open = false; // shown modally
    bool addMode = false;
    QString number, name;
    QString focus; // object name of the dialog's focus widget
};

// open needs the dialog both visible and modal. addMode is read from AddBtn, because the two save
// buttons share one place and only the current mode's button is shown.
DialogState stateOf(ChapterDialog *d)
{
    return {d->isVisible() && d->isModal(), d->AddBtn->isVisibleTo(d), d->numed->text(), d->nameed->text(),
            d->focusWidget() ? d->focusWidget()->objectName() : QString()};
}

} // namespace

class TestChapterEditor : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // Made again in init, so each case sees only its own boxes.
    std::unique_ptr<MessageBoxRecorder> boxes;
    // A guarded pointer, so cleanup can tell when the window has been deleted.
    QPointer<ChapterListWindow> list;

    const Lesson &lesson() const
    {
        // QFETCH_GLOBAL reads the current row of initTestCase_data, so every helper follows the
        // lesson the case is running for.
        QFETCH_GLOBAL(int, lessonIndex);
        return lessons[lessonIndex];
    }
    const LessonModule &module() const { return lesson().module(); }

    void exec(const QString &sql) const
    {
        const LessonModule &m = module();
        QString text = sql;
        // Lets one SQL text serve all three lessons, whose tables and columns have different
        // names.
        text.replace(QStringLiteral("$chapters"), m.chapterTable)
            .replace(QStringLiteral("$entries"), m.entryTable)
            .replace(QStringLiteral("$number"), m.numberColumn)
            .replace(QStringLiteral("$name"), m.nameColumn)
            .replace(QStringLiteral("$content"), m.contentColumn);
        db->exec(text);
    }

    QString chapters() const
    {
        // After init this returns "1:第一章,2:ABC,3:Spare", the form of startChapters; the rows come
        // from a subquery ordered by number.
        return db->scalar(QStringLiteral("select group_concat(章号 || ':' || 章节, ',') from (select * from %1 order by 章号)")
                              .arg(module().chapterTable))
            .toString();
    }
    QString entries() const
    {
        const LessonModule &m = module();
        // Number and chapter of each entry, in the form of startEntries.
        return db->scalar(QStringLiteral("select group_concat(%2 || ':' || 章节, ',') from (select * from %1 order by %2)")
                              .arg(m.entryTable, m.numberColumn))
            .toString();
    }
    // Everything of the entries but their chapter.
    QString entryRest() const
    {
        const LessonModule &m = module();
        // Number, name, content and sound run together with no separator. It is only compared
        // before and after a save, so a change to anything but 章节 would show.
        return db->scalar(QStringLiteral("select group_concat(%2 || %3 || %4 || 声音, ',') from (select * from %1 order by %2)")
                              .arg(m.entryTable, m.numberColumn, m.nameColumn, m.contentColumn))
            .toString();
    }

    void openList()
    {
        list = lesson().create();
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
    }

    // The list row whose chapter name is `name` becomes current, as a click on it makes it.
    void select(const QString &name)
    {
        // Looks in column 1, the chapter name. The QCOMPARE then checks that the grid's current
        // row and ALLQuery moved together.
        for (int row = 0; row < list->db1->model()->rowCount(); ++row)
            if (list->db1->model()->index(row, 1).data().toString() == name) {
                list->db1->setCurrentIndex(list->db1->model()->index(row, 1));
                QCOMPARE(dm->ALLQuery->fieldText(QStringLiteral("章节")), name);
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no chapter ") + name));
    }

    // Runs `f` on the chapter dialog that `open` shows modally, then closes it if it is still
    // open. Returns what the dialog showed when it appeared (modal false: no dialog appeared).
    DialogState onDialog(const std::function<void()> &open, const std::function<void(ChapterDialog *)> &f = {})
    {
        DialogState seen;
        // The zero timer fires inside the modal loop that open() starts, so the dialog is already
        // shown when the lambda looks for it.
        QTimer::singleShot(0, this, [&] {
            QPointer<ChapterDialog> d = lesson().dialog();
            // No visible dialog: seen stays default, with open false.
            if (!d || !d->isVisible())
                return;
            seen = stateOf(d);
            if (f)
                f(d);
            // f may have closed the dialog or let it be deleted, so it is checked again through
            // the QPointer before closing it.
            if (d && d->isVisible())
                d->close();
        });
        open();
        QCoreApplication::processEvents(); // where no dialog appeared, the timer finds none
        flushDeletes();
        return seen;
    }

    DialogState onAddDialog(const std::function<void(ChapterDialog *)> &f = {})
    {
        return onDialog([this] { list->AddSb->click(); }, f);
    }
    DialogState onModifyDialog(const std::function<void(ChapterDialog *)> &f = {})
    {
        return onDialog([this] { list->ModifySb->click(); }, f);
    }

    static void type(ChapterDialog *d, const QString &number, const QString &name)
    {
        d->numed->setText(number);
        d->nameed->setText(name);
    }
    // Clicks whichever save button the mode shows, so the same case code serves both add and
    // modify.
    static void save(ChapterDialog *d) { (d->AddBtn->isVisibleTo(d) ? d->AddBtn : d->ModifyBtn)->click(); }

    QStringList boxTexts() const
    {
        // Only the texts, in the order shown, so a case can compare the whole list exactly.
        QStringList out;
        for (const auto &b : boxes->boxes)
            out << b.text;
        return out;
    }

private slots:
    void initTestCase_data()
    {
        // Global data: every case below runs once per row, three times in all.
        QTest::addColumn<int>("lessonIndex");
        QTest::newRow("literacy") << 0;
        QTest::newRow("poems") << 1;
        QTest::newRow("English") << 2;
    }

    void init()
    {
        // Every case starts from its own database: chapters 1:第一章, 2:ABC and 3:Spare. 第一章 and ABC
        // have two entries each, one of them with an empty sound; Spare has none.
        db = std::make_unique<TestDatabase>(TestDatabase::Empty);
        exec(QStringLiteral("insert into $chapters values (1, '第一章'), (2, 'ABC'), (3, 'Spare');"
                            "insert into $entries ($number, $name, $content, 章节, 声音) values"
                            " (1, 'e1', 'c1', '第一章', '/v/1.wav'), (2, 'e2', 'c2', '第一章', ''),"
                            " (3, 'e3', 'c3', 'ABC', '/v/3.wav'), (4, 'e4', 'c4', 'ABC', '');"));
        db->openDataModule();
        boxes = std::make_unique<MessageBoxRecorder>();
        // OldName is global state that the modify dialog sets; it is cleared so that no case reads
        // the previous case's value.
        OldName.clear();
    }

    void cleanup()
    {
        if (list)
            list->close();
        flushDeletes();
        // No case may leave its list window or its chapter dialog behind once deferred deletes
        // have run.
        QVERIFY(list.isNull());
        QCOMPARE(lesson().list(), nullptr);
        QCOMPARE(lesson().dialog(), nullptr);
        boxes.reset();
        db.reset();
    }

    // The lesson's slot opens its list window modally, maximised, with the grid's two columns.
    void listWindow()
    {
        QPointer<ChapterListWindow> shown;
        bool modal = false;
        // The first timer runs inside exec's modal loop and records whether the window is modal,
        // visible and without a parent. The second, queued behind it, checks the window's look and
        // ends the loop through the return button.
        QTimer::singleShot(0, this, [&] {
            shown = lesson().list();
            if (!shown)
                return;
            modal = shown->isModal() && shown->isVisible() && !shown->parentWidget();
            list = shown;
        });
        QTimer::singleShot(0, this, [&] {
            if (!shown)
                return;
            const Qt::WindowFlags flags = shown->windowFlags();
            QVERIFY(flags & Qt::WindowTitleHint);
            QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                               | Qt::WindowMaximizeButtonHint)));
            QVERIFY(shown->windowState() & Qt::WindowMaximized);
            QCOMPARE(shown->windowTitle(), module().chapters.caption);
            QCOMPARE(shown->Panel4->height(), 42);
            // Every button shows its text under its icon and never takes focus.
            const QList<QPair<QToolButton *, QString>> buttons = {
                {shown->AddSb, "新增"}, {shown->ModifySb, "修改"}, {shown->DelSb, "删除"}, {shown->quitsb, "返回→"}};
            for (const auto &[button, text] : buttons) {
                QCOMPARE(button->text(), text);
                QCOMPARE(button->focusPolicy(), Qt::NoFocus);
                QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
                QVERIFY(!button->icon().isNull());
            }
            QTableView *grid = shown->db1;
            QAbstractItemModel *model = grid->model();
            QCOMPARE(model->columnCount(), 2);
            QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("章号"));
            QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("章节"));
            QCOMPARE(grid->columnWidth(0), 60);
            QCOMPARE(grid->columnWidth(1), 100);
            // The three chapters from init. Only the name column carries a font and colour of its
            // own: bold and red.
            QCOMPARE(model->rowCount(), 3);
            QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("ABC"));
            QVERIFY(!model->index(0, 0).data(Qt::FontRole).isValid());
            QVERIFY(model->index(0, 1).data(Qt::FontRole).value<QFont>().bold());
            QCOMPARE(model->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
            QCOMPARE(grid->font().pixelSize(), 12);
            QCOMPARE(grid->palette().color(QPalette::Base), QColor(Qt::yellow));
            QCOMPARE(grid->horizontalHeader()->palette().color(QPalette::ButtonText), QColor(Qt::blue));
            QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
            QVERIFY(!(model->flags(model->index(0, 1)) & Qt::ItemIsEditable));
            QVERIFY(!grid->verticalHeader()->isVisible());
            QCOMPARE(grid->currentIndex().row(), 0);
            // Opening the list puts ALLQuery on the chapter list and goQuery on all entries; only
            // the first line of each statement is compared.
            QCOMPARE(dm->ALLQuery->sqlText(), module().chapterList.firstLine);
            QCOMPARE(dm->goQuery->sqlText(), module().allEntries.firstLine);
            // The grid's current row is ALLQuery's, both ways.
            grid->setCurrentIndex(model->index(2, 0));
            QCOMPARE(dm->ALLQuery->fieldText(QStringLiteral("章节")), QStringLiteral("Spare"));
            dm->ALLQuery->first();
            QCOMPARE(grid->currentIndex().row(), 0);
            // Esc leaves it open; only its return button closes it.
            QTest::keyClick(shown, Qt::Key_Escape);
            QVERIFY(shown->isVisible());
            shown->quitsb->click();
        });
        // exec returns only after quitsb closes the window; both timers above run inside it.
        lesson().create()->exec();
        QVERIFY(modal);
        flushDeletes();
        QVERIFY(shown.isNull());
    }

    void dialogWindow()
    {
        openList();
        const DialogState add = onAddDialog([](ChapterDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("章节编辑"));
            const Qt::WindowFlags flags = d->windowFlags();
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QVERIFY(!(d->windowState() & Qt::WindowMaximized));
            // The frame, title bar included, is 390 by 200.
            QCOMPARE(d->frameGeometry().size(), QSize(390, 200));
            // Both save buttons sit in the same place; which one is visible marks the mode.
            QCOMPARE(d->AddBtn->geometry(), d->ModifyBtn->geometry());
            QCOMPARE(d->AddBtn->text(), QStringLiteral("保存"));
            QCOMPARE(d->ModifyBtn->text(), QStringLiteral("保存"));
            QCOMPARE(d->DelSb->text(), QStringLiteral("放弃"));
            QCOMPARE(d->Label3->text(), QStringLiteral("章号"));
            QCOMPARE(d->Label4->text(), QStringLiteral("章节"));
            QVERIFY(!d->ModifyBtn->isVisibleTo(d));
            // Tab goes from numed to nameed.
            d->numed->setFocus();
            QTest::keyClick(d->numed, Qt::Key_Tab);
            QCOMPARE(d->focusWidget(), static_cast<QWidget *>(d->nameed));
            d->numed->setFocus();
        });
        QVERIFY(add.open && add.addMode);
        QCOMPARE(add.number, QString());
        QCOMPARE(add.name, QString());
        // A new chapter dialog opens empty, with the number field focused.
        QCOMPARE(add.focus, QStringLiteral("numed"));

        select(QStringLiteral("ABC"));
        const DialogState modify = onModifyDialog();
        QVERIFY(modify.open && !modify.addMode);
        QCOMPARE(modify.number, QStringLiteral("2"));
        QCOMPARE(modify.name, QStringLiteral("ABC"));
        // Opening in modify mode records the selected chapter's name in OldName.
        QCOMPARE(OldName, QStringLiteral("ABC"));
        QVERIFY(boxes->boxes.isEmpty());
    }

    // A double click on a row or on the title row opens the current chapter for modification.
    void doubleClick()
    {
        openList();
        QTableView *grid = list->db1;
        const QRect second = grid->visualRect(grid->model()->index(1, 1));
        // A double click begins as a click, which makes its row current.
        DialogState seen = onDialog([&] {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second.center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, second.center());
        });
        QVERIFY(seen.open && !seen.addMode);
        QCOMPARE(seen.name, QStringLiteral("ABC"));

        select(QStringLiteral("Spare"));
        QHeaderView *titles = grid->horizontalHeader();
        seen = onDialog([&] {
            // 20 px into the first title, 5 px down. A header double click opens whatever row is
            // current: here Spare, set by select.
            QTest::mouseDClick(titles->viewport(), Qt::LeftButton, {}, QPoint(titles->sectionPosition(0) + 20, 5));
        });
        QVERIFY(seen.open && !seen.addMode);
        QCOMPARE(seen.name, QStringLiteral("Spare"));
        QCOMPARE(OldName, QStringLiteral("Spare"));
    }

    void emptyChapterTable()
    {
        exec(QStringLiteral("delete from $entries; delete from $chapters;"));
        openList();
        QCOMPARE(list->db1->model()->rowCount(), 0);
        // With no rows, modify, a double click on empty space and delete all do nothing: no dialog
        // and no box.
        QVERIFY(!onModifyDialog().open);
        QVERIFY(!onDialog([&] { QTest::mouseDClick(list->db1->viewport(), Qt::LeftButton, {}, QPoint(20, 20)); }).open);
        list->DelSb->click();
        QVERIFY(boxes->boxes.isEmpty());
        const DialogState add = onAddDialog([](ChapterDialog *d) {
            type(d, QStringLiteral("1"), QStringLiteral("头一章"));
            save(d);
        });
        QVERIFY(add.open && add.addMode);
        QCOMPARE(chapters(), QStringLiteral("1:头一章"));
        QCOMPARE(list->db1->model()->rowCount(), 1);
    }

    // Each case types a number and a name into the add dialog and saves once.
    void add_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");   // the one box shown, or empty
        QTest::addColumn<unsigned>("icon");
        QTest::addColumn<QString>("numberAfter");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<QString>("focus");     // in the dialog when it stays open; empty: it closed
        QTest::addColumn<QString>("stored");
        // The box's flags must equal MB_OK combined with this icon.
        const unsigned warning = lum::MB_ICONWARNING;
        // With "abc" and an empty name, only the integer message appears, so the number check runs
        // before the empty check.
        QTest::newRow("the integer check comes first") << "abc" << "" << integerMessage << warning << "" << ""
                                                       << "numed" << startChapters;
        // An empty number fails the integer check, not the empty-field check.
        QTest::newRow("an empty number is no integer") << "" << "新章" << integerMessage << warning << "" << "新章"
                                                       << "numed" << startChapters;
        QTest::newRow("empty name") << "5" << "" << emptyMessage << warning << "5" << "" << "numed" << startChapters;
        // "abc" matches the listed ABC ignoring case, so the dialog refuses it and moves focus to
        // the name.
        QTest::newRow("a listed name in other letters") << "5" << "abc" << listedMessage << warning << "5" << "abc"
                                                        << "nameed" << startChapters;
        // Number 2 belongs to ABC: the save fails and shows the save error with a stop icon.
        QTest::newRow("a taken number") << "2" << "新章" << saveMessage << unsigned(lum::MB_ICONSTOP) << "2" << "新章"
                                        << "numed" << startChapters;
        // "0005" is stored as 5, and the quote in the name reaches the database unchanged.
        QTest::newRow("saved as typed") << "0005" << "新'章" << "" << 0u << "" << "" << ""
                                        << startChapters + ",5:新'章";
        // Blanks are not trimmed: two spaces are stored as the name.
        QTest::newRow("blanks are a name") << "4" << "  " << "" << 0u << "" << "" << "" << startChapters + ",4:  ";
    }

    void add()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(unsigned, icon);
        QFETCH(QString, numberAfter);
        QFETCH(QString, nameAfter);
        QFETCH(QString, focus);
        QFETCH(QString, stored);
        openList();
        // Spare is grid row 2, the starting point against which rowWhileOpen is read.
        select(QStringLiteral("Spare"));
        DialogState after;
        int rowWhileOpen = -1;
        onAddDialog([&](ChapterDialog *d) {
            type(d, number, name);
            save(d);
            // Read inside the timer, while a refused dialog is still open.
            after = stateOf(d);
            rowWhileOpen = list->db1->currentIndex().row();
        });
        const bool open = after.open;
        QCOMPARE(boxTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(boxes->boxes.first().caption, QStringLiteral("注意"));
            QCOMPARE(boxes->boxes.first().flags, lum::MB_OK | icon);
            // The integer message is the only one expected without an owner.
            QCOMPARE(boxes->boxes.first().owned, message != integerMessage);
        }
        QCOMPARE(open, !focus.isEmpty());
        QCOMPARE(chapters(), stored);
        QCOMPARE(entries(), startEntries);
        // Whatever the outcome, ALLQuery is left in browse state, not in insert.
        QCOMPARE(dm->ALLQuery->state(), lum::DataSetState::Browse);
        if (open) {
            QCOMPARE(after.number, numberAfter);
            QCOMPARE(after.name, nameAfter);
            QCOMPARE(after.focus, focus);
            // A listed name moves the list to its chapter; nothing else moves it from Spare, not
            // even a failed save, whose roll back finds nothing stored to read again.
            const int expected = message == listedMessage ? 1 : 2;
            QCOMPARE(rowWhileOpen, expected);
            // ALLQuery's record number is the grid row, counted from zero.
            QCOMPARE(dm->ALLQuery->recNo(), expected);
            QCOMPARE(dm->ALLQuery->recordCount(), 3);
        } else {
            // Saved: the list is read again in number order from its first row.
            QCOMPARE(dm->ALLQuery->recordCount(), 4);
            QCOMPARE(list->db1->model()->rowCount(), 4);
            QCOMPARE(list->db1->currentIndex().row(), 0);
        }
    }

    // Each case opens ABC (number 2, entries 3 and 4) for modification and saves once.
    void modify_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("storedEntries");
        QTest::addColumn<int>("renamed"); // rows of goQuery after the save; -1: the save did not run
        // The name is kept, yet the rename still runs. goQuery, run with the old name ABC, still
        // finds entries 3 and 4: 2 rows.
        QTest::newRow("the name kept, the number changed") << "20" << "ABC" << "" << "" << "1:第一章,3:Spare,20:ABC"
                                                           << startEntries << 2;
        // Only ABC's entries 3 and 4 take the new name. Afterwards none remain under ABC, so
        // goQuery has 0 rows.
        QTest::newRow("renamed into its entries only") << "2" << "新名" << "" << "" << "1:第一章,2:新名,3:Spare"
                                                       << "1:第一章,2:第一章,3:新名,4:新名" << 0;
        // "spare" differs from Spare only in letter case. Unlike the add dialog's listed-name
        // check, modify accepts it.
        QTest::newRow("another chapter's name in other letters") << "2" << "spare" << "" << ""
                                                                 << "1:第一章,2:spare,3:Spare"
                                                                 << "1:第一章,2:第一章,3:spare,4:spare" << 0;
        // The exact name Spare is refused with takenMessage, and the name field goes back to the
        // chapter's own name, ABC.
        QTest::newRow("another chapter's name") << "2" << "Spare" << takenMessage << "ABC" << startChapters
                                                << startEntries << -1;
        // A failed number check leaves the typed name in place.
        QTest::newRow("not a number") << "2a" << "新名" << integerMessage << "新名" << startChapters << startEntries
                                      << -1;
        QTest::newRow("empty name") << "2" << "" << emptyMessage << "" << startChapters << startEntries << -1;
    }

    void modify()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, nameAfter);
        QFETCH(QString, stored);
        QFETCH(QString, storedEntries);
        QFETCH(int, renamed);
        // Taken before the save, to show that the save changed nothing of the entries but their
        // chapter.
        const QString rest = entryRest();
        openList();
        select(QStringLiteral("ABC"));
        DialogState after;
        onModifyDialog([&](ChapterDialog *d) {
            type(d, number, name);
            save(d);
            after = stateOf(d);
        });
        const bool open = after.open;
        QCOMPARE(boxTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(boxes->boxes.first().flags, unsigned(lum::MB_OK | lum::MB_ICONWARNING));
        // The dialog stays open exactly when a box appeared.
        QCOMPARE(open, !message.isEmpty());
        if (open) {
            QCOMPARE(after.name, nameAfter);
            QCOMPARE(after.focus, message == takenMessage ? QStringLiteral("nameed") : QStringLiteral("numed"));
            // A refused modify leaves ALLQuery on ABC.
            QCOMPARE(dm->ALLQuery->fieldText(QStringLiteral("章节")), QStringLiteral("ABC"));
        }
        QCOMPARE(chapters(), stored);
        QCOMPARE(entries(), storedEntries);
        QCOMPARE(entryRest(), rest);
        if (renamed >= 0) {
            // The rename ran, after every save, and left goQuery on its statement.
            QCOMPARE(dm->goQuery->sqlText(), module().rename.firstLine);
            QCOMPARE(dm->goQuery->parameter(QStringLiteral("zjname")).toString(), QStringLiteral("ABC"));
            QCOMPARE(dm->goQuery->recordCount(), renamed);
            // After a save the grid goes back to row 0.
            QCOMPARE(list->db1->currentIndex().row(), 0);
        }
    }

    // A save that fails anywhere leaves the chapter and all its entries as they were, and the
    // dialog open on its own chapter: the repeated save, once the cause is gone, acts on it.
    void failedModify_data()
    {
        QTest::addColumn<QString>("arrange");
        QTest::addColumn<QString>("number"); // typed for the first save
        QTest::addColumn<QString>("mend");   // SQL run between the saves, or empty
        QTest::addColumn<QString>("numberAgain");
        QTest::addColumn<QString>("message"); // of the save-error box
        // A taken number keeps the dialog's own text; any other refusal shows the driver's.
        const QString refused = QStringLiteral("储存出错: [SQLite]refused (19)");
        // Number 1 belongs to 第一章; the retry with 20 succeeds.
        QTest::newRow("a taken number") << "" << "1" << "" << "20" << saveMessage;
        // The trigger aborts the update only at entry 4, so a rename that fails part-way must
        // still leave every entry as it was.
        QTest::newRow("an entry refuses the rename")
            << "create trigger refuse before update on $entries when old.$number = 4 "
               "begin select raise(abort, 'refused'); end;"
            << "20" << "drop trigger refuse;" << "20" << refused;
        // RAISE(ROLLBACK) ends the transaction inside SQLite itself, so the save's own roll back
        // finds no transaction left to end.
        QTest::newRow("the database rolls back by itself")
            << "create trigger refuse before update on $entries when old.$number = 4 "
               "begin select raise(rollback, 'refused'); end;"
            << "20" << "drop trigger refuse;" << "20" << refused;
    }

    void failedModify()
    {
        QFETCH(QString, arrange);
        QFETCH(QString, number);
        QFETCH(QString, mend);
        QFETCH(QString, numberAgain);
        QFETCH(QString, message);
        if (!arrange.isEmpty())
            exec(arrange);
        const QString rest = entryRest();
        openList();
        select(QStringLiteral("ABC"));
        bool openAfterFailure = false, closedAfterRetry = false;
        QString numberShown, nameShown, listedAfterFailure, storedAfterFailure, entriesAfterFailure;
        onModifyDialog([&](ChapterDialog *d) {
            type(d, number, QStringLiteral("新名"));
            save(d);
            openAfterFailure = d->isVisible();
            numberShown = d->numed->text();
            nameShown = d->nameed->text();
            listedAfterFailure = dm->ALLQuery->fieldText(QStringLiteral("章节"));
            storedAfterFailure = chapters();
            entriesAfterFailure = entries();
            // Between the saves, the cause is removed so the second save on the same dialog can
            // succeed.
            if (!mend.isEmpty())
                exec(mend);
            d->numed->setText(numberAgain);
            save(d);
            closedAfterRetry = !d->isVisible();
        });
        QVERIFY(openAfterFailure);
        QCOMPARE(numberShown, number);
        QCOMPARE(nameShown, QStringLiteral("新名"));
        QCOMPARE(storedAfterFailure, startChapters);
        QCOMPARE(entriesAfterFailure, startEntries);
        QCOMPARE(listedAfterFailure, QStringLiteral("ABC"));
        QVERIFY(!boxes->boxes.isEmpty());
        QCOMPARE(boxes->boxes.last().text, message);
        QCOMPARE(boxes->boxes.last().flags, unsigned(lum::MB_OK | lum::MB_ICONSTOP));
        // Exactly one box across both saves; the retry shows none.
        QCOMPARE(boxTexts(), QStringList{message});
        QVERIFY(closedAfterRetry);
        // The retry renumbers ABC to 20 and renames it together with its entries, which shows the
        // dialog still acted on ABC after the failure.
        QCOMPARE(chapters(), QStringLiteral("1:第一章,3:Spare,20:新名"));
        QCOMPARE(entries(), QStringLiteral("1:第一章,2:第一章,3:新名,4:新名"));
        QCOMPARE(entryRest(), rest);
        // Neither save leaves a transaction open.
        QVERIFY(!dm->ADOConnection1->inTransaction());
    }

    // Enter in numed moves on to nameed and still reaches numed; Enter in nameed and Esc do
    // nothing; "放弃" and the close box save nothing.
    void keysAndLeaving()
    {
        openList();
        int numberReturns = -1;
        QString focusAfterEnter;
        bool openAfterKeys = false;
        onAddDialog([&](ChapterDialog *d) {
            QSignalSpy numberReturn(d->numed, &QLineEdit::returnPressed);
            d->numed->setFocus();
            QTest::keyClicks(d->numed, QStringLiteral("7"));
            QTest::keyClick(d->numed, Qt::Key_Return);
            numberReturns = numberReturn.count();
            focusAfterEnter = d->focusWidget()->objectName();
            QTest::keyClicks(d->nameed, QStringLiteral("q"));
            QTest::keyClick(d->nameed, Qt::Key_Enter);
            QTest::keyClick(d->nameed, Qt::Key_Escape);
            // Esc goes to the field and then to the dialog; neither closes it or clears the text.
            QTest::keyClick(d, Qt::Key_Escape);
            openAfterKeys = d->isVisible() && d->numed->text() == u"7" && d->nameed->text() == u"q";
            // 放弃 closes the dialog, and the check after it shows nothing was stored.
            d->DelSb->click();
        });
        QCOMPARE(numberReturns, 1);
        QCOMPARE(focusAfterEnter, QStringLiteral("nameed"));
        QVERIFY(openAfterKeys);
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(chapters(), startChapters);

        // The close box in modify mode.
        select(QStringLiteral("ABC"));
        onModifyDialog([](ChapterDialog *d) {
            type(d, QStringLiteral("9"), QStringLiteral("九"));
            d->close();
        });
        QCOMPARE(chapters(), startChapters);
        QCOMPARE(entries(), startEntries);
        QVERIFY(boxes->boxes.isEmpty());
    }

    // Each case selects a chapter, may arrange more, presses delete and answers the confirmation.
    void remove_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("arrange"); // SQL after the window opened, or "rename" to rename it first
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("stored");
        // ABC still has entries 3 and 4, so the delete is refused with the lesson's own text and
        // no question is asked.
        QTest::newRow("named by entries") << "ABC" << "" << int(lum::IDYES) << true << startChapters;
        // Entry 9 names SPARE, and the delete test matches Spare ignoring letter case.
        QTest::newRow("named in other letters")
            << "Spare" << "insert into $entries ($number, $name, $content, 章节, 声音) values (9, 'e9', 'c9', 'SPARE', '')"
            << int(lum::IDYES) << true << startChapters;
        // After a rename to 改名 in the same window visit, the entries carry the new name, and the
        // delete test must find them under it.
        QTest::newRow("renamed in the same visit") << "ABC" << "rename" << int(lum::IDYES) << true
                                                   << "1:第一章,2:改名,3:Spare";
        QTest::newRow("no entries, No") << "Spare" << "" << int(lum::IDNO) << false << startChapters;
        QTest::newRow("no entries, Yes") << "Spare" << "" << int(lum::IDYES) << false << "1:第一章,2:ABC";
    }

    void remove()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, arrange);
        QFETCH(int, answer);
        QFETCH(bool, refused);
        QFETCH(QString, stored);
        openList();
        if (arrange == u"rename") {
            select(chapter);
            onModifyDialog([](ChapterDialog *d) {
                d->nameed->setText(QStringLiteral("改名"));
                save(d);
            });
            chapter = QStringLiteral("改名");
        } else if (!arrange.isEmpty()) {
            exec(arrange);
        }
        const QString entriesBefore = entries();
        select(chapter);
        // The answer is queued before the click, so the confirmation box receives it.
        boxes->answer(answer);
        list->DelSb->click();
        const QString refusal = module().chapters.deleteRefusal;
        QCOMPARE(boxTexts(), refused ? QStringList{refusal} : QStringList{confirmMessage});
        QCOMPARE(boxes->boxes.first().caption, QStringLiteral("注意"));
        QCOMPARE(boxes->boxes.first().flags,
                 refused ? unsigned(lum::MB_OK | lum::MB_ICONWARNING) : unsigned(lum::MB_YESNO | lum::MB_ICONQUESTION));
        QVERIFY(boxes->boxes.first().owned);
        QCOMPARE(chapters(), stored);
        QCOMPARE(entries(), entriesBefore);
        // One grid row per stored chapter: the commas plus one.
        QCOMPARE(list->db1->model()->rowCount(), stored.count(u',') + 1);
        // After a real delete the grid goes back to row 0; otherwise it stays on the selected
        // chapter.
        if (!refused && answer == lum::IDYES)
            QCOMPARE(list->db1->currentIndex().row(), 0);
        else
            QCOMPARE(dm->ALLQuery->fieldText(QStringLiteral("章节")), chapter);
    }

    // However the list window closes, the learning screen that opened it reloads once.
    void closingReloadsTheScreen()
    {
        // Once closed by the return button, once as a window manager closes it.
        for (const bool byReturn : {true, false}) {
            QPointer<LearningScreen> screen = lesson().screen();
            screen->show();
            // Every load empties the screen's list of entries, the characters or the tree.
            auto *entries = screen->findChild<QAbstractItemView *>(
                module().id == LessonModule::Literacy ? QStringLiteral("ListView1") : QStringLiteral("Tree1"));
            QVERIFY(entries);
            int reloads = 0, reloadsBeforeClosing = -1;
            // Each model reset counts as one reload.
            connect(entries->model(), &QAbstractItemModel::modelReset, this, [&] { ++reloads; });
            QPointer<ChapterListWindow> w;
            QTimer::singleShot(0, this, [&] {
                list = w = lesson().list();
                if (!w)
                    return;
                onAddDialog(); // the dialog's closing is not the list window's
                reloadsBeforeClosing = reloads;
                if (byReturn)
                    w->quitsb->click();
                else
                    w->close(); // as a window manager closes it
            });
            // zjsb opens the list window modally; the timer above runs inside that modal loop.
            screen->zjsb->click();
            flushDeletes();
            QVERIFY(w.isNull());
            // Nothing reloads while the list window stays open, even after its dialog has closed.
            QCOMPARE(reloadsBeforeClosing, 0);
            QCOMPARE(reloads, 1);
            screen->close();
            flushDeletes();
        }
    }

    // The literacy screen comes back on its first chapter, with the chapters as they now stand.
    void returnShowsFirstChapter()
    {
        if (module().id != LessonModule::Literacy)
            QSKIP("read on the literacy screen's character list");
        for (const bool byReturn : {true, false}) {
            QPointer<TszmainForm> screen = lum::createWindow(szmainForm);
            screen->show();
            // Row 2 is Spare, which has no entries, so the character list starts empty and a
            // reload can be seen.
            screen->CB1->setCurrentIndex(2);
            // setCurrentIndex does not emit activated, so it is emitted here as a user's choice
            // would emit it.
            emit screen->CB1->activated(2);
            QCOMPARE(screen->ListView1->count(), 0);
            int reloads = 0;
            connect(screen->ListView1->model(), &QAbstractItemModel::modelReset, this, [&] { ++reloads; });
            bool listShown = false;
            QTimer::singleShot(0, this, [&] {
                list = ZJFORM;
                if (!list)
                    return;
                listShown = list->isVisible();
                select(QStringLiteral("ABC"));
                onModifyDialog([](ChapterDialog *d) {
                    // ABC becomes number 9, which moves it to the end of CB1.
                    d->numed->setText(QStringLiteral("9"));
                    save(d);
                });
                if (byReturn)
                    list->quitsb->click();
                else
                    list->close();
            });
            screen->zjsb->click();
            QVERIFY(listShown);
            flushDeletes();
            QVERIFY(list.isNull());
            QCOMPARE(reloads, 1);
            // The screen comes back on its first chapter, not on Spare, which was chosen before.
            QCOMPARE(screen->CB1->currentIndex(), 0);
            QCOMPARE(screen->CB1->currentText(), QStringLiteral("第一章"));
            QStringList shownChapters;
            for (int i = 0; i < screen->CB1->count(); ++i)
                shownChapters << screen->CB1->itemText(i);
            QCOMPARE(shownChapters, QStringList({"第一章", "Spare", "ABC"}));
            // 第一章's two entries.
            QCOMPARE(screen->ListView1->count(), 2);
            QCOMPARE(dm->ALLQuery->sqlText(), module().chapterEntries.firstLine + u'\n' + module().chapterEntries.secondLine);
            screen->close();
            flushDeletes();
            // ABC gets number 2 back, so the second pass starts from the same order.
            exec(QStringLiteral("update $chapters set 章号 = 2 where 章节 = 'ABC'"));
        }
    }
};

LUM_TEST_MAIN(TestChapterEditor)
#include "tst_chaptereditor.moc"
