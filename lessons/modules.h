#pragma once
// The three reading lessons share one design; what differs is described here, once per module:
// the tables, columns and statements, and each family of windows' texts and limits.
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

class QComboBox;

namespace lum {
class Query;
}

// One statement as the windows put it into a query: one or two lines and at most one parameter.
struct LessonStatement {
    QString firstLine{};
    QString secondLine{}; // empty: a one-line statement
    QString parameter{};  // empty: no parameter
};

// A column of an editor's grid.
struct GridColumn {
    enum Look { Cell, RedBold, Black };
    QString field{};
    int width{};
    Look look = Cell;
};

struct LessonModule {
    enum Id { Literacy, Poems, English };
    Id id{};

    QString chapterTable{}; // ZJ, xsZJ, xyyZJ
    QString entryTable{};   // szSound, xsSound, xyySound
    QString numberColumn{}; // 字号, 诗号, 语号
    QString nameColumn{};   // 字名, 诗名, 英语名
    QString contentColumn{}; // 拼音词组, 诗, 汉语翻译

    LessonStatement chaptersByNumber{}; // ALLQuery: chapters in number order
    LessonStatement chapterList{};      // ALLQuery: the chapter list window's grid
    LessonStatement allEntries{};       // goQuery: every entry, in number order
    LessonStatement chapterEntries{};   // ALLQuery or goQuery: one chapter's entries (zzj)
    LessonStatement entryNameScan{};    // nameQuery: one chapter's entries, unsorted (zzj)
    LessonStatement chapterNameScan{};  // nameQuery: every chapter, unsorted
    LessonStatement rename{};           // goQuery: the entries naming the old chapter name (zjname)

    // Columns every module shares.
    static inline const QString chapterNumberColumn = QStringLiteral("章号");
    static inline const QString chapterNameColumn = QStringLiteral("章节"); // in both tables
    static inline const QString soundColumn = QStringLiteral("声音");
    // Texts every module shares: the caption of the lesson windows' warnings and questions, and
    // the editors' question before a delete.
    static inline const QString warningCaption = QStringLiteral("注意");
    static inline const QString deleteQuestion = QStringLiteral("确定要进行删除操作吗?");

    // The learning screen.
    struct Screen {
        QString caption{};        // the window's caption
        QString title{};          // Label3D7
        QString entriesButton{};  // zsb
        // The poem and English screens only.
        QString nextButton{};     // XYSSB
        QString previousButton{}; // SYSSB
        QString treeHint{};       // Tree1
        int entryColumnWidth = 0; // Panel3, of the 800 design pixels
        int designHeight = 0;     // the design client height
        QString noEntrySelected{};  // the warning of 朗读 and the step buttons
    } screen;

    // The help window.
    struct Help {
        QString caption{};
        QSize outerSize{};
        QStringList (*lines)() = nullptr;
    } help;

    // The chapter editor: the list window and the chapter dialog.
    struct ChapterEditor {
        QString caption{};       // the list window's caption
        QString deleteRefusal{}; // a chapter that entries still name
    } chapters;

    // The entry editor: the list window and the entry dialog.
    struct EntryEditor {
        QString caption{};          // the list window's and the dialog's caption
        QList<GridColumn> columns{}; // the list window's grid, left to right
        int limit = 0;            // entries per chapter; Add refuses at this many
        QString limitMessage{};
        QSize dialogSize{};
        QString numberLabel{}; // Label3
        QString nameLabel{};   // Label4
        QString textLabel{};   // Label1
        bool multiLineText = false; // me1 (a memo) rather than PYED (one line)
        bool textScrollBar = false; // the memo's vertical scroll bar
        int nameMaxBytes = 0;       // the name's length in code-page-936 bytes; 0: any
        bool textRequired = false;
        QString emptyFields{};
        QString nameTooLong{};
        QString duplicateName{};
        QString emptyText{};
        QString saveError{};
        QString voiceLibrary{}; // the recordings' folder, where choosing one starts
    } entries;
};

const LessonModule &literacyModule();
const LessonModule &poemsModule();
const LessonModule &englishModule();

// Refills a chapter combo with the module's chapters in number order, read through dm's ALLQuery,
// and chooses the first; with no chapters nothing is chosen and the combo's text is empty.
void fillChapterCombo(QComboBox *combo, const LessonModule &module);

// The editors' modify-time name check: true when `name` is OldName, or when no row of the scan
// (run on dm's nameQuery with its parameter) bears exactly that name in `column`, letter case and
// blanks counting.
bool nameIsUnique(const LessonStatement &scan, const QVariant &parameter, const QString &column,
                  const QString &name);

// Puts a statement into a query in the fixed order: close, clear, first line, parameter (a
// text), second line, open. Throws lum::DatabaseError when the database cannot run it.
void putStatement(lum::Query &q, const LessonStatement &s, const QVariant &parameterValue = {});
