/*
 * Tests the data layer (Connection, Query, Table, DataSource and DataSetModel) against an SQLite
 * file reached through an ODBC data source. The fixture gives m_db for direct SQL on the same
 * file, plus m_connection and m_query. Before every test, init builds the database, stores three
 * rows in ZJ and connects the query; cleanup drops the database afterwards. Each test drives
 * datasets through opening, navigation, append/edit/post/cancel/remove and transactions. It then
 * compares what the dataset shows with what m_db reads, which stays outside the connection's
 * uncommitted work. Database errors arrive as lum::DatabaseError, and failure turns them into
 * strings the tests can check.
 */
#include "dataaccess.h"
#include "datasetmodel.h"
#include "testdatabase.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <sql.h>
#include <sqlext.h>

namespace {
// The connection string as the application's data module builds it; no error message may ever
// repeat its password.
const QString connectionText = QStringLiteral(
    "Provider=MSDASQL.1;Password=secretpw;Persist Security Info=false;User ID=admin;Data Source=Lumoradsn");
}

// The data layer on a real SQLite file through the real unixODBC data source.
class TestDataAccess : public QObject, QueryFixture {
    Q_OBJECT

    void openChapters(const QString &sql = QStringLiteral("select * from ZJ order by 章号"))
    {
        // The query is closed before its statement is replaced and opened again afterwards, so
        // each call shows the result of the new text.
        m_query->close();
        m_query->setSql({sql});
        m_query->open();
    }

    // Reads the stored rows through m_db as "number:name" strings ordered by number, bypassing the
    // dataset and its connection.
    QStringList stored(const QString &sql = QStringLiteral("select group_concat(章号 || ':' || 章节, ',') "
                                                           "from (select * from ZJ order by 章号)"))
    {
        return m_db->scalar(sql).toString().split(u',');
    }

    // Returns the DatabaseError message when f throws one, or an empty string when f returns
    // normally; exceptions of other types pass through uncaught.
    template <typename F> QString failure(F &&f)
    {
        try {
            f();
        } catch (const lum::DatabaseError &e) {
            // The placeholder keeps an error with an empty message from looking like success to
            // callers that test isEmpty.
            return e.message().isEmpty() ? QStringLiteral("(empty message)") : e.message();
        }
        return {};
    }

private slots:
    void init()
    {
        createDatabase();
        // Row 1 has a Latin name so that letter case can be tested by locate; rows 2 and 3 have
        // Chinese names.
        m_db->exec(QStringLiteral("insert into ZJ values (1, 'ABC'), (2, '第二章'), (3, '第三章');"));
        connectQuery(TestDatabase::connect(connectionText));
    }

    void cleanup() { dropDatabase(); }

    void connectionString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("opens");
        QTest::newRow("as the data module gives it") << connectionText << true;
        QTest::newRow("provider without version") << "Provider=MSDASQL;Data Source=Lumoradsn" << true;
        // Keys match regardless of blanks and letter case. Values may be single- or double-quoted,
        // and a doubled quote inside double quotes stands for one quote.
        QTest::newRow("blanks, letter case, quotes")
            << " provider = msdasql.1 ; DATA SOURCE = 'Lumoradsn' ; password=\"a\"\"=b\"" << true;
        // Only the provider named in connectionText, with or without its version suffix, is
        // accepted, even when the data source exists.
        QTest::newRow("another provider") << "Provider=Microsoft.Jet.OLEDB.4.0;Password=secretpw;Data Source=Lumoradsn"
                                          << false;
        QTest::newRow("unknown data source") << "Provider=MSDASQL.1;Password=secretpw;Data Source=nosuchdsn" << false;
        QTest::newRow("no data source") << "Provider=MSDASQL.1;Password=secretpw" << false;
        // Persist Security Info takes only a boolean word; any other value refuses the open.
        QTest::newRow("bad persist value") << "Provider=MSDASQL.1;Password=secretpw;Persist Security Info=maybe;"
                                              "Data Source=Lumoradsn"
                                           << false;
    }

    void connectionString()
    {
        QFETCH(QString, text);
        QFETCH(bool, opens);
        lum::Connection c;
        c.setConnectionString(text);
        // Opening either succeeds with no error or throws. The connected state must agree with
        // which of the two happened, and the message must never contain the password.
        const QString error = failure([&] { c.open(); });
        QCOMPARE(error.isEmpty(), opens);
        QCOMPARE(c.connected(), opens);
        QVERIFY2(!error.contains(QStringLiteral("secretpw")), qPrintable(error));
    }

    // A ";" in a value would reach the driver as attributes of its own: here, another database.
    void valuesCannotAddAttributes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("password") << "Password";
        QTest::newRow("user") << "User ID";
    }

    void valuesCannotAddAttributes()
    {
        QFETCH(QString, key);
        QTemporaryDir dir;
        // A copy of the test database in a temporary directory: the file that a smuggled Database
        // attribute would point the driver at.
        const QString other = dir.filePath(QStringLiteral("other.mdb"));
        QVERIFY(QFile::copy(m_db->path(), other));
        lum::Connection c;
        // The double quotes make ";Database=..." part of the password or user ID value itself.
        c.setConnectionString(QStringLiteral("Provider=MSDASQL.1;%1=\"secretpw;Database=%2\";Data Source=Lumoradsn")
                                  .arg(key, other));
        // The open is required to fail and leave the connection closed, without the password in
        // the message.
        const QString error = failure([&] { c.open(); });
        QVERIFY(!c.connected());
        QVERIFY(!error.isEmpty());
        QVERIFY2(!error.contains(QStringLiteral("secretpw")), qPrintable(error));
    }

    void datasetOpensClosedConnection()
    {
        // Opening a dataset on a closed connection opens the connection first and registers the
        // dataset with it, as the count and dataSet(0) show.
        m_connection->close();
        QVERIFY(!m_connection->connected());
        openChapters();
        QVERIFY(m_connection->connected());
        QCOMPARE(m_connection->dataSetCount(), 1);
        QCOMPARE(m_connection->dataSet(0), m_query.get());
        // Closing the connection also closes every dataset registered with it.
        m_connection->close();
        QVERIFY(!m_query->active());
    }

    void walkAndFields()
    {
        openChapters();
        QCOMPARE(m_query->fieldNames(), (QStringList{"章号", "章节"})); // no garbage after the names
        QCOMPARE(m_query->recordCount(), 3);
        // On a non-empty result the first row is current right after open.
        QVERIFY(m_query->bof() && !m_query->eof());
        QStringList seen;
        // The loop ends when next runs past the last row; eof turns true while the last row stays
        // current.
        for (m_query->first(); !m_query->eof(); m_query->next())
            seen << m_query->fieldText(QStringLiteral("章号")) + m_query->fieldText(QStringLiteral("章节"));
        QCOMPARE(seen, (QStringList{"1ABC", "2第二章", "3第三章"}));
        QCOMPARE(m_query->recNo(), 2); // next at the last row leaves it current
        m_query->prior();
        QCOMPARE(m_query->fieldValue(QStringLiteral("章号")).toInt(), 2);
        // An unknown field name throws, and the message names that field.
        QVERIFY(failure([&] { m_query->fieldText(QStringLiteral("nosuch")); }).contains(QStringLiteral("nosuch")));

        openChapters(QStringLiteral("select * from ZJ where 章号 > 10"));
        // On an empty result bof, eof and isEmpty all hold, and reading a field gives a null
        // QString instead of throwing.
        QVERIFY(m_query->isEmpty() && m_query->eof() && m_query->bof());
        QCOMPARE(m_query->fieldText(QStringLiteral("章节")), QString());
    }

    void parameters()
    {
        m_query->addSqlLine(QStringLiteral("select * from ZJ where 章节 = :zzj or 章节 = :other"));
        // Names come in order of first appearance, without their colons.
        QCOMPARE(m_query->parameterNames(), (QStringList{"zzj", "other"}));
        m_query->setParameter(QStringLiteral("zzj"), QStringLiteral("第二章"));
        // A name that stays keeps its value when the text changes; one that goes is dropped.
        m_query->setSql({QStringLiteral("select * from ZJ where 章节 = :zzj and ':no' <> ''")});
        m_query->addSqlLine(QStringLiteral(" order by 章号"));
        QCOMPARE(m_query->parameterNames(), QStringList{"zzj"});
        QCOMPARE(m_query->parameter(QStringLiteral("zzj")).toString(), QStringLiteral("第二章"));
        // A parameter dropped by the new text can no longer be set.
        QVERIFY(!failure([&] { m_query->setParameter(QStringLiteral("other"), 1); }).isEmpty());
        m_query->open();
        QCOMPARE(m_query->recordCount(), 1);
        QCOMPARE(m_query->fieldText(QStringLiteral("章号")), QStringLiteral("2"));
        // clearSql removes the text and its parameters and closes the query.
        m_query->clearSql();
        QVERIFY(m_query->parameterNames().isEmpty() && !m_query->active());
    }

    // An empty label's or combo's text is a null QString: it is written and passed as "", never NULL.
    void nullTextIsEmptyText()
    {
        // Row 1 stores '' in 章节 and NULL in 声音.
        m_db->exec(QStringLiteral("insert into szSound values (1, '一', 'yi', '', NULL)"));
        m_query->setSql({QStringLiteral("select * from szSound where 章节=:zzj")});
        // The null QString is bound as '', so it matches row 1's empty 章节.
        m_query->setParameter(QStringLiteral("zzj"), QString());
        m_query->open();
        QCOMPARE(m_query->recordCount(), 1);

        m_query->edit();
        m_query->setFieldText(QStringLiteral("声音"), QString());
        m_query->post();
        m_query->append();
        m_query->setFieldText(QStringLiteral("字号"), QStringLiteral("2"));
        m_query->setFieldText(QStringLiteral("字名"), QStringLiteral("二"));
        m_query->setFieldText(QStringLiteral("拼音词组"), QString());
        m_query->setFieldText(QStringLiteral("章节"), QString());
        m_query->setFieldText(QStringLiteral("声音"), QString());
        m_query->post();
        // typeof gives "text" for each of the three columns set from a null QString; a NULL write
        // would show as "null".
        QCOMPARE(m_db->scalar(QStringLiteral("select group_concat(typeof(拼音词组) || typeof(章节) || typeof(声音)) "
                                             "from szSound where 字号 = 2")).toString(),
                 QStringLiteral("texttexttext"));
        // Two rows: the edited row 1, whose NULL became '', and the appended row 2.
        QCOMPARE(m_db->scalar(QStringLiteral("select count(*) from szSound where 声音 = ''")).toInt(), 2);
    }

    void locate()
    {
        // Row 4, 'abcd', starts with abc but is not equal to it, which separates whole-value
        // matching from prefix matching.
        m_db->exec(QStringLiteral("insert into ZJ values (4, 'abcd')"));
        openChapters();
        m_query->last();
        // Started from the last row, the search still lands on row 0, so it is not limited to rows
        // after the current one.
        QVERIFY(m_query->locate(QStringLiteral("章节"), QStringLiteral("abc"), lum::loCaseInsensitive));
        QCOMPARE(m_query->recNo(), 0);
        m_query->last();
        QVERIFY(!m_query->locate(QStringLiteral("章节"), QStringLiteral("abc"))); // case counts without the option
        // 'AB' is only a prefix of 'ABC'; the whole value must match.
        QVERIFY(!m_query->locate(QStringLiteral("章节"), QStringLiteral("AB"), lum::loCaseInsensitive)); // whole value
        QCOMPARE(m_query->recNo(), 3); // a failed locate keeps the current row
        // A number column is matched by its text.
        QVERIFY(m_query->locate(QStringLiteral("章号"), QStringLiteral("3"), lum::loCaseInsensitive));
        QCOMPARE(m_query->fieldText(QStringLiteral("章节")), QStringLiteral("第三章"));
    }

    void appendStaysUntilReopen()
    {
        // The filter leaves two rows, numbers 2 and 3.
        openChapters(QStringLiteral("select * from zj where 章号 >= 2 order by 章号"));
        m_query->append();
        QCOMPARE(m_query->state(), lum::DataSetState::Insert);
        // The leading blank and zeros are accepted, and the value reads back as 7.
        m_query->setFieldText(QStringLiteral("章号"), QStringLiteral(" 0007"));
        // The quote must reach the table as data, as stored() shows afterwards.
        m_query->setFieldText(QStringLiteral("章节"), QStringLiteral("新'章"));
        m_query->post();
        QCOMPARE(m_query->state(), lum::DataSetState::Browse);
        QCOMPARE(m_query->recordCount(), 3);
        // The posted row stays at the end of the dataset, at position 2 of 3, rather than being
        // sorted into place.
        QCOMPARE(m_query->recNo(), 2);
        QCOMPARE(m_query->fieldValue(QStringLiteral("章号")).toInt(), 7);
        QCOMPARE(stored(), (QStringList{"1:ABC", "2:第二章", "3:第三章", "7:新'章"}));

        // A row posted outside the statement's filter is still there until the next open.
        m_query->append();
        // Once stored, this row falls outside 章号 >= 2, yet the dataset keeps it: 4 rows now and 3
        // after the reopen.
        m_query->setFieldText(QStringLiteral("章号"), QStringLiteral("$0"));
        m_query->setFieldText(QStringLiteral("章节"), QStringLiteral("零"));
        m_query->post();
        QCOMPARE(m_query->recordCount(), 4);
        m_query->close();
        m_query->open();
        QCOMPARE(m_query->recordCount(), 3);
    }

    void refusedPost()
    {
        openChapters();
        m_query->append();
        // Number 2 already exists, so the database refuses the insert; the dataset stays in Insert
        // so the row can be corrected or cancelled.
        m_query->setFieldText(QStringLiteral("章号"), QStringLiteral("2"));
        m_query->setFieldText(QStringLiteral("章节"), QStringLiteral("重号"));
        QVERIFY(!failure([&] { m_query->post(); }).isEmpty());
        QCOMPARE(m_query->state(), lum::DataSetState::Insert);
        // Cancel drops the pending row, leaving the original three.
        m_query->cancel();
        QCOMPARE(m_query->state(), lum::DataSetState::Browse);
        QCOMPARE(m_query->recordCount(), 3);

        m_query->locate(QStringLiteral("章号"), QStringLiteral("3"));
        m_query->edit();
        // Moving row 3 onto the existing key 1 is refused; the state stays Edit, and cancel brings
        // back the value that was read.
        m_query->setFieldText(QStringLiteral("章号"), QStringLiteral("1"));
        QVERIFY(!failure([&] { m_query->post(); }).isEmpty());
        QCOMPARE(m_query->state(), lum::DataSetState::Edit);
        m_query->cancel();
        QCOMPARE(m_query->fieldText(QStringLiteral("章号")), QStringLiteral("3"));
        QCOMPARE(stored(), (QStringList{"1:ABC", "2:第二章", "3:第三章"}));
    }

    void numberText_data()
    {
        // None of these is a whole number the 章号 column accepts: letters, a fraction, a trailing
        // blank, nothing, and a value too large for the integer field.
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "abc";
        QTest::newRow("decimal") << "1.5";
        QTest::newRow("trailing blank") << "12 ";
        QTest::newRow("empty") << "";
        QTest::newRow("too large") << "99999999999";
    }

    void numberText()
    {
        QFETCH(QString, text);
        openChapters();
        m_query->append();
        m_query->setFieldText(QStringLiteral("章号"), text);
        m_query->setFieldText(QStringLiteral("章节"), QStringLiteral("新章"));
        // When appending, the refusal names the field.
        QVERIFY(failure([&] { m_query->post(); }).contains(QStringLiteral("章号")));
        m_query->cancel();
        m_query->edit();
        m_query->setFieldText(QStringLiteral("章节"), QStringLiteral("改名"));
        m_query->setFieldText(QStringLiteral("章号"), text);
        // The same text must also be refused when editing; the message is only required to be
        // non-empty here.
        QVERIFY(!failure([&] { m_query->post(); }).isEmpty());
        m_query->cancel();
        QCOMPARE(stored(), (QStringList{"1:ABC", "2:第二章", "3:第三章"}));
    }

    void editChangesKey()
    {
        openChapters();
        m_query->next();
        m_query->edit();
        // Changing the key on edit requires the update to find the row by the key it was read
        // with, not by the new one.
        m_query->setFieldText(QStringLiteral("章号"), QStringLiteral("20"));
        m_query->setFieldText(QStringLiteral("章节"), QStringLiteral("第二章")); // unchanged
        m_query->post();
        QCOMPARE(m_query->fieldText(QStringLiteral("章号")), QStringLiteral("20"));
        // Ordered by number, the renumbered row now comes last, and row 2 is gone.
        QCOMPARE(stored(), (QStringList{"1:ABC", "3:第三章", "20:第二章"}));
    }

    void rowChangedBehindItsBack_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("after");
        QTest::newRow("name changed") << "update ZJ set 章节 = '别人改的' where 章号 = 2" << "1:ABC,2:别人改的,3:第三章";
        QTest::newRow("row removed") << "delete from ZJ where 章号 = 2" << "1:ABC,3:第三章";
    }

    void rowChangedBehindItsBack()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, after);
        openChapters();
        m_query->next();
        // Another writer changes or deletes row 2 after the dataset read it.
        m_db->exec(meanwhile);
        m_query->edit();
        m_query->setFieldText(QStringLiteral("章节"), QStringLiteral("我的"));
        // The post must fail because the stored row no longer matches what the dataset read.
        QVERIFY(!failure([&] { m_query->post(); }).isEmpty());
        m_query->cancel();
        QCOMPARE(stored(), after.split(u','));
        // Nothing assigned differs, yet a removed row is still noticed.
        m_query->edit();
        m_query->setFieldText(QStringLiteral("章节"), QStringLiteral("第二章"));
        const QString unchanged = failure([&] { m_query->post(); });
        // For the changed row, a post that assigns nothing new succeeds and leaves the other
        // writer's name in place. For the removed row, the same post fails.
        QCOMPARE(unchanged.isEmpty(), meanwhile.startsWith(QStringLiteral("update")));
        m_query->cancel();
        QCOMPARE(stored(), after.split(u','));
    }

    void remove()
    {
        openChapters();
        m_query->next();
        // After remove, the following row (number 3) becomes current.
        m_query->remove();
        QCOMPARE(m_query->recordCount(), 2);
        QCOMPARE(m_query->fieldText(QStringLiteral("章号")), QStringLiteral("3"));
        QCOMPARE(stored(), (QStringList{"1:ABC", "3:第三章"}));
        m_db->exec(QStringLiteral("delete from ZJ where 章号 = 3"));
        // Removing a row that another writer already deleted fails, and the stored rows stay as
        // they were.
        QVERIFY(!failure([&] { m_query->remove(); }).isEmpty());
        QCOMPARE(stored(), QStringList{"1:ABC"});
        // A row that another copy changed since it was read is not removed.
        m_query->first();
        m_db->exec(QStringLiteral("update ZJ set 章节 = '别人改的' where 章号 = 1"));
        // Row 1 was changed after it was read, so the remove is refused and the other writer's
        // value stays.
        QVERIFY(!failure([&] { m_query->remove(); }).isEmpty());
        QCOMPARE(stored(), QStringList{"1:别人改的"});
    }

    // A long text is written and read whole whatever width its column declares: TEXT, as the
    // shipped schema and older libraries have it, a width shorter than the text, or none. Empty
    // and null stay apart.
    void longTexts_data()
    {
        QTest::addColumn<QString>("declared");
        QTest::addColumn<int>("length");
        QTest::newRow("TEXT, a long poem") << "TEXT" << 3000;
        QTest::newRow("TEXT, beyond the width the driver reports") << "TEXT" << 70000;
        QTest::newRow("VARCHAR(255), a long poem") << "VARCHAR(255)" << 3000;
        QTest::newRow("no declared type, a long poem") << "" << 3000;
    }
    void longTexts()
    {
        QFETCH(QString, declared);
        QFETCH(int, length);
        // The table is rebuilt with the declared type on the 诗 column; an empty declaration leaves
        // that column without a type.
        m_db->exec(QStringLiteral("drop table xsSound; create table xsSound (诗号 INTEGER PRIMARY KEY, "
                                  "诗名 TEXT NOT NULL, 诗 %1, 章节 TEXT NOT NULL, 声音 TEXT);").arg(declared));
        // Chinese lines, and a character beyond 16 bits.
        QString poem;
        // The block is repeated until the text reaches at least length characters. It mixes \n and
        // \r\n line ends with a surrogate-pair character, all of which must come back unchanged.
        while (poem.size() < length)
            poem += QStringLiteral("床前明月光，\n疑是地上霜。\r\n举头望明月，低头思故乡。𠀀\n");
        m_query->setSql({QStringLiteral("select * from xsSound order by 诗号")});
        m_query->open();
        m_query->append();
        m_query->setFieldText(QStringLiteral("诗号"), QStringLiteral("1"));
        m_query->setFieldText(QStringLiteral("诗名"), QStringLiteral("静夜思"));
        m_query->setFieldText(QStringLiteral("诗"), poem);
        m_query->setFieldText(QStringLiteral("章节"), QStringLiteral("古诗"));
        m_query->post();
        QCOMPARE(m_db->scalar(QStringLiteral("select 诗 from xsSound")).toString(), poem);

        // Row 2 stores '' and row 3 NULL, in both 诗 and 声音.
        m_db->exec(QStringLiteral("insert into xsSound values (2, '空', '', '古诗', ''), (3, '无', NULL, '古诗', NULL)"));
        m_query->close();
        m_query->open();
        QCOMPARE(m_query->recordCount(), 3);
        QCOMPARE(m_query->fieldText(QStringLiteral("诗")), poem);
        m_query->next();
        // An empty stored text reads as a non-null value whose text is empty.
        QVERIFY(!m_query->fieldValue(QStringLiteral("诗")).isNull());
        QCOMPARE(m_query->fieldText(QStringLiteral("诗")), QString());
        m_query->next();
        // A stored NULL reads as a null QVariant, while the integer key keeps its int type.
        QVERIFY(m_query->fieldValue(QStringLiteral("诗")).isNull());
        QVERIFY(m_query->fieldValue(QStringLiteral("声音")).isNull());
        QCOMPARE(m_query->fieldValue(QStringLiteral("诗号")), QVariant(3));
        // The null row is still found to change it.
        m_query->edit();
        m_query->setFieldText(QStringLiteral("诗名"), QStringLiteral("有"));
        m_query->post();
        // In SQL, NULL = NULL is not true, so matching the row by equality on every value read
        // would miss it. The scalar confirms the new name reached the row whose 诗 is NULL.
        QCOMPARE(m_db->scalar(QStringLiteral("select 诗名 from xsSound where 诗 is null")).toString(), QStringLiteral("有"));
    }

    // Every kind of column reads as the value, and of the type, that Qt's own reading gives.
    void valuesAsQtReadsThem()
    {
        // One column per declared kind; row 2 is NULL in every column but the key.
        m_db->exec(QStringLiteral(
            "create table kinds (n INTEGER PRIMARY KEY, big BIGINT, r REAL, b BLOB, d DATE, t TIME, "
            "ts TIMESTAMP, v VARCHAR(10), x TEXT);"
            "insert into kinds values (1, 9000000000, 2.5, x'00ff10', '2024-06-05', '10:01:02', "
            "'2024-06-05 10:01:02', '短', '长的文字'), (2, null, null, null, null, null, null, null, null);"));
        m_query->setSql({QStringLiteral("select * from kinds order by n")});
        m_query->open();
        // A plain QSqlQuery on the same QSqlDatabase gives the reference values.
        QSqlQuery qt(m_connection->database());
        QVERIFY(qt.exec(QStringLiteral("select * from kinds order by n")));
        // Both statements order by n, so row numbers of the Qt result line up with setRecNo
        // positions.
        for (int row = 0; qt.next(); ++row) {
            m_query->setRecNo(row);
            for (int c = 0; c < qt.record().count(); ++c) {
                const QVariant mine = m_query->fieldValue(qt.record().fieldName(c));
                const QVariant theirs = qt.value(c);
                // Type, nullness and value must all agree. The failure message gives the 1-based
                // row, the column, and both readings.
                QVERIFY2(mine.metaType() == theirs.metaType() && mine.isNull() == theirs.isNull() && mine == theirs,
                         qPrintable(QStringLiteral("row %1, %2: %3 %4, Qt gives %5 %6")
                                        .arg(row + 1).arg(qt.record().fieldName(c), mine.typeName(), mine.toString(),
                                             theirs.typeName(), theirs.toString())));
            }
        }
        QCOMPARE(m_query->recordCount(), 2);
    }

    void missingTable()
    {
        m_query->setSql({QStringLiteral("select * from nosuch")});
        // An unknown table fails on open, with its name in the message, and leaves the query
        // inactive.
        QVERIFY(failure([&] { m_query->open(); }).contains(QStringLiteral("nosuch")));
        QVERIFY(!m_query->active());
        m_query->setSql({QStringLiteral("select nosuchcolumn from ZJ")});
        // An unknown column also fails on open; only a non-empty message is required.
        QVERIFY(!failure([&] { m_query->open(); }).isEmpty());
        QVERIFY(!m_query->active());
    }

    void table()
    {
        // A Table opens a whole table by name on the given connection.
        lum::Table t;
        t.setConnection(m_connection.get());
        t.setTableName(QStringLiteral("SYS"));
        t.open();
        QCOMPARE(t.fieldNames(), (QStringList{"项目", "内容"}));
        // The first row's 内容 reads as the text 6.0.
        QCOMPARE(t.fieldText(QStringLiteral("内容")), QStringLiteral("6.0"));
    }

    // The posts between BeginTrans and CommitTrans reach the file as one commit.
    void transactionIsOneCommit()
    {
        openChapters();
        m_connection->beginTrans();
        // inTransaction turns true once beginTrans returns.
        QVERIFY(m_connection->inTransaction());
        m_query->append();
        m_query->setFieldText(QStringLiteral("章号"), QStringLiteral("7"));
        m_query->setFieldText(QStringLiteral("章节"), QStringLiteral("新章"));
        m_query->post();
        m_query->first();
        m_query->edit();
        m_query->setFieldText(QStringLiteral("章节"), QStringLiteral("改名"));
        m_query->post();
        QCOMPARE(stored(), (QStringList{"1:ABC", "2:第二章", "3:第三章"})); // another reader sees nothing yet
        m_query->close();
        m_query->open(); // this connection sees its own writes
        QCOMPARE(m_query->recordCount(), 4);
        m_connection->commitTrans();
        QVERIFY(!m_connection->inTransaction());
        // The commit delivers both posts to the file together.
        QCOMPARE(stored(), (QStringList{"1:改名", "2:第二章", "3:第三章", "7:新章"}));
        // Afterwards every post is its own commit again.
        m_query->last();
        m_query->remove();
        // The remove is visible to m_db at once, with no transaction around it.
        QCOMPARE(stored(), (QStringList{"1:改名", "2:第二章", "3:第三章"}));
    }

    // A roll back undoes every post since BeginTrans and reopens every open dataset of the
    // connection from the file; a closed one stays closed. A refused statement may have undone
    // itself (ABORT) or, as a full disk does, the whole transaction (ROLLBACK) already.
    void rollbackReopensDataSets_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("after posts") << "";
        QTest::newRow("after a refused post") << "abort";
        QTest::newRow("after the database rolled back itself") << "rollback";
    }

    void rollbackReopensDataSets()
    {
        QFETCH(QString, refusal);
        // Row 1 of szSound gives the second dataset a row to edit.
        m_db->exec(QStringLiteral("insert into szSound values (1, '一', 'yi', 'ABC', '')"));
        // For the refusing rows, the trigger raises ABORT or ROLLBACK on any update to row 3; an
        // empty refusal creates no trigger.
        if (!refusal.isEmpty())
            m_db->exec(QStringLiteral("create trigger refuse before update on ZJ when old.章号 = 3 "
                                      "begin select raise(%1, 'refused'); end;").arg(refusal));
        // entries stays open through the transaction. closed is never opened; its statement would
        // fail if it were.
        lum::Query entries, closed;
        entries.setConnection(m_connection.get());
        closed.setConnection(m_connection.get());
        entries.setSql({QStringLiteral("select * from szSound")});
        entries.open();
        closed.setSql({QStringLiteral("select * from nosuch")});
        openChapters();

        m_connection->beginTrans();
        m_query->append();
        m_query->setFieldText(QStringLiteral("章号"), QStringLiteral("7"));
        m_query->setFieldText(QStringLiteral("章节"), QStringLiteral("新章"));
        m_query->post();
        entries.edit();
        entries.setFieldText(QStringLiteral("章节"), QStringLiteral("新章"));
        entries.post();
        // Position 2 is row 3, the row the trigger refuses.
        m_query->setRecNo(2);
        m_query->edit();
        m_query->setFieldText(QStringLiteral("章节"), QStringLiteral("改名"));
        QCOMPARE(failure([&] { m_query->post(); }).contains(QStringLiteral("refused")), !refusal.isEmpty());
        // The spy is created after the posts, so it counts only reloads caused by the rollback.
        QSignalSpy reloaded(m_query.get(), &lum::DataSet::dataChanged);
        m_connection->rollbackTrans();
        QVERIFY(!m_connection->inTransaction());
        QVERIFY(reloaded.count() >= 1);
        QCOMPARE(stored(), (QStringList{"1:ABC", "2:第二章", "3:第三章"}));
        QCOMPARE(m_query->state(), lum::DataSetState::Browse);
        QCOMPARE(m_query->recordCount(), 3);
        // Each reopened dataset starts again at its first row.
        QCOMPARE(m_query->recNo(), 0);
        QCOMPARE(m_query->fieldText(QStringLiteral("章节")), QStringLiteral("ABC"));
        QCOMPARE(entries.fieldText(QStringLiteral("章节")), QStringLiteral("ABC"));
        QVERIFY(!closed.active());

        // The connection is itself again: each post is its own commit, a new transaction rolls
        // back, and the connection closes cleanly.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("disconnect|transaction")));
        const auto appendChapter = [&](const QString &number) {
            m_query->append();
            m_query->setFieldText(QStringLiteral("章号"), number);
            m_query->setFieldText(QStringLiteral("章节"), QStringLiteral("章") + number);
            m_query->post();
        };
        appendChapter(QStringLiteral("8"));
        m_connection->beginTrans();
        appendChapter(QStringLiteral("9"));
        m_connection->rollbackTrans();
        // Row 8 was its own commit and survives; row 9 went with the rolled-back transaction.
        QCOMPARE(stored(), (QStringList{"1:ABC", "2:第二章", "3:第三章", "8:章8"}));
        m_connection->close();
    }

    // A statement that the database refuses inside a transaction undoes only itself.
    void refusedPostInsideTransaction()
    {
        openChapters();
        m_connection->beginTrans();
        // "2" duplicates an existing number, so its post fails and is cancelled. The posts of 7
        // before it and 8 after it must both survive the commit.
        const QStringList numbers = {"7", "2", "8"};
        for (const QString &number : numbers) {
            m_query->append();
            m_query->setFieldText(QStringLiteral("章号"), number);
            m_query->setFieldText(QStringLiteral("章节"), QStringLiteral("章") + number);
            if (!failure([&] { m_query->post(); }).isEmpty())
                m_query->cancel();
        }
        m_connection->commitTrans();
        QCOMPARE(stored(), (QStringList{"1:ABC", "2:第二章", "3:第三章", "7:章7", "8:章8"}));
    }

    void transactionMisuse()
    {
        // Commit or rollback without an open transaction throws, as does a nested beginTrans; the
        // failed nested call leaves the first transaction open.
        QVERIFY(!failure([&] { m_connection->commitTrans(); }).isEmpty());
        QVERIFY(!failure([&] { m_connection->rollbackTrans(); }).isEmpty());
        m_connection->beginTrans();
        QVERIFY(!failure([&] { m_connection->beginTrans(); }).isEmpty());
        QVERIFY(m_connection->inTransaction());
        // Closing the connection drops what the transaction wrote.
        openChapters();
        m_query->remove();
        // Closing ends the transaction without a commit, so the remove never reaches the file.
        m_connection->close();
        QVERIFY(!m_connection->inTransaction());
        QCOMPARE(stored(), (QStringList{"1:ABC", "2:第二章", "3:第三章"}));
        // A transaction cannot begin on the closed connection.
        QVERIFY(!failure([&] { m_connection->beginTrans(); }).isEmpty());
    }

    void gridFollowsDataSet()
    {
        lum::DataSource source;
        source.setDataSet(m_query.get());
        // The model reads the dataset through the DataSource.
        lum::DataSetModel model(&source);
        QTableView view;
        // bindView ties the view's current row to the dataset's current row in both directions.
        model.bindView(&view);
        openChapters();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("章节"));
        QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("第二章"));
        // After open, the view's current row follows the dataset to row 0.
        QCOMPARE(view.currentIndex().row(), 0);

        m_query->last();
        QCOMPARE(view.currentIndex().row(), 2);
        view.setCurrentIndex(model.index(1, 0)); // the user picks a row
        // Picking a row in the view moves the dataset to it.
        QCOMPARE(m_query->recNo(), 1);
        QCOMPARE(m_query->fieldText(QStringLiteral("章节")), QStringLiteral("第二章"));

        m_query->edit();
        m_query->setFieldText(QStringLiteral("章节"), QStringLiteral("改过"));
        m_query->post();
        QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("改过"));
        // A post refreshes the cell and keeps the same row current.
        QCOMPARE(view.currentIndex().row(), 1);

        m_query->append();
        m_query->setFieldText(QStringLiteral("章号"), QStringLiteral("9"));
        m_query->setFieldText(QStringLiteral("章节"), QStringLiteral("九"));
        m_query->post();
        QCOMPARE(model.rowCount(), 4);
        // The appended row becomes current in the view as well.
        QCOMPARE(view.currentIndex().row(), 3);

        // setColumns limits the model to the named fields, in the given order.
        model.setColumns({QStringLiteral("章节")});
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(model.index(3, 0).data().toString(), QStringLiteral("九"));
        m_query->close();
        // Closing the dataset leaves the model with no rows.
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_MAIN(TestDataAccess)
#include "tst_dataaccess.moc"
