/*
 * Checks the SQL text of every LessonModule statement for the literacy, poems and English modules,
 * then runs each through putStatement on the fixture's query. Each test gets a fresh database from
 * init, with the chapter and entry tables of all three modules filled with the same rows, and
 * cleanup drops it, so the renames in one test never reach the next. texts compares the raw
 * strings blank for blank, results and renameWalk read rows back through m_query, and missingTable
 * checks the error path.
 */
#include "dataaccess.h"
#include "modules.h"
#include "testdatabase.h"

#include <QTest>

// Every statement of every module, run through the data source on the lesson schema.
class TestStatements : public QObject, QueryFixture {
    Q_OBJECT

    static const LessonModule &module(int i)
    {
        // Maps a data row's index to a module: 0 literacy, 1 poems, anything else English.
        return i == 0 ? literacyModule() : i == 1 ? poemsModule() : englishModule();
    }

    // Chapter names in some module's table: one with a quote, one in capitals, one plain.
    void fill(const LessonModule &m)
    {
        // Chapter numbers go in as 3, 1, 2, so only an order by 章号 yields 小'明, ABC, 第三章; the
        // doubled quote is SQL escaping for 小'明.
        m_db->exec(QStringLiteral("insert into %1 values (3, '第三章'), (1, '小''明'), (2, 'ABC');").arg(m.chapterTable));
        // Entries 30, 10 and 20 sit in 小'明 out of order, 20 with an empty sound; 15 sits in ABC,
        // and 5 names a chapter absent from the chapter table and has a NULL sound.
        m_db->exec(QStringLiteral("insert into %1 (%2, %3, %4, 章节, 声音) values "
                                  "(30, 'c', 'content c', '小''明', '/s/c.wav'),"
                                  "(10, 'a', 'content a', '小''明', '/s/a.wav'),"
                                  "(20, 'b', 'content b', '小''明', ''),"
                                  "(15, 'x', 'content x', 'ABC', '/s/x.wav'),"
                                  "(5, 'o', 'content o', '无章', NULL);")
                       .arg(m.entryTable, m.numberColumn, m.nameColumn, m.contentColumn));
    }

    QStringList column(const QString &name)
    {
        QStringList out;
        // Walks from the first row to eof, leaving the cursor at the end for whatever the caller
        // reads next.
        for (m_query->first(); !m_query->eof(); m_query->next())
            out << m_query->fieldText(name);
        return out;
    }

private slots:
    void init()
    {
        createDatabase();
        for (int i = 0; i < 3; ++i)
            fill(module(i));
        connectQuery(TestDatabase::connect());
    }

    void cleanup() { dropDatabase(); }

    void texts_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<QStringList>("expected");
        // chapters-by-number, chapter-list, all-entries, chapter-entries (2 lines), entry-name scan,
        // chapter-name scan, rename; blanks exactly as the program sends them.
        QTest::newRow("literacy") << 0 << QStringList{
            "select * from ZJ order by 章号 ", "select * from zj  order by 章号  ",
            "select * from szsound order by 字号   ", "select * from szSound where 章节=:zzj  ",
            " order by  字号 ", "select * from szSound where 章节=:zzj  ", "select * from zj ",
            "select * from szSound  where  章节=:zjname   "};
        QTest::newRow("poems") << 1 << QStringList{
            "select * from xsZJ order by 章号 ", "select * from xszj  order by 章号  ",
            "select * from xssound order by 诗号   ", "select * from xsSound where 章节=:zzj  ",
            " order by  诗号 ", "select * from xsSound where 章节=:zzj  ", "select * from xszj ",
            "select * from xssound  where  章节=:zjname   "};
        QTest::newRow("English") << 2 << QStringList{
            "select * from xyyZJ order by 章号 ", "select * from xyyzj  order by 章号  ",
            "select * from xyysound order by 语号   ", "select * from xyySound where 章节=:zzj  ",
            " order by  语号 ", "select * from xyySound where 章节=:zzj  ", "select * from xyyzj ",
            "select * from xyysound  where  章节=:zjname   "};
    }

    void texts()
    {
        QFETCH(int, module);
        QFETCH(QStringList, expected);
        const LessonModule &m = this->module(module);
        // Same order as the expected lists in texts_data.
        const QStringList actual{m.chaptersByNumber.firstLine, m.chapterList.firstLine, m.allEntries.firstLine,
                                 m.chapterEntries.firstLine,   m.chapterEntries.secondLine,
                                 m.entryNameScan.firstLine,    m.chapterNameScan.firstLine, m.rename.firstLine};
        QCOMPARE(actual, expected);
        QCOMPARE(m.chapterEntries.parameter, QStringLiteral("zzj"));
        QCOMPARE(m.entryNameScan.parameter, QStringLiteral("zzj"));
        QCOMPARE(m.rename.parameter, QStringLiteral("zjname"));
        // These four take no parameter and have a single line.
        for (const LessonStatement *s : {&m.chaptersByNumber, &m.chapterList, &m.allEntries, &m.chapterNameScan})
            QVERIFY(s->parameter.isEmpty() && s->secondLine.isEmpty());
    }

    void results_data()
    {
        QTest::addColumn<int>("module");
        QTest::newRow("literacy") << 0;
        QTest::newRow("poems") << 1;
        QTest::newRow("English") << 2;
    }

    void results()
    {
        QFETCH(int, module);
        const LessonModule &m = this->module(module);
        // Chapter number order 1, 2, 3.
        const QStringList byNumber{"小'明", "ABC", "第三章"};

        putStatement(*m_query, m.chaptersByNumber);
        QCOMPARE(column(LessonModule::chapterNameColumn), byNumber);
        putStatement(*m_query, m.chapterList);
        QCOMPARE(column(LessonModule::chapterNameColumn), byNumber);
        // The name scan has no order by, so its rows are sorted before comparing; code-unit order
        // puts ABC before 小 and 小 before 第.
        putStatement(*m_query, m.chapterNameScan);
        QStringList all = column(LessonModule::chapterNameColumn);
        all.sort();
        QCOMPARE(all, (QStringList{"ABC", "小'明", "第三章"}));

        // The entry that names no chapter is still among all entries.
        putStatement(*m_query, m.allEntries);
        // Numeric order 5, 10, 15, 20, 30, although the rows went in as 30, 10, 20, 15, 5.
        QCOMPARE(column(m.numberColumn), (QStringList{"5", "10", "15", "20", "30"}));

        // The parameter is set between the two lines and still holds when the second is added;
        // the quote in the name travels as a value.
        putStatement(*m_query, m.chapterEntries, QStringLiteral("小'明"));
        QCOMPARE(m_query->sql(), (QStringList{m.chapterEntries.firstLine, m.chapterEntries.secondLine}));
        QCOMPARE(m_query->parameter(QStringLiteral("zzj")).toString(), QStringLiteral("小'明"));
        // Only the three 小'明 entries, in number order; 15 in ABC and 5 in 无章 stay out.
        QCOMPARE(column(m.numberColumn), (QStringList{"10", "20", "30"}));
        QCOMPARE(column(m.nameColumn), (QStringList{"a", "b", "c"}));
        // After column() has walked to eof, the field still reads the last row, 30 with content c.
        QCOMPARE(m_query->fieldValue(m.contentColumn).toString(), QStringLiteral("content c"));
        putStatement(*m_query, m.chapterEntries, QStringLiteral("abc")); // letter case counts here
        QVERIFY(m_query->isEmpty());

        // Same filter as the first line of chapterEntries but without its order by, hence the
        // sort.
        putStatement(*m_query, m.entryNameScan, QStringLiteral("小'明"));
        QStringList names = column(m.nameColumn);
        names.sort();
        QCOMPARE(names, (QStringList{"a", "b", "c"}));
    }

    void renameWalk_data() { results_data(); }

    void renameWalk()
    {
        QFETCH(int, module);
        const LessonModule &m = this->module(module);
        putStatement(*m_query, m.rename, QStringLiteral("小'明"));
        // The three entries of 小'明, found through the zjname parameter.
        QCOMPARE(m_query->recordCount(), 3);
        for (m_query->first(); !m_query->eof(); m_query->next()) {
            // Each row is edited, given the new chapter name and posted one at a time.
            m_query->edit();
            m_query->setFieldText(LessonModule::chapterNameColumn, QStringLiteral("新'名"));
            m_query->post();
        }
        // The posted rows stay in the open result although they no longer match.
        QCOMPARE(m_query->recordCount(), 3);
        m_query->close();
        // Reopening reruns the select with zjname still 小'明, which now matches nothing.
        m_query->open();
        QVERIFY(m_query->isEmpty());

        putStatement(*m_query, m.chapterEntries, QStringLiteral("新'名"));
        QStringList rows;
        for (m_query->first(); !m_query->eof(); m_query->next())
            rows << QStringList{m_query->fieldText(m.numberColumn), m_query->fieldText(m.nameColumn),
                                m_query->fieldText(m.contentColumn), m_query->fieldText(LessonModule::soundColumn)}
                        .join(u'|');
        // Numbers, names, contents and sounds survive the rename; 20 keeps its empty sound.
        QCOMPARE(rows, (QStringList{"10|a|content a|/s/a.wav", "20|b|content b|", "30|c|content c|/s/c.wav"}));
        // The ABC entry and the one in 无章 are untouched by the rename.
        QCOMPARE(m_db->scalar(QStringLiteral("select count(*) from %1 where 章节 = 'ABC'").arg(m.entryTable)),
                 QVariant(1));
        QCOMPARE(m_db->scalar(QStringLiteral("select count(*) from %1 where 章节 = '无章'").arg(m.entryTable)),
                 QVariant(1));
    }

    void missingTable()
    {
        // Only the poems entry table is dropped; the chapter table and the other modules stay.
        m_db->exec(QStringLiteral("drop table xsSound"));
        try {
            putStatement(*m_query, poemsModule().chapterEntries, QStringLiteral("ABC"));
            // Reached only if putStatement returned without throwing.
            QFAIL("the statement ran on a missing table");
        } catch (const lum::DatabaseError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("no such table"), Qt::CaseInsensitive), qPrintable(e.message()));
        }
        // A failed statement leaves the query closed.
        QVERIFY(!m_query->active());
    }
};

QTEST_GUILESS_MAIN(TestStatements)
#include "tst_statements.moc"
