/*
 * Turns a failed save into the text of the error box: a database refusal is mapped by its cause,
 * using the caller's own text for a duplicate, and any other exception by its kind. requireChapter
 * raises an exception type private to this file, and saveFailureText is the only code that
 * recognizes it. So a save that checks its chapter first reaches the chapter-gone text when its
 * captured exception_ptr is passed in.
 */
#include "saveerrors.h"

#include "dataaccess.h"

namespace {

// Declared in this file only, so no other code can catch it by type, and it carries no message.
struct ChapterGone : std::exception {};

} // namespace

QString saveErrorText(const lum::DatabaseError &e, const QString &duplicateText)
{
    switch (e.cause()) {
    case lum::DatabaseError::Duplicate:
        return duplicateText;
    case lum::DatabaseError::Busy:
        return QStringLiteral("数据库正被其他程序使用,请稍后再试");
    case lum::DatabaseError::ReadOnly:
        return QStringLiteral("数据库是只读的,不能储存,请向管理员申请写入权限");
    case lum::DatabaseError::Moved:
        return QStringLiteral("数据库文件已被移走或删除,不能储存,请把它放回原处: ") + e.file();
    case lum::DatabaseError::DiskFull:
        return QStringLiteral("磁盘已满,不能储存,请先腾出磁盘空间");
    case lum::DatabaseError::RowChanged:
        return QStringLiteral("这一行已被别人修改或删除,请关闭后重新打开列表");
    // Other leaves the switch so that it gets the generic text with the driver's message.
    case lum::DatabaseError::Other:
        break;
    }
    return QStringLiteral("储存出错: ") + e.message();
}

QString saveFailureText(const std::exception_ptr &failure, const QString &duplicateText)
{
    try {
        // Rethrowing is how the stored exception gets matched by type; ChapterGone derives from
        // std::exception, so its handler has to come before the std::exception one.
        std::rethrow_exception(failure);
    } catch (const lum::DatabaseError &e) {
        return saveErrorText(e, duplicateText);
    } catch (const ChapterGone &) {
        return QStringLiteral("这个章节已被别人改名或删除,请关闭编辑窗口后重新打开");
    } catch (const std::exception &e) {
        return QStringLiteral("储存出错: ") + QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    return QStringLiteral("储存出错");
}

void requireChapter(lum::Connection &connection, const QString &chapterTable, const QString &chapter)
{
    lum::Query q;
    q.setConnection(&connection);
    q.setSql({QStringLiteral("select 章号 from %1 where 章节 = :zzj").arg(chapterTable)});
    q.setParameter(QStringLiteral("zzj"), chapter);
    // An empty result means no row has exactly that chapter name; the throw leaves ending the
    // transaction to the caller.
    q.open();
    if (q.isEmpty())
        throw ChapterGone{};
}
