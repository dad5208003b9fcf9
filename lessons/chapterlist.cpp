/*
 * Implements the chapter list window shared by three lessons; each subclass supplies its
 * LessonModule and its own chapter dialog. FormShow loads the module's chapter list into ALLQuery
 * and its entries into goQuery. Add and Modify open the dialog with the other save button hidden,
 * and Modify also fills the fields from the current row and sets OldName, which the dialog's
 * rename reads. Delete is refused while any entry names the chapter, and the check is repeated
 * inside the transaction that removes the row.
 */
#include "chapterlist.h"

#include "application.h"
#include "chapterdialog.h"
#include "dataaccess.h"
#include "dm.h"
#include "editorgrid.h"
#include "look.h"
#include "messagebox.h"
#include "pictures.h"
#include "shared.h"

TZJFORM *ZJFORM = nullptr;
TXSZJForm *XSZJForm = nullptr;
TXyyZJForm *XyyZJForm = nullptr;

ChapterListWindow::ChapterListWindow(const LessonModule &module) : m_module(module)
{
    setupUi(this);
    lum::applyPixelSizes(this);
    setWindowTitle(module.chapters.caption);
    useCaptionOnlyMaximised();
    setPictures({{AddSb, "add"}, {ModifySb, "modify"}, {DelSb, "delete"}, {quitsb, "return"}});

    m_grid = bindEditorGrid(db1, dm->ALLQueryds,
                            {{LessonModule::chapterNumberColumn, 60},
                             {LessonModule::chapterNameColumn, 100, GridColumn::RedBold}});
    // A double-click anywhere on the grid behaves as Modify, including its return when the list is
    // empty.
    onAnyDoubleClick(db1, [this] { ModifySbClick(); });

    lum::connectClicks(this, {
        {AddSb, &ChapterListWindow::AddSbClick},
        {ModifySb, &ChapterListWindow::ModifySbClick},
        {DelSb, &ChapterListWindow::DelSbClick},
        {quitsb, &ChapterListWindow::quitsbClick},
    });
}

void ChapterListWindow::FormShow()
{
    // Both statements are run again on every show, so the window starts from what the database
    // holds then.
    putStatement(*dm->ALLQuery, m_module.chapterList);
    putStatement(*dm->goQuery, m_module.allEntries);
}

void ChapterListWindow::AddSbClick()
{
    ChapterDialog *dialog = createDialog();
    // The hidden button sets the dialog's mode: with ModifyBtn gone, a save can only append a new
    // chapter.
    dialog->ModifyBtn->hide();
    dialog->exec();
}

void ChapterListWindow::ModifySbClick()
{
    lum::Query &q = *dm->ALLQuery;
    // With no chapter there is nothing to modify, so no dialog is created.
    if (q.isEmpty())
        return;
    ChapterDialog *dialog = createDialog();
    dialog->AddBtn->hide();
    dialog->numed->setText(q.fieldText(LessonModule::chapterNumberColumn));
    dialog->nameed->setText(q.fieldText(LessonModule::chapterNameColumn));
    // OldName is taken before exec because the dialog's rename finds the entries by the name they
    // held.
    OldName = q.fieldText(LessonModule::chapterNameColumn);
    dialog->exec();
}

// The entries as the database holds them now, whatever goQuery held before.
bool ChapterListWindow::chapterHasEntries()
{
    lum::Query &entries = *dm->goQuery;
    putStatement(entries, m_module.allEntries);
    // The match is by name, case-insensitive, against ALLQuery's current row, so that row must be
    // the chapter being deleted.
    return entries.locate(LessonModule::chapterNameColumn, dm->ALLQuery->fieldText(LessonModule::chapterNameColumn),
                          lum::loCaseInsensitive);
}

void ChapterListWindow::DelSbClick()
{
    lum::Query &chapters = *dm->ALLQuery;
    if (chapters.isEmpty())
        return;
    const auto refuse = [this] {
        lum::messageBox(this, m_module.chapters.deleteRefusal, LessonModule::warningCaption,
                        lum::MB_OK | lum::MB_ICONWARNING);
    };
    if (chapterHasEntries()) {
        refuse();
        return;
    }
    // With MB_YESNO, any answer other than No goes on to the delete.
    if (lum::messageBox(this, LessonModule::deleteQuestion, LessonModule::warningCaption,
                        lum::MB_YESNO | lum::MB_ICONQUESTION)
        == lum::IDNO)
        return;
    // Another copy of the program may have added an entry while the question was open: the test
    // is made again with the delete, as one transaction.
    lum::Connection &connection = *dm->ADOConnection1;
    bool refused = false;
    try {
        connection.beginTrans();
        refused = chapterHasEntries();
        if (!refused) {
            // Removes ALLQuery's current row; close and open then reload the list without it.
            chapters.remove();
            chapters.close();
            chapters.open();
        }
        // The commit runs on the refused path too, when nothing was written.
        connection.commitTrans();
    } catch (...) {
        // A failure abandons the transaction and passes the exception on, with no refusal shown.
        connection.abandonTrans();
        throw;
    }
    // The refusal is shown only after the transaction has ended, so none stays open while the box
    // waits.
    if (refused)
        refuse();
}

void ChapterListWindow::quitsbClick() { close(); }

TZJFORM::TZJFORM() : ChapterListWindow(literacyModule()) { setObjectName(QStringLiteral("ZJFORM")); }
ChapterDialog *TZJFORM::createDialog() const { return lum::createWindow(ZJaddForm); }

TXSZJForm::TXSZJForm() : ChapterListWindow(poemsModule()) { setObjectName(QStringLiteral("XSZJForm")); }
ChapterDialog *TXSZJForm::createDialog() const { return lum::createWindow(XSZJaddForm); }

TXyyZJForm::TXyyZJForm() : ChapterListWindow(englishModule()) { setObjectName(QStringLiteral("XyyZJForm")); }
ChapterDialog *TXyyZJForm::createDialog() const { return lum::createWindow(XyyZJaddForm); }
