// Every multi-line text field of Lumora under a paste: Ctrl+V, Shift+Insert and a middle click
// with a clipboard that holds no data at all, one cleared, and one with an image only do nothing;
// text still pastes and Ctrl+Z takes it back; what the teacher typed is saved. Run on the
// offscreen platform and again on a real X display, whose empty clipboard is what a teacher has
// after a reboot (and where the middle click pastes the selection).
#include "dm.h"
#include "entrydialog.h"
#include "entrylist.h"
#include "fakes.h"
#include "lessonhelp.h"
#include "modalwindow.h"
#include "readingscreen.h"
#include "testdatabase.h"
#include "testmain.h"
#include "ysmyhlp.h"

#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

enum class Clipboard { NoData, Cleared, ImageOnly };

// Both the clipboard and, where the platform has one, the selection that a middle click pastes.
void fillClipboard(const std::function<QMimeData *()> &data)
{
    QClipboard *c = QGuiApplication::clipboard();
    const QList<QClipboard::Mode> modes = c->supportsSelection()
        ? QList<QClipboard::Mode>{QClipboard::Clipboard, QClipboard::Selection}
        : QList<QClipboard::Mode>{QClipboard::Clipboard};
    for (const QClipboard::Mode mode : modes) {
        if (QMimeData *d = data())
            c->setMimeData(d, mode);
        else
            c->clear(mode);
    }
}

void setClipboard(Clipboard kind)
{
    fillClipboard([kind]() -> QMimeData * {
        switch (kind) {
        case Clipboard::NoData:
            return new QMimeData;
        case Clipboard::Cleared:
            return nullptr;
        case Clipboard::ImageOnly: {
            auto *d = new QMimeData;
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            d->setImageData(image);
            return d;
        }
        }
        return nullptr;
    });
}

void setClipboardText(const QString &text)
{
    fillClipboard([&] {
        auto *d = new QMimeData;
        d->setText(text);
        return d;
    });
}

// The keys paste where the cursor stands; the middle click pastes the selection where it clicks,
// here before the first character.
const struct {
    const char *name;
    void (*run)(QPlainTextEdit *);
    bool middleClick;
} gestures[] = {
    {"Ctrl+V", [](QPlainTextEdit *f) { QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier); }, false},
    {"Shift+Insert", [](QPlainTextEdit *f) { QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier); }, false},
    {"middle click", [](QPlainTextEdit *f) { QTest::mouseClick(f->viewport(), Qt::MiddleButton, {}, QPoint(2, 2)); },
     true},
};

// The windows with a multi-line field, each opened as its lesson opens it; the entry dialogs in
// modify mode on the entry below.
enum Window { PoemDialog, EnglishDialog, PoemScreen, EnglishScreen, HelpWindows };

} // namespace

class TestPaste : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<MessageBoxRecorder> boxes;

    // Runs `act` on every multi-line field of the window, which is open meanwhile.
    void withFields(Window window, const std::function<void(QPlainTextEdit *)> &act)
    {
        QList<QPointer<QWidget>> opened;
        auto each = [&](QWidget *w) {
            const QList<QPlainTextEdit *> fields = w->findChildren<QPlainTextEdit *>();
            QVERIFY(!fields.isEmpty());
            for (QPlainTextEdit *f : fields)
                act(f);
        };
        switch (window) {
        case PoemDialog:
        case EnglishDialog: {
            const bool poem = window == PoemDialog;
            QPointer<QDialog> list = poem ? static_cast<QDialog *>(lum::createWindow(xssoundForm))
                                          : static_cast<QDialog *>(lum::createWindow(xyysoundForm));
            list->show();
            QVERIFY(whileModal(
                [poem] { return poem ? static_cast<EntryDialog *>(xssoundaddForm) : xyysoundaddForm; },
                [&] { list->findChild<QToolButton *>(QStringLiteral("ModifySb"))->click(); },
                [&](EntryDialog *d) { each(d); }));
            if (list)
                list->close();
            break;
        }
        case PoemScreen:
            opened << lum::createWindow(xsmainForm);
            break;
        case EnglishScreen:
            opened << lum::createWindow(XYYMAINForm);
            break;
        case HelpWindows:
            opened << lum::createWindow(MYHLPForm) << lum::createWindow(xsMYHLPForm)
                   << lum::createWindow(xyyMYHLPForm) << lum::createWindow(YSMYHLPForm);
            break;
        }
        for (const QPointer<QWidget> &w : std::as_const(opened)) {
            w->show();
            each(w);
            if (w)
                w->close();
        }
        flushDeletes();
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>(TestDatabase::Empty);
        db->exec(QStringLiteral("insert into xsZJ values (1, '古诗');"
                                "insert into xsSound values (1, '静夜思', '床前明月光', '古诗', '');"
                                "insert into xyyZJ values (1, '单词');"
                                "insert into xyySound values (1, 'FATHER', '爸爸', '单词', '');"));
        db->openDataModule();
    }
    void init() { boxes = std::make_unique<MessageBoxRecorder>(); }
    void cleanup() { boxes.reset(); }
    void cleanupTestCase() { db.reset(); }

    void nothingToPaste_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("clipboard");
        const char *windows[] = {"poem dialog", "English dialog", "poem screen", "English screen", "help windows"};
        const char *clipboards[] = {"no data", "cleared", "an image only"};
        for (int w = PoemDialog; w <= HelpWindows; ++w)
            for (int c = 0; c < 3; ++c)
                QTest::addRow("%s, %s", windows[w], clipboards[c]) << w << c;
    }
    void nothingToPaste()
    {
        QFETCH(int, window);
        QFETCH(int, clipboard);
        setClipboard(Clipboard(clipboard));
        withFields(Window(window), [](QPlainTextEdit *field) {
            field->setFocus();
            const QString before = field->toPlainText();
            for (const auto &g : gestures) {
                g.run(field);
                QVERIFY2(field->toPlainText() == before, g.name);
            }
        });
        QVERIFY(boxes->boxes.isEmpty());
    }

    // Text pastes where the cursor stands and Ctrl+Z takes it back; after a paste of nothing the
    // dialog saves exactly what the teacher typed.
    void textStillPastes()
    {
        const bool selection = QGuiApplication::clipboard()->supportsSelection();
        withFields(PoemDialog, [&](QPlainTextEdit *field) {
            const QString stored = field->toPlainText(), pasted = QStringLiteral("疑是地上霜");
            setClipboardText(pasted);
            for (const auto &g : gestures) {
                if (g.middleClick && !selection)
                    continue;
                field->moveCursor(QTextCursor::End);
                g.run(field);
                QCOMPARE(field->toPlainText(), g.middleClick ? pasted + stored : stored + pasted);
                QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
                QCOMPARE(field->toPlainText(), stored);
            }
            setClipboard(Clipboard::NoData);
            field->moveCursor(QTextCursor::End);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClicks(field, QStringLiteral(",ok"));
            field->window()->findChild<QToolButton *>(QStringLiteral("ModifyBtn"))->click();
            QVERIFY(!field->window()->isVisible());
        });
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(db->scalar(QStringLiteral("select 诗 from xsSound")).toString(), QStringLiteral("床前明月光,ok"));
    }
};

LUM_TEST_MAIN(TestPaste)
#include "tst_paste.moc"
