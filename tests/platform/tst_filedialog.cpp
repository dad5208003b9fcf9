/*
 * Drives the real open-file dialog behind lum::getOpenFileName as a user would. Each test first
 * queues a callback with whenShown, then makes the blocking call, and the callback works the
 * dialog's child widgets, found by object name, inside the dialog's modal loop. Values captured by
 * a callback are compared only after getOpenFileName returns, because the call does not return
 * until the dialog is accepted or rejected.
 */
#include "filedialog.h"
#include "testmain.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

// The real dialog, driven as a user would once it is up.
class TestFileDialog : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Runs f on the dialog as soon as it is shown.
    template <typename F> void whenShown(F f)
    {
        // A zero timer fires only once control is back in an event loop, which here is the
        // dialog's modal loop; if the dialog is not yet the active modal widget, the lambda queues
        // itself again and retries on the next pass.
        QTimer::singleShot(0, this, [this, f] {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!d)
                return whenShown(f);
            f(d);
        });
    }

    lum::OpenFileRequest request() const
    {
        // The start folder is the temporary directory, and both filter and default extension name
        // .mdb, so a bare typed name resolves inside that folder.
        return {QStringLiteral("选择"), dir.path(), QString(), QStringLiteral("*.mdb|*.mdb"), QStringLiteral("*.mdb")};
    }

private slots:
    void aTypedNameOfAMissingFileIsReturnedWithTheDefaultExtension()
    {
        QString filter;
        whenShown([&](QFileDialog *d) {
            filter = d->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))->currentText();
            auto *edit = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            edit->setText(QStringLiteral("tavlo"));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        // No tavlo file exists in the folder, so getting tavlo.mdb back shows that the default
        // extension was appended to the typed name.
        QCOMPARE(lum::getOpenFileName(nullptr, request()), dir.filePath(QStringLiteral("tavlo.mdb")));
        QCOMPARE(filter, QStringLiteral("*.mdb")); // the entry shows its text alone
    }

    void aBarePatternIsItsOwnEntry()
    {
        QString filter;
        whenShown([&](QFileDialog *d) {
            filter = d->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))->currentText();
            d->reject();
        });
        lum::OpenFileRequest r = request();
        // A filter with no | separator, so the combo is expected to show the pattern itself as the
        // current entry.
        r.filter = QStringLiteral("*.wav");
        // A rejected dialog gives a null string, not merely an empty one.
        QVERIFY(lum::getOpenFileName(nullptr, r).isNull());
        QCOMPARE(filter, QStringLiteral("*.wav"));
    }

    void theOfferedNameAndCancel()
    {
        lum::OpenFileRequest r = request();
        // The folder of the offered name is created just below, and the name field is expected to
        // show only the last component, tavlo.mdb.
        r.fileName = dir.filePath(QStringLiteral("old/tavlo.mdb"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("old"))));
        QString offered;
        whenShown([&](QFileDialog *d) {
            offered = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            d->reject();
        });
        const QString chosen = lum::getOpenFileName(nullptr, r);
        QVERIFY(chosen.isNull());
        QCOMPARE(offered, QStringLiteral("tavlo.mdb"));
    }
};

LUM_TEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
