/*
 * Describes each reading lesson once as a static LessonModule and derives its statements from the
 * module's table and column names. withStatements fills every LessonStatement from the module's
 * tables and the other table spellings in TableSpellings. putStatement is the one path by which a
 * statement reaches a query, and fillChapterCombo and nameIsUnique read the rows it leaves on dm's
 * shared queries. Each module is built on first use and lives until exit, so references to it stay
 * valid.
 */
#include "modules.h"
#include "dataaccess.h"
#include "dm.h"
#include "helptexts.h"
#include "shared.h"

#include <QComboBox>

namespace {

// How each statement has always spelt the lesson's tables.
struct TableSpellings {
    QString chapterTableLower;
    QString entryTableLower;
    QString renameTable;
};

// The statement texts are kept exactly as the windows have always sent them, blanks included.
LessonModule withStatements(LessonModule m, const TableSpellings &t)
{
    // chaptersByNumber and chapterEntries use the module's table spellings; the other statements
    // use those in t.
    const QString select = QStringLiteral("select * from ");
    const QString &number = m.numberColumn;
    // Members not named stay empty, which makes a one-line statement without a parameter.
    m.chaptersByNumber = {.firstLine = select + m.chapterTable + QStringLiteral(" order by 章号 ")};
    m.chapterList = {.firstLine = select + t.chapterTableLower + QStringLiteral("  order by 章号  ")};
    // Example for literacy: "select * from szsound order by 字号   ".
    m.allEntries = {.firstLine = select + t.entryTableLower + QStringLiteral(" order by ") + number + QStringLiteral("   ")};
    // Two lines with the parameter zzj: putStatement binds the chapter name after the first line
    // and then adds the order by, e.g. "select * from szSound where 章节=:zzj  " then " order by  字号
    // ".
    m.chapterEntries = {.firstLine = select + m.entryTable + QStringLiteral(" where 章节=:zzj  "),
                        .secondLine = QStringLiteral(" order by  ") + number + QStringLiteral(" "),
                        .parameter = QStringLiteral("zzj")};
    // The first line of chapterEntries without its second line: the same chapter's rows, in no
    // stated order.
    m.entryNameScan = {.firstLine = m.chapterEntries.firstLine, .parameter = QStringLiteral("zzj")};
    m.chapterNameScan = {.firstLine = select + t.chapterTableLower + QStringLiteral(" ")};
    // Entries whose chapter column equals the bound zjname; literacy spells the table as szSound,
    // the other two in lower case.
    m.rename = {.firstLine = select + t.renameTable + QStringLiteral("  where  章节=:zjname   "),
                .parameter = QStringLiteral("zjname")};
    return m;
}

} // namespace

const LessonModule &literacyModule()
{
    // A function-local static is built once, on the first call, and every caller gets the same
    // object. Members not named, such as the step buttons, entryColumnWidth and designHeight, keep
    // their defaults: empty text, 0 or false.
    static const LessonModule m = withStatements(
        {
            .id = LessonModule::Literacy,
            .chapterTable = QStringLiteral("ZJ"),
            .entryTable = QStringLiteral("szSound"),
            .numberColumn = QStringLiteral("字号"),
            .nameColumn = QStringLiteral("字名"),
            .contentColumn = QStringLiteral("拼音词组"),
            .screen = {.caption = QStringLiteral("识字教学"),
                       .title = QStringLiteral("幼儿识字"),
                       .entriesButton = QStringLiteral("编辑字")},
            .help = {.caption = QStringLiteral("使用方法"), .outerSize = QSize(479, 467), .lines = literacyHelpLines},
            .chapters = {.caption = QStringLiteral("字章节编辑"), .deleteRefusal = QStringLiteral("本章节有字库,不能删除！")},
            .entries = {.caption = QStringLiteral("字编辑"),
                        .columns = {{.field = QStringLiteral("字号"), .width = 60},
                                    {.field = QStringLiteral("字名"), .width = 60, .look = GridColumn::RedBold},
                                    {.field = QStringLiteral("拼音词组"), .width = 170},
                                    {.field = LessonModule::chapterNameColumn, .width = 100, .look = GridColumn::Black},
                                    {.field = LessonModule::soundColumn, .width = 400}},
                        .limit = 25,
                        .limitMessage = QStringLiteral("一个章节最多为25个字,孩子们不能一下子学太多哦！"),
                        .dialogSize = QSize(775, 283),
                        .numberLabel = QStringLiteral("字号"),
                        .nameLabel = QStringLiteral("字(词)"),
                        .textLabel = QStringLiteral("拼音词组"),
                        .nameMaxBytes = 4,
                        .emptyFields = QStringLiteral("字号和字名都不能为空！"),
                        .nameTooLong = QStringLiteral("字名长度超出范围！"),
                        .duplicateName = QStringLiteral("字名不能相同！"),
                        .saveError = QStringLiteral("储存出错,字号不能相同,请检查"),
                        .voiceLibrary = QStringLiteral("字语音库")},
        },
        {.chapterTableLower = QStringLiteral("zj"),
         .entryTableLower = QStringLiteral("szsound"),
         .renameTable = QStringLiteral("szSound")});
    // Literacy alone limits the name, to 4 code-page-936 bytes, and keeps the text on one line
    // without requiring it.
    return m;
}

// The poem and English modules share the reading screen and the memo of the entry dialog.
const LessonModule &poemsModule()
{
    // Built once like literacyModule. The text is a required memo with a scroll bar; nameMaxBytes
    // stays 0, so any name length passes and nameTooLong stays empty.
    static const LessonModule m = withStatements(
        {
            .id = LessonModule::Poems,
            .chapterTable = QStringLiteral("xsZJ"),
            .entryTable = QStringLiteral("xsSound"),
            .numberColumn = QStringLiteral("诗号"),
            .nameColumn = QStringLiteral("诗名"),
            .contentColumn = QStringLiteral("诗"),
            .screen = {.caption = QStringLiteral("幼儿学诗"),
                       .title = QStringLiteral("幼儿学诗"),
                       .entriesButton = QStringLiteral("编辑诗"),
                       .nextButton = QStringLiteral("下一首"),
                       .previousButton = QStringLiteral("上一首"),
                       .treeHint = QStringLiteral("双击诗名可自动朗读诗哦"),
                       .entryColumnWidth = 248,
                       .designHeight = 578,
                       .noEntrySelected = QStringLiteral("请先选择左边的诗名哦！")},
            .help = {.caption = QStringLiteral("使用说明"), .outerSize = QSize(527, 501), .lines = poemsHelpLines},
            .chapters = {.caption = QStringLiteral("诗章节编辑"), .deleteRefusal = QStringLiteral("本章节有诗库,不能删除！")},
            .entries = {.caption = QStringLiteral("诗编辑"),
                        .columns = {{.field = QStringLiteral("诗号"), .width = 60},
                                    {.field = QStringLiteral("诗名"), .width = 60, .look = GridColumn::RedBold},
                                    {.field = LessonModule::chapterNameColumn, .width = 100, .look = GridColumn::Black},
                                    {.field = LessonModule::soundColumn, .width = 400}},
                        .limit = 20,
                        .limitMessage = QStringLiteral("一个章节最多为20首诗,孩子们不能一下子学太多哦！"),
                        .dialogSize = QSize(770, 501),
                        .numberLabel = QStringLiteral("诗号"),
                        .nameLabel = QStringLiteral("诗名"),
                        .textLabel = QStringLiteral("诗内容"),
                        .multiLineText = true,
                        .textScrollBar = true,
                        .textRequired = true,
                        .emptyFields = QStringLiteral("诗号和诗名都不能为空！"),
                        .duplicateName = QStringLiteral("诗名不能相同！"),
                        .emptyText = QStringLiteral("诗内容不能为空！"),
                        .saveError = QStringLiteral("储存出错,诗号不能相同,请检查"),
                        .voiceLibrary = QStringLiteral("诗语音库")},
        },
        {.chapterTableLower = QStringLiteral("xszj"),
         .entryTableLower = QStringLiteral("xssound"),
         .renameTable = QStringLiteral("xssound")});
    return m;
}

const LessonModule &englishModule()
{
    // As poemsModule, but the memo has no scroll bar and the name column is 230 wide for the
    // longer names.
    static const LessonModule m = withStatements(
        {
            .id = LessonModule::English,
            .chapterTable = QStringLiteral("xyyZJ"),
            .entryTable = QStringLiteral("xyySound"),
            .numberColumn = QStringLiteral("语号"),
            .nameColumn = QStringLiteral("英语名"),
            .contentColumn = QStringLiteral("汉语翻译"),
            .screen = {.caption = QStringLiteral("发音学英语"),
                       .title = QStringLiteral("幼儿学英语"),
                       .entriesButton = QStringLiteral("编辑英语"),
                       .nextButton = QStringLiteral("下一句"),
                       .previousButton = QStringLiteral("上一句"),
                       .treeHint = QStringLiteral("双击英语名可自动发音哦"),
                       .entryColumnWidth = 336,
                       .designHeight = 553,
                       .noEntrySelected = QStringLiteral("请先选择左边的英语名哦！")},
            .help = {.caption = QStringLiteral("使用说明"), .outerSize = QSize(520, 495), .lines = englishHelpLines},
            .chapters = {.caption = QStringLiteral("英语章节编辑"),
                         .deleteRefusal = QStringLiteral("本章节有英语库,不能删除！")},
            .entries = {.caption = QStringLiteral("英语编辑"),
                        .columns = {{.field = QStringLiteral("语号"), .width = 60},
                                    {.field = QStringLiteral("英语名"), .width = 230, .look = GridColumn::RedBold},
                                    {.field = LessonModule::chapterNameColumn, .width = 100, .look = GridColumn::Black},
                                    {.field = LessonModule::soundColumn, .width = 400}},
                        .limit = 20,
                        .limitMessage = QStringLiteral("一个章节最多为20句英语,孩子们不能一下子学太多哦！"),
                        .dialogSize = QSize(754, 499),
                        .numberLabel = QStringLiteral("语号"),
                        .nameLabel = QStringLiteral("英语名"),
                        .textLabel = QStringLiteral("汉语翻译"),
                        .multiLineText = true,
                        .textRequired = true,
                        .emptyFields = QStringLiteral("语号和英语名都不能为空！"),
                        .duplicateName = QStringLiteral("英语名不能相同！"),
                        .emptyText = QStringLiteral("汉语翻译内容不能为空！"),
                        .saveError = QStringLiteral("储存出错,语号不能相同,请检查"),
                        .voiceLibrary = QStringLiteral("英语语音库")},
        },
        {.chapterTableLower = QStringLiteral("xyyzj"),
         .entryTableLower = QStringLiteral("xyysound"),
         .renameTable = QStringLiteral("xyysound")});
    return m;
}

void fillChapterCombo(QComboBox *combo, const LessonModule &module)
{
    // Cleared first, so a statement that throws leaves an empty combo, not the chapters shown
    // before.
    combo->clear();
    lum::Query &q = *dm->ALLQuery;
    putStatement(q, module.chaptersByNumber);
    QStringList chapters;
    // The loop leaves ALLQuery at its end on the chapter rows; a caller that needs entries puts
    // its own statement.
    for (q.first(); !q.eof(); q.next())
        chapters << q.fieldText(LessonModule::chapterNameColumn);
    combo->addItems(chapters);
    // An empty list gives index -1: nothing chosen and an empty currentText, which later binds as
    // an empty chapter name.
    combo->setCurrentIndex(chapters.isEmpty() ? -1 : 0);
}

bool nameIsUnique(const LessonStatement &scan, const QVariant &parameter, const QString &column,
                  const QString &name)
{
    lum::Query &q = *dm->nameQuery;
    putStatement(q, scan, parameter);
    // No rows returns true. When name equals OldName the record kept its name and would match its
    // own row, so the check passes whatever rows there are. Example: OldName "A", name "A" gives
    // true; name "B" while some row holds "B" gives false.
    for (q.first(); !q.eof(); q.next())
        if (q.fieldText(column) == name && name != OldName)
            return false;
    return true;
}

void putStatement(lum::Query &q, const LessonStatement &s, const QVariant &parameterValue)
{
    // The queries are shared between windows, so the old statement and its rows are dropped before
    // the new text goes in.
    q.close();
    q.clearSql();
    q.addSqlLine(s.firstLine);
    // The value is bound as text, through toString(), once the first line is in the query.
    if (!s.parameter.isEmpty())
        q.setParameter(s.parameter, QVariant(parameterValue.toString()));
    if (!s.secondLine.isEmpty())
        q.addSqlLine(s.secondLine);
    // Opening runs the statement; if it throws, the query already holds the new text.
    q.open();
}
