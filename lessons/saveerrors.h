#pragma once
// What the editors' dialogs tell a teacher when a save fails: the dialog's own text where the
// database refused a number or name that is taken, and the real cause otherwise.
#include <QString>
#include <exception>

namespace lum {
class Connection;
class DatabaseError;
}

// The text of the save-error box for a refusal of the database.
QString saveErrorText(const lum::DatabaseError &e, const QString &duplicateText);
// The same for whatever a save raised.
QString saveFailureText(const std::exception_ptr &failure, const QString &duplicateText);

// Raises, inside the caller's transaction, unless the chapter table holds a chapter of exactly
// that name: another copy of the program may have renamed or removed it meanwhile.
void requireChapter(lum::Connection &connection, const QString &chapterTable, const QString &chapter);
