#pragma once
// The three reading lessons share one design; what differs is described here, once per module.
#include <QString>
#include <QVariant>

namespace lum {
class Query;
}

// One statement as the windows put it into a query: one or two lines and at most one parameter.
struct LessonStatement {
    QString firstLine;
    QString secondLine; // empty: a one-line statement
    QString parameter;  // empty: no parameter
};

// The tables, columns and statements of one reading lesson.
struct LessonModule {
    QString chapterTable; // ZJ, xsZJ, xyyZJ
    QString entryTable;   // szSound, xsSound, xyySound
    QString numberColumn; // 字号, 诗号, 语号
    QString nameColumn;   // 字名, 诗名, 英语名
    QString contentColumn; // 拼音词组, 诗, 汉语翻译

    LessonStatement chaptersByNumber; // ALLQuery: chapters in number order
    LessonStatement chapterList;      // ALLQuery: the chapter list window's grid
    LessonStatement allEntries;       // goQuery: every entry, in number order
    LessonStatement chapterEntries;   // ALLQuery or goQuery: one chapter's entries (zzj)
    LessonStatement entryNameScan;    // nameQuery: one chapter's entries, unsorted (zzj)
    LessonStatement chapterNameScan;  // nameQuery: every chapter, unsorted
    LessonStatement rename;           // goQuery: the entries naming the old chapter name (zjname)

    // Columns every module shares.
    static inline const QString chapterNumberColumn = QStringLiteral("章号");
    static inline const QString chapterNameColumn = QStringLiteral("章节"); // in both tables
    static inline const QString soundColumn = QStringLiteral("声音");
};

const LessonModule &literacyModule();
const LessonModule &poemsModule();
const LessonModule &englishModule();

// Puts a statement into a query in the fixed order: close, clear, first line, parameter (a
// text), second line, open. Throws lum::DatabaseError when the database cannot run it.
void putStatement(lum::Query &q, const LessonStatement &s, const QVariant &parameterValue = {});
