/*
 * Times the data layer's common operations on a lesson database filled to full size: opening one
 * chapter's entries, locating a chapter name through all entries, and appending a row with a post
 * and a reopen. initTestCase fills each module's chapter and entry tables with generated rows and
 * then connects the query that every case drives. Each case runs its step through medianMs, checks
 * a row count so that a wrong result cannot pass as a fast one, and prints the median with report.
 */
#include "dataaccess.h"
#include "modules.h"
#include "testdatabase.h"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>

// The data layer on a full-sized lesson: 200 chapters and 5,000 entries in each module, each
// chapter's 25 entries numbered one after another.
class BenchData : public QObject, QueryFixture {
    Q_OBJECT

    static constexpr int rounds = 101;

    // Runs step rounds times, passing the round number, and returns the median wall time in
    // milliseconds. With rounds = 101, nth_element places the 51st smallest time at index 50
    // without sorting the rest.
    static double medianMs(const std::function<void(int)> &step)
    {
        std::vector<double> times;
        for (int i = 0; i < rounds; ++i) {
            QElapsedTimer t;
            t.start();
            step(i);
            // nsecsElapsed counts nanoseconds, so dividing by 1e6 gives milliseconds.
            times.push_back(t.nsecsElapsed() / 1e6);
        }
        std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
        return times[rounds / 2];
    }

    static void report(const char *what, double ms)
    {
        // The name is padded to 68 columns so the results line up; the 2 ms goal is only printed,
        // never checked.
        std::printf("MEDIAN %-68s %8.3f ms (goal < 2 ms)\n", what, ms);
        std::fflush(stdout);
    }

private slots:
    void initTestCase()
    {
        createDatabase();
        // Entry i goes to chapter (i - 1) / 25 + 1, so entries 1 to 25 are 第1章 and entries 4,976
        // to 5,000 are 第200章. Each module's inserts run in one transaction.
        for (const LessonModule *m : {&literacyModule(), &poemsModule(), &englishModule()}) {
            m_db->exec(QStringLiteral(
                           "begin;"
                           "with recursive n(i) as (select 1 union all select i + 1 from n where i < 200) "
                           "insert into %1 select i, '第' || i || '章' from n;"
                           "with recursive n(i) as (select 1 union all select i + 1 from n where i < 5000) "
                           "insert into %2 (%3, %4, %5, 章节, 声音) select i, 'e' || i, '内容 ' || i, "
                           "'第' || ((i - 1) / 25 + 1) || '章', '/voices/' || i || '.wav' from n;"
                           "commit;")
                           .arg(m->chapterTable, m->entryTable, m->numberColumn, m->nameColumn, m->contentColumn));
        }
        connectQuery(TestDatabase::connect());
    }

    void cleanupTestCase() { dropDatabase(); }

    void openChapterEntries()
    {
        const LessonModule &m = literacyModule();
        const double ms = medianMs([&](int i) {
            // i % 200 + 1 cycles through all 200 chapters, so successive rounds open different
            // chapters.
            putStatement(*m_query, m.chapterEntries, QStringLiteral("第%1章").arg(i % 200 + 1));
        });
        QCOMPARE(m_query->recordCount(), 25);
        report("open chapter-entries (25 of 5,000 rows)", ms);
    }

    void locate()
    {
        const LessonModule &m = literacyModule();
        putStatement(*m_query, m.allEntries);
        QCOMPARE(m_query->recordCount(), 5000);
        // The chapter list's delete test: a chapter name searched through all entries, ignoring
        // letter case. The last chapter's first entry is row 4,976.
        const double ms = medianMs([&](int) {
            // Each round starts from the first row, so every search covers the same ground.
            m_query->first();
            QVERIFY(m_query->locate(LessonModule::chapterNameColumn, QStringLiteral("第200章"), lum::loCaseInsensitive));
        });
        // recNo counts from zero, so row 4,976 is 4975.
        QCOMPARE(m_query->recNo(), 4975);
        report("locate the last chapter in all entries (found at row 4,976 of 5,000)", ms);
        const double missing = medianMs([&](int) {
            QVERIFY(!m_query->locate(LessonModule::chapterNameColumn, QStringLiteral("无此章"), lum::loCaseInsensitive));
        });
        report("locate a missing chapter in all entries (all 5,000 rows compared)", missing);
    }

    void appendPostReopen()
    {
        const LessonModule &m = literacyModule();
        putStatement(*m_query, m.chapterEntries, QStringLiteral("第7章"));
        const double ms = medianMs([&](int i) {
            // Each round appends a row numbered 10000 + i, so no number repeats across the 101
            // rounds, and the reopen reads chapter 7 again with every row added so far.
            m_query->append();
            m_query->setFieldText(m.numberColumn, QString::number(10000 + i));
            m_query->setFieldText(m.nameColumn, QStringLiteral("新"));
            m_query->setFieldText(LessonModule::chapterNameColumn, QStringLiteral("第7章"));
            m_query->setFieldText(m.contentColumn, QStringLiteral("xin1"));
            m_query->setFieldText(LessonModule::soundColumn, QString());
            m_query->post();
            m_query->close();
            m_query->open();
        });
        // Chapter 7's 25 generated entries plus one per round: 126.
        QCOMPARE(m_query->recordCount(), 25 + rounds);
        report("append + post + reopen chapter-entries", ms);
    }
};

QTEST_GUILESS_MAIN(BenchData)
#include "tst_databench.moc"
