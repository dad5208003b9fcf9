// The sample lesson library as built: its database file, read straight with sqlite3, and the
// recordings that it names.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QtEndian>

namespace {

// Folder of the sample library, fixed when the test is built; the database and the arithmetic
// recordings are both looked up under it.
const QString sampleDir = QStringLiteral(LUM_SAMPLE_DIR);

// Rows of a query on the sample database, fields separated by a tab.
QStringList query(const QString &sql)
{
    QProcess p;
    // The SQL goes in as the last argument, so sqlite3 runs it once and exits; -readonly keeps the
    // test from ever changing the file, and -bail stops at the first error.
    p.start(QStringLiteral("sqlite3"),
            {QStringLiteral("-batch"), QStringLiteral("-bail"), QStringLiteral("-readonly"),
             QStringLiteral("-separator"), QStringLiteral("\t"),
             sampleDir + QStringLiteral("/tavlo.mdb"), sql});
    // A failed run yields one marker row rather than an empty list, so it can never pass for an
    // empty table list or a count of zero.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("sqlite3 failed on %s: %s", qPrintable(sql), p.readAllStandardError().constData());
        return {QStringLiteral("<sqlite3 failed>")};
    }
    // SkipEmptyParts drops the piece after the final newline; a field that itself holds a newline
    // would come back as two rows.
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

int count(const QString &sql)
{
    const QStringList rows = query(sql);
    bool ok = false;
    // Anything but exactly one integer row gives -1; the marker "<sqlite3 failed>" fails toInt, so
    // every comparison with 0 or 3 fails.
    const int n = rows.size() == 1 ? rows.first().toInt(&ok) : -1;
    return ok ? n : -1;
}

// Empty when the file is a 16-bit PCM wave file with sound in it, else what is wrong with it.
QString waveProblem(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read");
    // The canonical 44-byte header is assumed: "WAVEfmt " at offset 8 only matches when the fmt
    // chunk comes first, with the format tag (1 is PCM) at 20 and the bits per sample at 34.
    const QByteArray h = f.read(44);
    if (h.size() < 44 || !h.startsWith("RIFF") || h.mid(8, 8) != "WAVEfmt ")
        return QStringLiteral("is not a wave file");
    if (qFromLittleEndian<quint16>(h.constData() + 20) != 1
        || qFromLittleEndian<quint16>(h.constData() + 34) != 16)
        return QStringLiteral("is not 16-bit PCM");
    // Only the file size is checked, so a file of 1044 bytes or fewer fails whatever its header
    // says.
    if (f.size() <= 44 + 1000)
        return QStringLiteral("holds next to no sound");
    return {};
}

} // namespace

class TestSampleLibrary : public QObject {
    Q_OBJECT
private slots:
    void tables()
    {
        QStringList names = query(QStringLiteral(
            "select name from sqlite_master where type = 'table' order by name"));
        // Both lists are sorted the same way, so the result does not depend on SQLite's own
        // ordering of the names.
        QStringList expected{"SYS", "ZJ", "szSound", "xsSound", "xsZJ", "xyySound", "xyyZJ"};
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
        QCOMPARE(query(QStringLiteral("pragma integrity_check")), QStringList{"ok"});
    }

    void lesson_data()
    {
        QTest::addColumn<QString>("chapters");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("exampleFile");
        QTest::newRow("literacy") << "ZJ" << "szSound" << "字名" << "一" << "字语音库/一.wav";
        QTest::newRow("poems") << "xsZJ" << "xsSound" << "诗名" << "静夜思" << "诗语音库/静夜思.wav";
        QTest::newRow("English") << "xyyZJ" << "xyySound" << "英语名" << "FATHER"
                                 << "英语语音库/FATHER.wav";
    }
    void lesson()
    {
        QFETCH(QString, chapters);
        QFETCH(QString, entries);
        QFETCH(QString, name);
        QFETCH(QString, example);
        QFETCH(QString, exampleFile);

        // Each lesson needs at least three chapters, and no entry may name a chapter that its
        // chapter table lacks.
        QVERIFY(count("select count(*) from " + chapters) >= 3);
        QCOMPARE(count("select count(*) from " + entries + " where 章节 not in (select 章节 from "
                       + chapters + ")"),
                 0);
        // Every chapter has something to show.
        QCOMPARE(count("select count(*) from " + chapters + " where 章节 not in (select 章节 from "
                       + entries + ")"),
                 0);

        // The example that the help text names, with its recording where the help text says.
        const QStringList ex = query("select 声音 from " + entries + " where " + name + " = '"
                                     + example + "'");
        // The leading slash makes the suffix match a whole file name, so a file named x一.wav would
        // not pass.
        QCOMPARE(ex.size(), 1);
        QVERIFY2(ex.first().endsWith(u'/' + exampleFile, Qt::CaseInsensitive), qPrintable(ex.first()));

        // Exactly one entry has no recording, whether it is null or empty; the comparison with ''
        // below skips both.
        QCOMPARE(count("select count(*) from " + entries + " where coalesce(声音, '') = ''"), 1);
        const QStringList sounds = query("select 声音 from " + entries + " where 声音 <> ''");
        QVERIFY(sounds.size() >= 5);
        for (const QString &s : sounds) {
            // waveProblem opens each path as stored, so only an absolute path is independent of
            // the working directory.
            QVERIFY2(QDir::isAbsolutePath(s), qPrintable(s));
            QVERIFY2(s.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive), qPrintable(s));
            const QString problem = waveProblem(s);
            QVERIFY2(problem.isEmpty(), qPrintable(s + u' ' + problem));
        }
    }

    void arithmeticRecordings()
    {
        // The database names none of these recordings; they are expected directly in the sample
        // folder, along with S1.wav to S10.wav.
        QStringList names{"ja.wav", "jIAN.wav", "dy.wav", "cuo.wav", "CM.wav"};
        for (int n = 1; n <= 10; ++n)
            names << QStringLiteral("S%1.wav").arg(n);
        for (const QString &n : names) {
            const QString problem = waveProblem(sampleDir + u'/' + n);
            QVERIFY2(problem.isEmpty(), qPrintable(n + u' ' + problem));
        }
    }
};

QTEST_GUILESS_MAIN(TestSampleLibrary)
#include "tst_samplelibrary.moc"
