#include "chapterdialog.h"

#include "application.h"
#include "dataaccess.h"
#include "dm.h"
#include "look.h"
#include "messagebox.h"
#include "pictures.h"
#include "saveerrors.h"
#include "shared.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

TZJaddForm *ZJaddForm = nullptr;
TXSZJaddForm *XSZJaddForm = nullptr;
TXyyZJaddForm *XyyZJaddForm = nullptr;

namespace {
const QString emptyFields = QStringLiteral("章号和章节都不能为空！");
const QString listedName = QStringLiteral("章节名不能相同！");
const QString takenName = QStringLiteral("章节不能相同！");
const QString saveError = QStringLiteral("储存出错,章号不能相同,请检查");
} // namespace

ChapterDialog::ChapterDialog(const LessonModule &module) : m_module(module)
{
    setupUi(this);
    lum::applyPixelSizes(this);
    useCloseBoxOnly();
    setPictures({{AddBtn, "save"}, {ModifyBtn, "save"}, {DelSb, "giveup"}});
    const QSize outer(390, 200);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    placeOuter(screen.center() - QPoint(outer.width() / 2, outer.height() / 2), outer);
    numed->installEventFilter(this);
    lum::connectClicks(this, {
        {AddBtn, &ChapterDialog::AddBtnClick},
        {ModifyBtn, &ChapterDialog::ModifyBtnClick},
        {DelSb, &ChapterDialog::DelSbClick},
    });
}

void ChapterDialog::showEvent(QShowEvent *event)
{
    ModalWindow::showEvent(event);
    if (!event->spontaneous())
        numed->setFocus();
}

bool ChapterDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The key goes on to numed as typed; Enter presses no button, since the dialog has none.
    if (watched == numed && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (!typed.isEmpty())
            numedKeyPress(typed.front());
    }
    return ModalWindow::eventFilter(watched, event);
}

void ChapterDialog::numedKeyPress(QChar key)
{
    if (key == QChar(13))
        nameed->setFocus();
}

void ChapterDialog::warn(const QString &text, unsigned icon)
{
    lum::messageBox(this, text, LessonModule::warningCaption, lum::MB_OK | icon);
}

// The checks of both modes, in this order: a positive number, then neither field empty.
bool ChapterDialog::fieldsFilled()
{
    if (!CheckIntegerEdit(numed))
        return false;
    if (nameed->text().isEmpty() || numed->text().isEmpty()) {
        warn(emptyFields, lum::MB_ICONWARNING);
        return false;
    }
    return true;
}

void ChapterDialog::AddBtnClick()
{
    if (!fieldsFilled())
        return;
    // The list moves to the chapter that has the name already.
    if (dm->ALLQuery->locate(LessonModule::chapterNameColumn, nameed->text(), lum::loCaseInsensitive)) {
        warn(listedName, lum::MB_ICONWARNING);
        nameed->setFocus();
        return;
    }
    if (saveRow(false))
        close();
}

void ChapterDialog::ModifyBtnClick()
{
    if (!fieldsFilled())
        return;
    if (!NameIsUnique(nameed->text())) {
        warn(takenName, lum::MB_ICONWARNING);
        nameed->setText(OldName);
        nameed->setFocus();
        return;
    }
    if (saveRow(true))
        close();
}

void ChapterDialog::DelSbClick() { close(); }

// The list's current row is the chapter opened for modification until a failed save reloads
// the list; from then on the chapter is found again by the number it is stored under.
void ChapterDialog::goToChapter()
{
    lum::Query &q = *dm->ALLQuery;
    if (m_chapterNumber.isNull()) {
        m_chapterNumber = q.fieldValue(LessonModule::chapterNumberColumn);
        return;
    }
    if (!q.locate(LessonModule::chapterNumberColumn, m_chapterNumber))
        throw lum::DatabaseError(QStringLiteral("The chapter is no longer stored"), lum::DatabaseError::RowChanged);
}

// The row, the reload of the list and, for a modify, the rename in the entries are one
// transaction: whatever fails leaves the chapter and every entry as they were.
bool ChapterDialog::saveRow(bool modify)
{
    lum::Connection &connection = *dm->ADOConnection1;
    lum::Query &q = *dm->ALLQuery;
    try {
        connection.beginTrans();
        if (modify) {
            goToChapter();
            q.edit();
        } else {
            q.append();
        }
        q.setFieldText(LessonModule::chapterNumberColumn, numed->text());
        q.setFieldText(LessonModule::chapterNameColumn, nameed->text());
        q.post();
        q.close();
        q.open();
        if (modify)
            RenameChapterRefs(nameed->text());
        connection.commitTrans();
        return true;
    } catch (...) {
        const QString text = saveFailureText(std::current_exception(), saveError);
        q.cancel();
        connection.abandonTrans();
        if (modify && !m_chapterNumber.isNull() && q.active())
            q.locate(LessonModule::chapterNumberColumn, m_chapterNumber);
        warn(text, lum::MB_ICONSTOP);
        return false;
    }
}

bool ChapterDialog::NameIsUnique(const QString &name)
{
    return nameIsUnique(m_module.chapterNameScan, {}, LessonModule::chapterNameColumn, name);
}

void ChapterDialog::RenameChapterRefs(const QString &newName)
{
    lum::Query &q = *dm->goQuery;
    putStatement(q, m_module.rename, OldName);
    if (q.isEmpty())
        return;
    for (q.first(); !q.eof(); q.next()) {
        q.edit();
        q.setFieldText(LessonModule::chapterNameColumn, newName);
        q.post();
    }
    q.close();
    q.open();
}

TZJaddForm::TZJaddForm() : ChapterDialog(literacyModule()) { setObjectName(QStringLiteral("ZJaddForm")); }

TXSZJaddForm::TXSZJaddForm() : ChapterDialog(poemsModule()) { setObjectName(QStringLiteral("XSZJaddForm")); }

TXyyZJaddForm::TXyyZJaddForm() : ChapterDialog(englishModule()) { setObjectName(QStringLiteral("XyyZJaddForm")); }
