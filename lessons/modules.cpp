#include "modules.h"
#include "dataaccess.h"

namespace {

// The statement texts are kept exactly as the windows have always sent them, blanks included.
LessonModule makeModule(const QString &chapterTable, const QString &chapterTableLower,
                        const QString &entryTable, const QString &entryTableLower,
                        const QString &renameTable, const QString &number, const QString &name,
                        const QString &content)
{
    LessonModule m;
    m.chapterTable = chapterTable;
    m.entryTable = entryTable;
    m.numberColumn = number;
    m.nameColumn = name;
    m.contentColumn = content;
    m.chaptersByNumber = {QStringLiteral("select * from ") + chapterTable + QStringLiteral(" order by 章号 "), {}, {}};
    m.chapterList = {QStringLiteral("select * from ") + chapterTableLower + QStringLiteral("  order by 章号  "), {}, {}};
    m.allEntries = {QStringLiteral("select * from ") + entryTableLower + QStringLiteral(" order by ") + number +
                        QStringLiteral("   "),
                    {}, {}};
    m.chapterEntries = {QStringLiteral("select * from ") + entryTable + QStringLiteral(" where 章节=:zzj  "),
                        QStringLiteral(" order by  ") + number + QStringLiteral(" "), QStringLiteral("zzj")};
    m.entryNameScan = {m.chapterEntries.firstLine, {}, QStringLiteral("zzj")};
    m.chapterNameScan = {QStringLiteral("select * from ") + chapterTableLower + QStringLiteral(" "), {}, {}};
    m.rename = {QStringLiteral("select * from ") + renameTable + QStringLiteral("  where  章节=:zjname   "), {},
                QStringLiteral("zjname")};
    return m;
}

} // namespace

const LessonModule &literacyModule()
{
    static const LessonModule m = makeModule(QStringLiteral("ZJ"), QStringLiteral("zj"), QStringLiteral("szSound"),
                                             QStringLiteral("szsound"), QStringLiteral("szSound"),
                                             QStringLiteral("字号"), QStringLiteral("字名"), QStringLiteral("拼音词组"));
    return m;
}

const LessonModule &poemsModule()
{
    static const LessonModule m = makeModule(QStringLiteral("xsZJ"), QStringLiteral("xszj"), QStringLiteral("xsSound"),
                                             QStringLiteral("xssound"), QStringLiteral("xssound"),
                                             QStringLiteral("诗号"), QStringLiteral("诗名"), QStringLiteral("诗"));
    return m;
}

const LessonModule &englishModule()
{
    static const LessonModule m = makeModule(QStringLiteral("xyyZJ"), QStringLiteral("xyyzj"),
                                             QStringLiteral("xyySound"), QStringLiteral("xyysound"),
                                             QStringLiteral("xyysound"), QStringLiteral("语号"),
                                             QStringLiteral("英语名"), QStringLiteral("汉语翻译"));
    return m;
}

void putStatement(lum::Query &q, const LessonStatement &s, const QVariant &parameterValue)
{
    q.close();
    q.clearSql();
    q.addSqlLine(s.firstLine);
    if (!s.parameter.isEmpty())
        q.setParameter(s.parameter, parameterValue.isNull() ? QVariant(QString()) : QVariant(parameterValue.toString()));
    if (!s.secondLine.isEmpty())
        q.addSqlLine(s.secondLine);
    q.open();
}
