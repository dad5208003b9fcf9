/*
 * Runs a lesson's entry list. The chapter combo CB1 chooses which of the module's entries the
 * shared query dm->goQuery holds, and the grid db1 shows them through bindEditorGrid. Add opens
 * the lesson's dialog with ModifyBtn hidden, Modify fills it from the current row with AddBtn
 * hidden, and Delete removes the current row. All three work on dm->goQuery, which the dialog also
 * writes. Loading goes through instance(), the window's global, and dialogs come from
 * createDialog, so the subclasses only bind a module and their globals.
 */
#include "entrylist.h"

#include "application.h"
#include "dataaccess.h"
#include "dm.h"
#include "editorgrid.h"
#include "entrydialog.h"
#include "look.h"
#include "messagebox.h"
#include "pictures.h"
#include "shared.h"

TSzsoundForm *SzsoundForm = nullptr;
TxssoundForm *xssoundForm = nullptr;
TxyysoundForm *xyysoundForm = nullptr;

EntryListWindow::EntryListWindow(const LessonModule &module) : m_module(module)
{
    setupUi(this);
    lum::applyPixelSizes(this);
    useCaptionOnlyMaximised();
    const LessonModule::EntryEditor &e = module.entries;
    setWindowTitle(e.caption);
    setPictures({{AddSb, "add"}, {ModifySb, "modify"}, {DelSb, "delete"}, {quitsb, "return"}});
    lum::colourCombo(CB1);

    // The grid reads dm->goQueryds, the data source over the same query that loading and the
    // dialog change.
    m_grid = bindEditorGrid(db1, dm->goQueryds, e.columns);

    // activated fires only when the user picks, not when fillChapterCombo sets the index.
    connect(CB1, &QComboBox::activated, this, lum::guarded([this] { CB1Change(); }));
    lum::connectClicks(this, {
        {AddSb, &EntryListWindow::AddSbClick},
        {ModifySb, &EntryListWindow::ModifySbClick},
        {DelSb, &EntryListWindow::DelSbClick},
        {quitsb, &EntryListWindow::quitsbClick},
    });
    // A double click anywhere, the title row and empty area included, acts as Modify. With no
    // chapter or no rows it does nothing.
    onAnyDoubleClick(db1, [this] { ModifySbClick(); });
}

void EntryListWindow::FormShow()
{
    fillChapterCombo(CB1, m_module);
    if (!CB1->currentText().isEmpty()) {
        // Loads through the global, so nothing loads while that global is null.
        if (EntryListWindow *w = instance())
            w->LoadChapterItems();
    } else {
        // Without a chapter the grid shows nothing, rather than another window's rows.
        dm->goQuery->close();
    }
}

void EntryListWindow::LoadChapterItems()
{
    // Replaces the query's statement with the module's chapterEntries for the chosen chapter, and
    // the grid follows.
    putStatement(*dm->goQuery, m_module.chapterEntries, CB1->currentText());
}

void EntryListWindow::CB1Change()
{
    if (EntryListWindow *w = instance())
        w->LoadChapterItems();
}

bool EntryListWindow::hasChosenEntry() const
{
    // Needs both a chapter and at least one row. The row acted on is the query's current one.
    return !CB1->currentText().isEmpty() && dm->goQuery->recordCount() > 0;
}

void EntryListWindow::AddSbClick()
{
    if (CB1->currentText().isEmpty())
        return;
    const LessonModule::EntryEditor &e = m_module.entries;
    // With a limit of 20 and 20 rows already in the chapter, the add is refused.
    if (dm->goQuery->recordCount() >= e.limit) {
        lum::messageBox(this, e.limitMessage, LessonModule::warningCaption, lum::MB_OK | lum::MB_ICONWARNING);
        return;
    }
    EntryDialog *dialog = createDialog();
    dialog->ModifyBtn->hide();
    // ZJPL carries the chapter into the saved row.
    dialog->ZJPL->setText(CB1->currentText());
    dialog->exec();
}

void EntryListWindow::ModifySbClick()
{
    if (!hasChosenEntry())
        return;
    const lum::Query &q = *dm->goQuery;
    const LessonModule &m = m_module;
    // Read before the dialog exists, so that a missing column leaves no dialog behind.
    const QString number = q.fieldText(m.numberColumn);
    const QString name = q.fieldText(m.nameColumn);
    const QString text = q.fieldText(m.contentColumn);
    const QString sound = q.fieldText(LessonModule::soundColumn);
    EntryDialog *dialog = createDialog();
    dialog->AddBtn->hide();
    dialog->numed->setText(number);
    dialog->nameed->setText(name);
    // OldName lets NameIsUnique accept the entry's own name when it is modified.
    OldName = name;
    dialog->ZJPL->setText(CB1->currentText());
    if (m.entries.multiLineText)
        dialog->me1->setPlainText(text);
    else
        dialog->PYED->setText(text);
    dialog->Sypl->setText(sound);
    dialog->exec();
}

void EntryListWindow::DelSbClick()
{
    if (!hasChosenEntry())
        return;
    if (lum::messageBox(this, LessonModule::deleteQuestion, LessonModule::warningCaption,
                        lum::MB_YESNO | lum::MB_ICONQUESTION) == lum::IDNO)
        return;
    // Only the row goes; its recording stays on disk.
    lum::Query &q = *dm->goQuery;
    q.remove();
    // Closing and reopening re-reads the chapter, so the grid drops the row.
    q.close();
    q.open();
}

void EntryListWindow::quitsbClick() { close(); }

TSzsoundForm::TSzsoundForm() : EntryListWindow(literacyModule()) { setObjectName(QStringLiteral("SzsoundForm")); }
EntryListWindow *TSzsoundForm::instance() const { return SzsoundForm; }
EntryDialog *TSzsoundForm::createDialog() const { return lum::createWindow(SzsoundaddForm); }

TxssoundForm::TxssoundForm() : EntryListWindow(poemsModule()) { setObjectName(QStringLiteral("xssoundForm")); }
EntryListWindow *TxssoundForm::instance() const { return xssoundForm; }
EntryDialog *TxssoundForm::createDialog() const { return lum::createWindow(xssoundaddForm); }

TxyysoundForm::TxyysoundForm() : EntryListWindow(englishModule()) { setObjectName(QStringLiteral("xyysoundForm")); }
EntryListWindow *TxyysoundForm::instance() const { return xyysoundForm; }
EntryDialog *TxyysoundForm::createDialog() const { return lum::createWindow(xyysoundaddForm); }

