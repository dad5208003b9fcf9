// What a teacher is told when a save fails, cause by cause, in the chapter and the entry dialog;
// an entry saved into a chapter that another copy of the program renamed or removed meanwhile;
// and a hand-made library whose rows leave columns empty or hold a number that is no number.
#include "chapterdialog.h"
#include "chapterlist.h"
#include "dataaccess.h"
#include "dm.h"
#include "entrydialog.h"
#include "entrylist.h"
#include "fakes.h"
#include "modalwindow.h"
#include "shared.h"
#include "testdatabase.h"
#include "testmain.h"
#include "viewtexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTableView>
#include <QToolButton>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

const QString chapterTaken = QStringLiteral("储存出错,章号不能相同,请检查");
const QString entryTaken = QStringLiteral("储存出错,字号不能相同,请检查");
const QString inUse = QStringLiteral("数据库正被其他程序使用,请稍后再试");
const QString readOnly = QStringLiteral("数据库是只读的,不能储存,请向管理员申请写入权限");
const QString diskFull = QStringLiteral("磁盘已满,不能储存,请先腾出磁盘空间");
const QString rowChanged = QStringLiteral("这一行已被别人修改或删除,请关闭后重新打开列表");
const QString diskError = QStringLiteral("储存出错: [SQLite]disk I/O error");
const QString moved = QStringLiteral("数据库文件已被移走或删除,不能储存,请把它放回原处: %1");
const QString chapterGone = QStringLiteral("这个章节已被别人改名或删除,请关闭编辑窗口后重新打开");

// Makes a file or folder unwritable or writable again, for root too (CI runs as root): the
// immutable attribute as root, the mode otherwise. False where neither can be had.
bool setWritable(const QString &path, bool writable)
{
    if (geteuid() != 0) {
        const QFile::Permissions w = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        const QFile::Permissions p = QFile::permissions(path);
        return QFile::setPermissions(path, writable ? p | QFile::WriteOwner | QFile::WriteUser : p & ~w);
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = writable ? flags & ~FS_IMMUTABLE_FL : flags | FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

enum class Cause { Taken, Busy, ReadOnlyFile, ReadOnlyFolder, DiskFull, DiskError, Moved, RowChanged };

} // namespace

class TestSaveErrors : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<MessageBoxRecorder> boxes;
    QPointer<QDialog> list;
    QStringList unwritable; // restored at cleanup, so that the folder can go
    QString mounted;        // a small filesystem over the database's folder

    QString folder() const { return QFileInfo(db->path()).absolutePath(); }

    QString chapters() const
    {
        return db->scalar(QStringLiteral("select group_concat(章号 || ':' || 章节, ' ') from (select * from ZJ order by 章号)"))
            .toString();
    }
    // The entries as "number:name:chapter", null shown as "-", in the order of their numbers'
    // texts (a column without a type may hold a number as a text).
    QString entries() const
    {
        return db->scalar(QStringLiteral("select group_concat(ifnull(字号, '-') || ':' || ifnull(字名, '-') || ':' || 章节, ' ') "
                                         "from (select * from szSound order by cast(字号 as text))"))
            .toString();
    }
    void openChapters()
    {
        list = lum::createWindow(ZJFORM);
        list->show();
    }
    void openEntries()
    {
        list = lum::createWindow(SzsoundForm);
        list->show();
    }
    // The row of the list window's grid whose column `column` shows `text` becomes current.
    void select(int column, const QString &text)
    {
        QTableView *grid = list->findChild<QTableView *>(QStringLiteral("db1"));
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            if (grid->model()->index(row, column).data().toString() == text) {
                grid->setCurrentIndex(grid->model()->index(row, column));
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no row ") + text));
    }

    // Clicks the list window's button and runs `act` on the dialog that it shows modally; the
    // dialog is closed afterwards if it is still open.
    void withDialog(const char *button, const std::function<void(ModalWindow *)> &act)
    {
        QVERIFY(whileModal([] { return ZJaddForm ? static_cast<ModalWindow *>(ZJaddForm) : SzsoundaddForm; },
                           [&] { list->findChild<QToolButton *>(QLatin1StringView(button))->click(); }, act));
    }
    // Types a number and a name into the dialog of the list's row that shows `name` and saves.
    void modifyRow(const QString &name, const QString &number, const QString &newName)
    {
        select(1, name);
        withDialog("ModifySb", [&](ModalWindow *d) {
            type(d, number, newName);
            save(d);
        });
    }

    static void type(ModalWindow *d, const QString &number, const QString &name)
    {
        d->findChild<QLineEdit *>(QStringLiteral("numed"))->setText(number);
        d->findChild<QLineEdit *>(QStringLiteral("nameed"))->setText(name);
    }
    static void save(ModalWindow *d)
    {
        QToolButton *add = d->findChild<QToolButton *>(QStringLiteral("AddBtn"));
        (add->isVisibleTo(d) ? add : d->findChild<QToolButton *>(QStringLiteral("ModifyBtn")))->click();
    }

    // Fills the small filesystem over the database's folder.
    void fillDisk(bool full)
    {
        const QString filler = mounted + QStringLiteral("/filler");
        if (!full) {
            QVERIFY(QFile::remove(filler));
            return;
        }
        QFile f(filler);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (f.write(block) == block.size() && f.flush()) {
        }
    }

    // Where this user cannot mount, the current row runs again in a user and mount namespace of
    // its own, where it can: the full disk is a real one for an ordinary user too.
    void runInOwnNamespace()
    {
        if (qEnvironmentVariableIsSet("LUM_OWN_NAMESPACE"))
            QFAIL("no small filesystem can be mounted even in a namespace of its own");
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUM_OWN_NAMESPACE"), QStringLiteral("1"));
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QStringLiteral("unshare"),
                  {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"),
                   QCoreApplication::applicationFilePath(),
                   QStringLiteral("%1:%2").arg(QLatin1StringView(QTest::currentTestFunction()),
                                               QLatin1StringView(QTest::currentDataTag()))});
        run.waitForFinished(-1);
        const QString output = QString::fromLocal8Bit(run.readAll());
        if (run.error() == QProcess::FailedToStart || (run.exitCode() != 0 && output.startsWith(u"unshare:")))
            QSKIP(qPrintable(QStringLiteral("a full disk needs a filesystem of its own, and this user can "
                                            "mount none, not even in a user namespace: ")
                             + (output.isEmpty() ? run.errorString() : output.trimmed())));
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("PASS   : TestSaveErrors::causes(%1)").arg(QLatin1StringView(QTest::currentDataTag()))),
                 qPrintable(output));
    }

    // A tmpfs of 1 MB over the database's folder, holding what the folder held.
    bool mountSmallDisk()
    {
        const QString dir = folder();
        QHash<QString, QByteArray> files;
        for (const QFileInfo &fi : QDir(dir).entryInfoList(QDir::Files)) {
            QFile f(fi.filePath());
            if (!f.open(QIODevice::ReadOnly))
                return false;
            files.insert(fi.fileName(), f.readAll());
        }
        if (::mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, "size=1m") != 0)
            return false;
        mounted = dir;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QFile f(dir + u'/' + it.key());
            if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size())
                return false;
        }
        return true;
    }

private slots:
    void init()
    {
        boxes = std::make_unique<MessageBoxRecorder>();
        db = std::make_unique<TestDatabase>(TestDatabase::Empty);
        db->exec(QStringLiteral("insert into ZJ values (1, '第一章'), (2, '第二章');"
                                "insert into szSound values (1, '一', 'yi', '第一章', ''), (2, '二', 'er', '第一章', '');"));
        OldName.clear();
    }

    void cleanup()
    {
        if (list)
            list->close();
        flushDeletes();
        if (dm)
            dm->ADOConnection1->close();
        for (const QString &path : std::as_const(unwritable))
            setWritable(path, true);
        unwritable.clear();
        if (!mounted.isEmpty())
            ::umount2(QFile::encodeName(mounted).constData(), MNT_DETACH);
        mounted.clear();
        db.reset();
        boxes.reset();
    }

    // Every cause of a failed save has one box, with the dialog's caption and stop icon; nothing
    // is stored, the dialog stays open with what was typed, the list still shows its rows, and
    // once the cause is gone the same save goes through, also where the file was read-only when
    // the program started (a row that is gone needs the list opened again, which the text says).
    // A modify of a chapter renames it in its entries too.
    void causes_data()
    {
        QTest::addColumn<bool>("entry");  // the entry dialog, else the chapter dialog
        QTest::addColumn<bool>("modify"); // the first row saved over, else a new row
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("message"); // "%1" stands for the database file
        for (const bool entry : {false, true}) {
            const char *dialog = entry ? "entry" : "chapter";
            const auto row = [&](const char *what, bool modify, Cause cause, const QString &message) {
                QTest::addRow("%s: %s", dialog, what) << entry << modify << int(cause) << message;
            };
            row("a taken number", false, Cause::Taken, entry ? entryTaken : chapterTaken);
            row("another program holds the database", false, Cause::Busy, inUse);
            row("a read-only file", false, Cause::ReadOnlyFile, readOnly);
            row("a read-only folder", false, Cause::ReadOnlyFolder, readOnly);
            row("a full disk", false, Cause::DiskFull, diskFull);
            row("a disk error", false, Cause::DiskError, diskError);
            row("a disk error in a modify", true, Cause::DiskError, diskError);
            row("the file moved away", false, Cause::Moved, moved);
            row("the row was removed meanwhile", true, Cause::RowChanged, rowChanged);
        }
    }
    void causes()
    {
        QFETCH(bool, entry);
        QFETCH(bool, modify);
        QFETCH(int, cause);
        QFETCH(QString, message);
        const Cause c = Cause(cause);
        message.replace(QStringLiteral("%1"), db->path());
        if (c == Cause::ReadOnlyFile) {
            if (!setWritable(db->path(), false))
                QSKIP("this filesystem cannot make a file read-only for root");
            unwritable << db->path();
        }
        if (c == Cause::DiskError && geteuid() != 0)
            QSKIP("only root can make an open file fail to write (the immutable attribute)");
        if (c == Cause::DiskFull && !mountSmallDisk()) {
            if (!mounted.isEmpty())
                QFAIL("the small filesystem could not take the database");
            runInOwnNamespace();
            return;
        }
        db->openDataModule();
        entry ? openEntries() : openChapters();
        if (modify)
            select(1, entry ? QStringLiteral("一") : QStringLiteral("第一章"));
        const QString typedNumber = c == Cause::Taken ? QStringLiteral("2") : QStringLiteral("5");
        const QString typedName = entry ? QStringLiteral("五") : QStringLiteral("第五章");
        const QString storedChapters = chapters();
        QString storedEntries = entries();
        QTableView *grid = list->findChild<QTableView *>(QStringLiteral("db1"));
        QString shown = gridRows(grid);

        withDialog(modify ? "ModifySb" : "AddSb", [&](ModalWindow *d) {
            type(d, typedNumber, typedName);
            QString afterArrange = storedChapters;
            std::unique_ptr<TestDatabase::ExclusiveLock> lock;
            switch (c) {
            case Cause::Taken:
            case Cause::ReadOnlyFile:
                break;
            case Cause::Busy:
                lock = db->lockExclusive();
                break;
            case Cause::ReadOnlyFolder:
                if (!setWritable(folder(), false))
                    QSKIP("this filesystem cannot make a folder read-only for root");
                unwritable << folder();
                break;
            case Cause::DiskFull:
                fillDisk(true);
                break;
            case Cause::DiskError:
                // SQLite wrote the file before: now each write of it fails as a failing disk's does.
                QVERIFY(setWritable(db->path(), false));
                unwritable << db->path();
                break;
            case Cause::Moved:
                QVERIFY(QFile::rename(db->path(), db->path() + QStringLiteral(".away")));
                break;
            case Cause::RowChanged:
                db->exec(entry ? QStringLiteral("delete from szSound where 字号 = 1")
                               : QStringLiteral("delete from ZJ where 章号 = 1"));
                storedEntries = entries();
                afterArrange = chapters();
                break;
            }
            save(d);
            lock.reset();
            QCOMPARE(boxes->boxes.size(), 1);
            QCOMPARE(boxes->boxes.first().text, message);
            QCOMPARE(boxes->boxes.first().caption, QStringLiteral("注意"));
            QCOMPARE(boxes->boxes.first().flags, unsigned(lum::MB_OK | lum::MB_ICONSTOP));
            QVERIFY(d->isVisible());
            QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("numed"))->text(), typedNumber);
            QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("nameed"))->text(), typedName);
            if (c != Cause::RowChanged)
                QCOMPARE(gridRows(grid), shown);
            QVERIFY(!dm->ADOConnection1->inTransaction());
            // A file that cannot be written cannot be read either while its journal is left over.
            if (c == Cause::DiskError)
                QVERIFY(setWritable(db->path(), true));
            if (c == Cause::Moved)
                QVERIFY(QFile::rename(db->path() + QStringLiteral(".away"), db->path()));
            QCOMPARE(chapters(), afterArrange);
            QCOMPARE(entries(), storedEntries);

            // The cause goes, and the same save goes through.
            switch (c) {
            case Cause::RowChanged:
                return;
            case Cause::ReadOnlyFile:
                QVERIFY(setWritable(db->path(), true));
                break;
            case Cause::Taken:
                type(d, QStringLiteral("5"), typedName);
                break;
            case Cause::ReadOnlyFolder:
                QVERIFY(setWritable(folder(), true));
                break;
            case Cause::DiskFull:
                fillDisk(false);
                break;
            case Cause::Busy:
            case Cause::DiskError:
            case Cause::Moved:
                break;
            }
            save(d);
            QVERIFY(!d->isVisible());
        });
        if (c == Cause::RowChanged)
            return;
        QCOMPARE(boxes->boxes.size(), 1);
        if (entry) {
            QCOMPARE(chapters(), storedChapters);
            QCOMPARE(entries(), modify ? QStringLiteral("2:二:第一章 5:五:第一章")
                                       : QStringLiteral("1:一:第一章 2:二:第一章 5:五:第一章"));
        } else if (modify) {
            QCOMPARE(chapters(), QStringLiteral("2:第二章 5:第五章"));
            QCOMPARE(entries(), QStringLiteral("1:一:第五章 2:二:第五章"));
        } else {
            QCOMPARE(chapters(), QStringLiteral("1:第一章 2:第二章 5:第五章"));
        }
        QCOMPARE(db->scalar(QStringLiteral("pragma integrity_check")).toString(), QStringLiteral("ok"));
    }

    // A chapter delete that the disk fails: one report, the list keeps its rows, and once the
    // file can be written again the same delete goes through.
    void deleteAfterDiskError()
    {
        if (geteuid() != 0)
            QSKIP("only root can make an open file fail to write (the immutable attribute)");
        db->openDataModule();
        openChapters();
        QTableView *grid = list->findChild<QTableView *>(QStringLiteral("db1"));
        QToolButton *del = list->findChild<QToolButton *>(QStringLiteral("DelSb"));
        boxes->answer(lum::IDYES);
        QVERIFY(setWritable(db->path(), false));
        unwritable << db->path();
        select(1, QStringLiteral("第二章"));
        del->click();
        QCOMPARE(boxes->boxes.size(), 2); // the question, then the report
        QVERIFY2(boxes->boxes.last().text.contains(QStringLiteral("disk I/O error")), qPrintable(boxes->boxes.last().text));
        QCOMPARE(boxes->boxes.last().flags, unsigned(lum::MB_OK | lum::MB_ICONSTOP));
        QCOMPARE(gridRows(grid), QStringLiteral("1:第一章 2:第二章"));
        QVERIFY(!dm->ADOConnection1->inTransaction());

        QVERIFY(setWritable(db->path(), true));
        QCOMPARE(chapters(), QStringLiteral("1:第一章 2:第二章"));
        select(1, QStringLiteral("第二章"));
        boxes->answer(lum::IDYES);
        del->click();
        QCOMPARE(boxes->boxes.size(), 3);
        QCOMPARE(chapters(), QStringLiteral("1:第一章"));
        QCOMPARE(gridRows(grid), QStringLiteral("1:第一章"));
        QCOMPARE(db->scalar(QStringLiteral("pragma integrity_check")).toString(), QStringLiteral("ok"));
    }

    // Another copy of the program renames or removes the chapter while this one's entry dialog
    // is open on it: the save stores nothing and says so; no entry is left under a chapter that
    // no window lists.
    void chapterGoneMeanwhile_data()
    {
        QTest::addColumn<QString>("chapter"); // the chapter the dialog is open on
        QTest::addColumn<bool>("modify");
        QTest::addColumn<QString>("otherCopy"); // what the other copy stores meanwhile
        const QString rename = QStringLiteral("update ZJ set 章节 = '改名' where 章号 = 1;"
                                              "update szSound set 章节 = '改名' where 章节 = '第一章';");
        QTest::newRow("add, renamed") << "第一章" << false << rename;
        QTest::newRow("modify, renamed") << "第一章" << true << rename;
        QTest::newRow("add, removed") << "第二章" << false << "delete from ZJ where 章号 = 2;";
    }
    void chapterGoneMeanwhile()
    {
        QFETCH(QString, chapter);
        QFETCH(bool, modify);
        QFETCH(QString, otherCopy);
        db->openDataModule();
        openEntries();
        auto *entryList = qobject_cast<EntryListWindow *>(list);
        entryList->CB1->setCurrentIndex(entryList->CB1->findText(chapter));
        emit entryList->CB1->activated(entryList->CB1->currentIndex());
        if (modify)
            select(1, QStringLiteral("二"));
        QString stored;
        withDialog(modify ? "ModifySb" : "AddSb", [&](ModalWindow *d) {
            type(d, QStringLiteral("7"), QStringLiteral("七"));
            db->exec(otherCopy);
            stored = entries();
            save(d);
            QVERIFY(d->isVisible());
        });
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.first().text, chapterGone);
        QCOMPARE(boxes->boxes.first().flags, unsigned(lum::MB_OK | lum::MB_ICONSTOP));
        QCOMPARE(entries(), stored);
        QVERIFY(!dm->ADOConnection1->inTransaction());
    }

    // A chapter that gains an entry from another copy while the delete question is open is not
    // deleted: the test is made again with the delete.
    void entryAddedWhileDeleting()
    {
        db->openDataModule();
        openChapters();
        select(1, QStringLiteral("第二章"));
        boxes->onShow = [this](const MessageBoxRecorder::Box &b) {
            if (b.flags & lum::MB_YESNO)
                db->exec(QStringLiteral("insert into szSound values (9, '九', '', '第二章', '')"));
        };
        boxes->answer(lum::IDYES);
        list->findChild<QToolButton *>(QStringLiteral("DelSb"))->click();
        QCOMPARE(boxes->boxes.size(), 2);
        QCOMPARE(boxes->boxes.last().text, QStringLiteral("本章节有字库,不能删除！"));
        QCOMPARE(chapters(), QStringLiteral("1:第一章 2:第二章"));
        QVERIFY(!dm->ADOConnection1->inTransaction());
    }

    // A library made by hand, without NOT NULL: rows with an empty number or name, or a number
    // that is an empty text or no number, are shown as they are; the other rows of their chapter save, the
    // chapter is renamed with all of them, and those rows themselves can be corrected.
    void looseRows_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::newRow("typed columns, no key")
            << "create table szSound (字号 INTEGER, 字名 TEXT, 拼音词组 TEXT, 章节 TEXT, 声音 TEXT);";
        QTest::newRow("a key that allows null")
            << "create table szSound (字号 INT PRIMARY KEY, 字名 TEXT, 拼音词组 TEXT, 章节 TEXT, 声音 TEXT);";
        QTest::newRow("no types at all") << "create table szSound (字号, 字名, 拼音词组, 章节, 声音);";
    }
    void looseRows()
    {
        QFETCH(QString, schema);
        db->exec(QStringLiteral("drop table szSound; drop table ZJ; create table ZJ (章号 INTEGER, 章节 TEXT);") + schema
                 + QStringLiteral("insert into ZJ values (1, '第一章'), (2, '第二章');"
                                  "insert into szSound values (null, '空号', 'p', '第一章', ''), (1, null, 'p', '第一章', ''),"
                                  " (2, '二', 'p', '第一章', ''), ('', '空串', 'p', '第一章', ''), ('x1', '叉', 'p', '第一章', '');"));
        db->openDataModule();
        openEntries();
        QCOMPARE(gridRows(list->findChild<QTableView *>(QStringLiteral("db1"))), QStringLiteral(":空号 1: 2:二 :空串 x1:叉"));

        // A neighbour saves unchanged, changed, and a new entry comes.
        modifyRow(QStringLiteral("二"), QStringLiteral("2"), QStringLiteral("二"));
        modifyRow(QStringLiteral("二"), QStringLiteral("3"), QStringLiteral("两"));
        withDialog("AddSb", [&](ModalWindow *d) {
            type(d, QStringLiteral("4"), QStringLiteral("四"));
            save(d);
        });
        QCOMPARE(boxes->boxes.size(), 0);
        QCOMPARE(entries(), QStringLiteral("-:空号:第一章 :空串:第一章 1:-:第一章 3:两:第一章 4:四:第一章 x1:叉:第一章"));
        list->close();
        flushDeletes();

        // The chapter is renamed with every one of its entries.
        openChapters();
        modifyRow(QStringLiteral("第一章"), QStringLiteral("1"), QStringLiteral("新章"));
        QCOMPARE(boxes->boxes.size(), 0);
        QCOMPARE(entries(), QStringLiteral("-:空号:新章 :空串:新章 1:-:新章 3:两:新章 4:四:新章 x1:叉:新章"));
        list->close();
        flushDeletes();

        // The rows without a number, or with one that is empty or no number, are corrected.
        openEntries();
        modifyRow(QStringLiteral("空号"), QStringLiteral("7"), QStringLiteral("空号"));
        modifyRow(QStringLiteral("叉"), QStringLiteral("8"), QStringLiteral("叉"));
        modifyRow(QStringLiteral("空串"), QStringLiteral("9"), QStringLiteral("空串"));
        QCOMPARE(boxes->boxes.size(), 0);
        QCOMPARE(entries(), QStringLiteral("1:-:新章 3:两:新章 4:四:新章 7:空号:新章 8:叉:新章 9:空串:新章"));
    }
};

LUM_TEST_MAIN(TestSaveErrors)
#include "tst_saveerrors.moc"
