#include "modules.h"
#include "dataaccess.h"
#include "dm.h"
#include "helptexts.h"
#include "shared.h"

#include <QComboBox>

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
    static const LessonModule m = [] {
        LessonModule m = makeModule(QStringLiteral("ZJ"), QStringLiteral("zj"), QStringLiteral("szSound"),
                                    QStringLiteral("szsound"), QStringLiteral("szSound"), QStringLiteral("字号"),
                                    QStringLiteral("字名"), QStringLiteral("拼音词组"));
        m.id = LessonModule::Literacy;
        m.screen.caption = QStringLiteral("识字教学");
        m.screen.title = QStringLiteral("幼儿识字");
        m.screen.entriesButton = QStringLiteral("编辑字");
        m.help = {QStringLiteral("使用方法"), QSize(479, 467), literacyHelpLines};
        m.chapters = {QStringLiteral("字章节编辑"), QStringLiteral("本章节有字库,不能删除！")};
        LessonModule::EntryEditor &e = m.entries;
        e.caption = QStringLiteral("字编辑");
        e.columns = {{QStringLiteral("字号"), 60},
                     {QStringLiteral("字名"), 60, GridColumn::RedBold},
                     {QStringLiteral("拼音词组"), 170},
                     {LessonModule::chapterNameColumn, 100, GridColumn::Black},
                     {LessonModule::soundColumn, 400}};
        e.limit = 25;
        e.limitMessage = QStringLiteral("一个章节最多为25个字,孩子们不能一下子学太多哦！");
        e.dialogSize = QSize(775, 283);
        e.numberLabel = QStringLiteral("字号");
        e.nameLabel = QStringLiteral("字(词)");
        e.textLabel = QStringLiteral("拼音词组");
        e.nameMaxBytes = 4;
        e.emptyFields = QStringLiteral("字号和字名都不能为空！");
        e.nameTooLong = QStringLiteral("字名长度超出范围！");
        e.duplicateName = QStringLiteral("字名不能相同！");
        e.saveError = QStringLiteral("储存出错,字号不能相同,请检查");
        e.voiceLibrary = QStringLiteral("字语音库");
        return m;
    }();
    return m;
}

// The poem and English modules share the reading screen and the memo of the entry dialog.
const LessonModule &poemsModule()
{
    static const LessonModule m = [] {
        LessonModule m = makeModule(QStringLiteral("xsZJ"), QStringLiteral("xszj"), QStringLiteral("xsSound"),
                                    QStringLiteral("xssound"), QStringLiteral("xssound"), QStringLiteral("诗号"),
                                    QStringLiteral("诗名"), QStringLiteral("诗"));
        m.id = LessonModule::Poems;
        m.screen = {QStringLiteral("幼儿学诗"), QStringLiteral("幼儿学诗"), QStringLiteral("编辑诗"),
                    QStringLiteral("下一首"), QStringLiteral("上一首"), QStringLiteral("双击诗名可自动朗读诗哦"),
                    248, 578, QStringLiteral("请先选择左边的诗名哦！")};
        m.help = {QStringLiteral("使用说明"), QSize(527, 501), poemsHelpLines};
        m.chapters = {QStringLiteral("诗章节编辑"), QStringLiteral("本章节有诗库,不能删除！")};
        LessonModule::EntryEditor &e = m.entries;
        e.caption = QStringLiteral("诗编辑");
        e.columns = {{QStringLiteral("诗号"), 60},
                     {QStringLiteral("诗名"), 60, GridColumn::RedBold},
                     {LessonModule::chapterNameColumn, 100, GridColumn::Black},
                     {LessonModule::soundColumn, 400}};
        e.limit = 20;
        e.limitMessage = QStringLiteral("一个章节最多为20首诗,孩子们不能一下子学太多哦！");
        e.dialogSize = QSize(770, 501);
        e.numberLabel = QStringLiteral("诗号");
        e.nameLabel = QStringLiteral("诗名");
        e.textLabel = QStringLiteral("诗内容");
        e.multiLineText = true;
        e.textScrollBar = true;
        e.textRequired = true;
        e.emptyFields = QStringLiteral("诗号和诗名都不能为空！");
        e.duplicateName = QStringLiteral("诗名不能相同！");
        e.emptyText = QStringLiteral("诗内容不能为空！");
        e.saveError = QStringLiteral("储存出错,诗号不能相同,请检查");
        e.voiceLibrary = QStringLiteral("诗语音库");
        return m;
    }();
    return m;
}

const LessonModule &englishModule()
{
    static const LessonModule m = [] {
        LessonModule m = makeModule(QStringLiteral("xyyZJ"), QStringLiteral("xyyzj"), QStringLiteral("xyySound"),
                                    QStringLiteral("xyysound"), QStringLiteral("xyysound"), QStringLiteral("语号"),
                                    QStringLiteral("英语名"), QStringLiteral("汉语翻译"));
        m.id = LessonModule::English;
        m.screen = {QStringLiteral("发音学英语"), QStringLiteral("幼儿学英语"), QStringLiteral("编辑英语"),
                    QStringLiteral("下一句"), QStringLiteral("上一句"), QStringLiteral("双击英语名可自动发音哦"),
                    336, 553, QStringLiteral("请先选择左边的英语名哦！")};
        m.help = {QStringLiteral("使用说明"), QSize(520, 495), englishHelpLines};
        m.chapters = {QStringLiteral("英语章节编辑"), QStringLiteral("本章节有英语库,不能删除！")};
        LessonModule::EntryEditor &e = m.entries;
        e.caption = QStringLiteral("英语编辑");
        e.columns = {{QStringLiteral("语号"), 60},
                     {QStringLiteral("英语名"), 230, GridColumn::RedBold},
                     {LessonModule::chapterNameColumn, 100, GridColumn::Black},
                     {LessonModule::soundColumn, 400}};
        e.limit = 20;
        e.limitMessage = QStringLiteral("一个章节最多为20句英语,孩子们不能一下子学太多哦！");
        e.dialogSize = QSize(754, 499);
        e.numberLabel = QStringLiteral("语号");
        e.nameLabel = QStringLiteral("英语名");
        e.textLabel = QStringLiteral("汉语翻译");
        e.multiLineText = true;
        e.textRequired = true;
        e.emptyFields = QStringLiteral("语号和英语名都不能为空！");
        e.duplicateName = QStringLiteral("英语名不能相同！");
        e.emptyText = QStringLiteral("汉语翻译内容不能为空！");
        e.saveError = QStringLiteral("储存出错,语号不能相同,请检查");
        e.voiceLibrary = QStringLiteral("英语语音库");
        return m;
    }();
    return m;
}

void fillChapterCombo(QComboBox *combo, const LessonModule &module)
{
    combo->clear();
    lum::Query &q = *dm->ALLQuery;
    putStatement(q, module.chaptersByNumber);
    QStringList chapters;
    for (q.first(); !q.eof(); q.next())
        chapters << q.fieldText(LessonModule::chapterNameColumn);
    combo->addItems(chapters);
    combo->setCurrentIndex(chapters.isEmpty() ? -1 : 0);
}

bool nameIsUnique(const LessonStatement &scan, const QVariant &parameter, const QString &column,
                  const QString &name)
{
    lum::Query &q = *dm->nameQuery;
    putStatement(q, scan, parameter);
    for (q.first(); !q.eof(); q.next())
        if (q.fieldText(column) == name && name != OldName)
            return false;
    return true;
}

void putStatement(lum::Query &q, const LessonStatement &s, const QVariant &parameterValue)
{
    q.close();
    q.clearSql();
    q.addSqlLine(s.firstLine);
    if (!s.parameter.isEmpty())
        q.setParameter(s.parameter, QVariant(parameterValue.toString()));
    if (!s.secondLine.isEmpty())
        q.addSqlLine(s.secondLine);
    q.open();
}
