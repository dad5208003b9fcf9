/*
 * Drives the setup window through the global Form1: each test gets a fresh window, an empty
 * odbc.ini and recorders that answer and log message boxes and file-dialog requests in place of
 * real ones. clickChoosing queues a yes for the confirmation and a path for the dialog, then
 * clicks the connect button, so choosing, checking and registering all run inside one click. The
 * tests then compare the recorded box texts, captions and flags, the dialog requests and the
 * resulting odbc.ini. Helpers in the anonymous namespace set and read the DOS attribute extended
 * attribute and the mode bits of chosen files.
 */
#include "application.h"
#include "datasource.h"
#include "fakes.h"
#include "label3d.h"
#include "maker.h"
#include "odbcini.h"
#include "setupform.h"
#include "testmain.h"

#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>
#include <sys/stat.h>
#include <sys/xattr.h>

using lum::MB_ICONQUESTION;
using lum::MB_ICONSTOP;
using lum::MB_ICONWARNING;
using lum::MB_YESNO;

namespace {
// The expected texts of the window's message boxes, compared exactly with what the recorder
// logged.
const QString confirmation = QStringLiteral("是否确定进行设置系统数据文件吗?");
const QString notChosen = QStringLiteral("没有选取数据文件！");
const QString notOurs = QStringLiteral("此文件不是本系统的数据文件，请检查！");
const QString controlCharacter = QStringLiteral("此文件的路径含有换行等控制字符，无法存入 ODBC 设置！");
const QString tooLong = QStringLiteral("此文件的路径太长，无法存入 ODBC 设置！");
const QString done = QStringLiteral("数据文件设置成功！");
const QString cannotWrite = QStringLiteral("数据源未能写入！请用有权修改系统 ODBC 设置的帐户运行本程序。");
const QString aboutChoosing = QStringLiteral("关于选取数据");
const QString aboutFile = QStringLiteral("关于数据文件");

QByteArray dosAttributes(const QString &path)
{
    char buffer[64];
    // Any failure, a missing attribute included, gives an empty array; otherwise the stored bytes
    // come back as they are, including a trailing NUL if one was stored.
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), "user.DOSATTRIB", buffer, sizeof buffer);
    return n < 0 ? QByteArray() : QByteArray(buffer, n);
}

// A file as another program left it: read-only, hidden and archived.
void makeFile(const QString &path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // Five bytes store the text with its terminating NUL, which is why the checks compare against
    // QByteArray("0x23", 5).
    QVERIFY(::setxattr(QFile::encodeName(path).constData(), "user.DOSATTRIB", "0x23", 5, 0) == 0);
    // Mode 0444 leaves no write permission; theFileGetsTheSystemAttributeAlone expects it to
    // become 0644.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
}

mode_t modeOf(const QString &path)
{
    // Zero-initialised, so a failed stat gives mode 0.
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
    return st.st_mode & 07777;
}
} // namespace

class TestSetupWindow : public QObject {
    Q_OBJECT
    TestDatabase db{TestDatabase::Empty};
    OdbcIni ini{db};
    QTemporaryDir files;
    // Created anew in init and reset in cleanup, so each test sees only its own boxes and dialog
    // requests.
    std::unique_ptr<MessageBoxRecorder> boxes;
    std::unique_ptr<FileDialogRecorder> dialog;

    QString file(const QString &name) const { return files.filePath(name); }
    QStringList texts() const
    {
        QStringList out;
        for (const auto &b : boxes->boxes)
            out << b.text;
        return out;
    }
    // Yes to the confirmation, then the given choice in the dialog.
    void clickChoosing(const QString &path)
    {
        boxes->answer(lum::IDYES);
        if (!path.isNull())
            dialog->answer(path);
        // Both answers must be queued before the click, because the handler asks for them while
        // the click is still running.
        Form1->GoSb->click();
    }

private slots:
    void initTestCase() { lum::setApplicationTitle(QStringLiteral("Wizlo")); }

    void init()
    {
        // Otherwise a quit request left by an earlier test would still show in
        // terminationRequested.
        lum::clearTerminationRequest();
        ini.set(QByteArray());
        boxes = std::make_unique<MessageBoxRecorder>();
        dialog = std::make_unique<FileDialogRecorder>();
        Form1 = new TForm1();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }
    void cleanup()
    {
        delete Form1;
        // Deleting the window must also set the global to null; the next init assigns a new
        // window.
        QVERIFY(!Form1);
        dialog.reset();
        boxes.reset();
        // Runs only after the window and the recorders are gone, and the termination flag is
        // cleared once more, so nothing carries into the next test.
        QCoreApplication::sendPostedEvents(); // a pending quit request ends here
        lum::clearTerminationRequest();
    }

    void theWindow()
    {
        // The title set in initTestCase with V3 appended.
        QCOMPARE(Form1->windowTitle(), QStringLiteral("WizloV3"));
        // The program's sign, the picture that its desktop entry names.
        QCOMPARE(Form1->windowIcon().pixmap(32, 32).toImage(),
                 QIcon(QStringLiteral(LUM_SOURCE_DIR "/setup/pictures/icon.svg")).pixmap(32, 32).toImage());
        QCOMPARE(Form1->size(), QSize(382, 222));
        QCOMPARE(Form1->pos(), QPoint(212, 176));
        const Qt::WindowFlags flags = Form1->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The panel covers the whole client area of the window.
        QCOMPARE(Form1->Panel1->geometry(), Form1->rect());
        QCOMPARE(Form1->Panel1->palette().color(QPalette::Window), QColor(239, 233, 224));
        // The JPEG background, at its own size.
        QCOMPARE(Form1->Image1->pixmap().size(), QSize(382, 222));
        QVERIFY(!Form1->Image1->hasScaledContents());

        QCOMPARE(Form1->Label3D1->text(), QStringLiteral("Lumikids"));
        QCOMPARE(Form1->Label3D1->Bevel(), bvShadow);
        QVERIFY(Form1->Label3D1->Transparent());
        QCOMPARE(Form1->Label3D1->font().pixelSize(), 16);
        QVERIFY(Form1->Label3D1->font().bold());

        QVERIFY(Form1->Label5->text().contains(maker::name));
        QVERIFY(Form1->Label5->text().contains(maker::website));
        QCOMPARE(Form1->Label5->toolTip(), QStringLiteral("欢迎咨询产品信息"));
        QCOMPARE(Form1->Label5->font().pixelSize(), 14);
        QCOMPARE(Form1->Label5->palette().color(QPalette::WindowText), QColor(Qt::blue));

        QCOMPARE(Form1->GoSb->text(), QStringLiteral("建立连接"));
        QCOMPARE(Form1->Closesb->text(), QStringLiteral("退出→"));
        QVERIFY(Form1->GoSb->x() < Form1->Closesb->x());
        for (QToolButton *b : {Form1->GoSb, Form1->Closesb}) {
            QVERIFY(b->autoRaise());
            QVERIFY(!b->icon().isNull());
            QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        }
    }

    void noToTheConfirmationDoesNothing()
    {
        makeFile(file(QStringLiteral("kept/tavlo.mdb")));
        boxes->answer(lum::IDNO);
        Form1->GoSb->click();
        QCOMPARE(boxes->boxes.size(), 1);
        const auto &box = boxes->boxes[0];
        QCOMPARE(box.text, confirmation);
        QCOMPARE(box.caption, QStringLiteral("请注意"));
        QCOMPARE(box.flags, MB_YESNO | MB_ICONQUESTION);
        QVERIFY(box.owned);
        QVERIFY(dialog->requests.isEmpty());
        QVERIFY(!ini.exists());
        // With No, the chosen file keeps the attributes makeFile gave it.
        QCOMPARE(dosAttributes(file(QStringLiteral("kept/tavlo.mdb"))), QByteArray("0x23", 5));
    }

    void aCancelledDialogChangesNothing()
    {
        // A null path queues no dialog answer, so the handler sees no file chosen.
        clickChoosing(QString());
        QCOMPARE(texts(), (QStringList{confirmation, notChosen}));
        QCOMPARE(boxes->boxes[1].caption, aboutChoosing);
        QCOMPARE(boxes->boxes[1].flags, unsigned(MB_ICONWARNING));
        QCOMPARE(dialog->requests.size(), 1);
        QCOMPARE(dialog->requests[0].filter, QStringLiteral("*.mdb|*.mdb"));
        // Both filter and default extension keep the pattern form.
        QCOMPARE(dialog->requests[0].defaultExtension, QStringLiteral("*.mdb"));
        QVERIFY(!ini.exists());
    }

    // A refused path leaves the earlier registration as it was.
    void theNameCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("answer");
        QTest::newRow("tavlo.mdb") << "a/tavlo.mdb" << true << done;
        QTest::newRow("oldtavlo.mdb, Chinese folder") << "课程/oldtavlo.mdb" << true << done;
        // A name typed for a file that does not exist is still registered.
        QTest::newRow("typed, missing") << "missing/tavlo.mdb" << false << done;
        // 皌 is B0 74 in code page 936, and 74 is "t".
        QTest::newRow("bytes, not characters") << "b/皌avlo.mdb" << true << done;
        // The rows show the name must end in exactly tavlo.mdb: a prefix such as old passes, while
        // another letter case or an added extension is refused.
        QTest::newRow("letter case") << "c/TAVLO.MDB" << true << notOurs;
        QTest::newRow("other name") << "d/tavlo.mdb.bak" << true << notOurs;
        QTest::newRow("line break") << "e\n[Evil]\nDriver=/tmp/evil.so\n/tavlo.mdb" << false << controlCharacter;
        QTest::newRow("carriage return") << "f\r/tavlo.mdb" << false << controlCharacter;
        // 2,000 bytes in all, twice what odbc.ini takes in a line.
        const qsizetype folder = 2000 - file(QStringLiteral("g/tavlo.mdb")).toUtf8().size() + 1;
        QTest::newRow("2,000 bytes") << QString(folder, u'g') + QStringLiteral("/tavlo.mdb") << false << tooLong;
        // Gives the name-check message, not the control-character one: the name check comes first
        // and other.mdb already fails it.
        QTest::newRow("line break in another name") << "h\n/other.mdb" << false << notOurs;
    }
    void theNameCheck()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QFETCH(QString, answer);
        const QString path = file(name);
        if (exists)
            makeFile(path);
        // An earlier registration is placed in the file so a refused path can be seen to leave it
        // byte for byte.
        const QByteArray earlier = OdbcIni::registered(file(QStringLiteral("earlier/tavlo.mdb")));
        ini.set(earlier);
        clickChoosing(path);
        QCOMPARE(texts(), (QStringList{confirmation, answer}));
        // Success is reported under the choosing caption, and each refusal under the file caption.
        QCOMPARE(boxes->boxes[1].caption, answer == done ? aboutChoosing : aboutFile);
        QCOMPARE(boxes->boxes[1].flags, unsigned(MB_ICONWARNING));
        QVERIFY(boxes->boxes[1].owned);
        QCOMPARE(ini.text(), answer == done ? OdbcIni::registered(path) : earlier);
    }

    void shortPathsAreRefused()
    {
        QCOMPARE(checkDataFilePath(QStringLiteral("avlo.mdb")), DataFilePath::NotDataFile);
        // tavlo.mdb alone is accepted, so the name may be the whole path; avlo.mdb is too short to
        // end in it.
        QCOMPARE(checkDataFilePath(QStringLiteral("tavlo.mdb")), DataFilePath::Accepted);
    }

    // Even a rejected file: read-only, hidden and archive are gone, and its owner may write it.
    void theFileGetsTheSystemAttributeAlone()
    {
        const QString path = file(QStringLiteral("other.mdb"));
        makeFile(path);
        clickChoosing(path);
        QCOMPARE(texts().last(), notOurs);
        // Only the system bit is left, stored as four bytes without a NUL, and the owner gains
        // write permission.
        QCOMPARE(dosAttributes(path), QByteArray("0x4", 4));
        QCOMPARE(modeOf(path), mode_t(0644));
    }

    void theDialogOffersTheLastChosenName()
    {
        const QString first = file(QStringLiteral("first/tavlo.mdb"));
        clickChoosing(first);
        clickChoosing(QString());
        QCOMPARE(dialog->requests.size(), 2);
        // The first dialog offers no name; the second offers the path chosen the first time, even
        // though that file never existed.
        QVERIFY(dialog->requests[0].fileName.isEmpty());
        QCOMPARE(dialog->requests[1].fileName, first);
    }

    void aKeyThatCannotBeOpenedIsReported()
    {
        {
            // The folder is blocked only inside this scope; the destructor restores it before the
            // checks, so ini.exists() looks at the real folder again.
            OdbcIni::Blocked blocked(ini);
            clickChoosing(file(QStringLiteral("a/tavlo.mdb")));
        }
        QCOMPARE(texts(), (QStringList{confirmation, cannotWrite}));
        QCOMPARE(boxes->boxes[1].caption, aboutFile);
        QCOMPARE(boxes->boxes[1].flags, unsigned(MB_ICONWARNING));
        QVERIFY(!ini.exists());
    }

    // What the window's handlers do with it: the standard error report, and the program goes on.
    void aValueThatCannotBeWrittenGoesToTheErrorReport()
    {
        // A path of more than 1000 characters makes the DBQ write throw; reportingErrors turns
        // that into a single stop box captioned with the application title.
        lum::reportingErrors([] { TForm1::WriteDataSource(QStringLiteral("/") + QString(1000, u'd') + QStringLiteral("/tavlo.mdb")); });
        QCOMPARE(texts(), QStringList{QStringLiteral("Failed to set data for 'DBQ'")});
        QCOMPARE(boxes->boxes[0].caption, QStringLiteral("Wizlo"));
        QCOMPARE(boxes->boxes[0].flags, unsigned(MB_ICONSTOP));
    }

    void theExitButtonEndsTheProgram()
    {
        // Exit asks no question: it requests termination and minimises the window.
        Form1->Closesb->click();
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY(lum::terminationRequested());
        QVERIFY(Form1->windowState() & Qt::WindowMinimized);
    }

    void theLinkOpensTheWebsite()
    {
        ShellOpenRecorder shell;
        // Hovering the link must show the hand cursor before the click.
        QTest::mouseMove(Form1->Label5);
        QCOMPARE(Form1->Label5->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(Form1->Label5, Qt::LeftButton);
        // The recorder logs what would have been opened, so the test checks the website address
        // without launching anything.
        QCOMPARE(shell.opened, QStringList{maker::website});
    }

    void closingFreesTheWindow()
    {
        QPointer<TForm1> form = Form1;
        Form1->close();
        // close frees the window later, so QTRY_VERIFY waits in the event loop until it is
        // destroyed, after which the global must be null too.
        QTRY_VERIFY(!form);
        QVERIFY(!Form1);
    }
};

LUM_TEST_MAIN(TestSetupWindow)
#include "tst_setupwindow.moc"
