// Lumora where the environment's character set is not UTF-8 (a kiosk account or an autostart
// script with LC_ALL=C, an old Latin-1 set-up): the literacy lesson opens and an entry is saved
// and read back exactly as under UTF-8. A process takes its locale when it starts, so each
// locale runs the lesson case again in a process of its own.
#include "dm.h"
#include "entrydialog.h"
#include "entrylist.h"
#include "fakes.h"
#include "modalwindow.h"
#include "szmain.h"
#include "testdatabase.h"
#include "testmain.h"
#include "viewtexts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <clocale>

class TestAnyLocale : public QObject {
    Q_OBJECT
    QTemporaryDir locales;

private slots:
    // In the locale of the environment that runs it.
    void lessonAndEntry()
    {
        // Else a child whose locale could not be loaded would pass in C without saying so.
        if (const QByteArray all = qgetenv("LC_ALL"); !all.isEmpty())
            QCOMPARE(QByteArray(std::setlocale(LC_MESSAGES, nullptr)), all);

        TestDatabase db(TestDatabase::Empty);
        db.exec(QStringLiteral("insert into ZJ values (1, '第一章');"
                               "insert into szSound values (1, '一', 'yī 一个', '第一章', '/课程/字语音库/一.wav');"));
        db.openDataModule();
        RecordingSoundPlayer player;
        MessageBoxRecorder boxes;
        FileDialogRecorder files;
        const auto entry = [&db](int number) {
            return db.scalar(QStringLiteral("select 字名 || '|' || 拼音词组 || '|' || 章节 || '|' || 声音 from szSound "
                                            "where 字号 = %1").arg(number)).toString();
        };

        QPointer<TszmainForm> screen = lum::createWindow(szmainForm);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.boxes.value(0).text));
        QCOMPARE(screen->CB1->currentText(), QStringLiteral("第一章"));
        QCOMPARE(items(screen->ListView1), QStringList{"一"});

        // The entry editor, opened from the lesson, which shows the new character when it is left.
        QVERIFY(whileModal([] { return SzsoundForm; }, [&] { QTest::mouseClick(screen->zsb, Qt::LeftButton); },
                           [&](EntryListWindow *list) {
            QCOMPARE(gridRows(list->db1), QStringLiteral("1:一"));
            files.answer(QStringLiteral("/课程/字语音库/人.wav"));
            const auto dialog = [] { return SzsoundaddForm; };
            QVERIFY(whileModal(dialog, [&] { QTest::mouseClick(list->AddSb, Qt::LeftButton); }, [](EntryDialog *d) {
                d->numed->setText(QStringLiteral("2"));
                d->nameed->setText(QStringLiteral("人"));
                d->PYED->setText(QStringLiteral("rén 人们"));
                QTest::mouseClick(d->Selectfb, Qt::LeftButton);
                QTest::mouseClick(d->AddBtn, Qt::LeftButton);
                QVERIFY(!d->isVisible());
            }));
            QCOMPARE(entry(2), QStringLiteral("人|rén 人们|第一章|/课程/字语音库/人.wav"));
            QCOMPARE(gridRows(list->db1), QStringLiteral("1:一 2:人"));

            // An update finds its row by the stored values of what it changes.
            list->db1->setCurrentIndex(list->db1->model()->index(0, 0));
            QVERIFY(whileModal(dialog, [&] { QTest::mouseClick(list->ModifySb, Qt::LeftButton); }, [](EntryDialog *d) {
                QCOMPARE(d->PYED->text(), QStringLiteral("yī 一个"));
                QCOMPARE(d->Sypl->text(), QStringLiteral("/课程/字语音库/一.wav"));
                d->PYED->setText(QStringLiteral("yī 一样"));
                QTest::mouseClick(d->ModifyBtn, Qt::LeftButton);
                QVERIFY(!d->isVisible());
            }));
            QCOMPARE(entry(1), QStringLiteral("一|yī 一样|第一章|/课程/字语音库/一.wav"));
            QVERIFY(boxes.boxes.isEmpty());

            QTest::mouseClick(list->quitsb, Qt::LeftButton);
        }));
        QCOMPARE(items(screen->ListView1), (QStringList{"一", "人"}));
        delete screen;
    }

    void otherLocales_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("Latin-1") << "de_DE.ISO-8859-1";
    }
    void otherLocales()
    {
        QFETCH(QString, locale);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), locale);
        if (locale != u"C") {
            // Made here, as no machine can be expected to have it.
            const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
            QProcess make;
            if (!localedef.isEmpty())
                make.start(localedef, {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                       QStringLiteral("ISO-8859-1"), locales.filePath(locale)});
            if (localedef.isEmpty() || !make.waitForFinished(60000) || make.exitCode() != 0)
                QSKIP("no Latin-1 locale: localedef could not make de_DE.ISO-8859-1 (it needs the locales package)");
            env.insert(QStringLiteral("LOCPATH"), locales.path());
        }
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("lessonAndEntry")});
        const bool finished = child.waitForFinished(120000);
        if (!finished)
            child.kill();
        const QString out = QString::fromUtf8(child.readAll());
        QVERIFY2(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(out));
    }
};

LUM_TEST_MAIN(TestAnyLocale)
#include "tst_anylocale.moc"
