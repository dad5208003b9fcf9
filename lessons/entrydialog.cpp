/*
 * Builds one entry dialog from a LessonModule's entry-editor settings, then checks the typed entry
 * and stores it into dm->goQuery, the query whose rows the list window's grid shows. Before exec
 * the list window fills the fields and hides AddBtn or ModifyBtn, so save(true) appends a row and
 * save(false) edits the current one. In modify mode m_entryNumber holds the entry's number, so a
 * retry after a failed save still finds that row. storeAndReload puts the chapter check, the post
 * and the reload in one transaction. Each of the three subclasses binds a module and a list-window
 * global, and each of the three globals here holds one dialog.
 */
#include "entrydialog.h"

#include "application.h"
#include "cp936.h"
#include "dataaccess.h"
#include "dm.h"
#include "entrylist.h"
#include "look.h"
#include "messagebox.h"
#include "pictures.h"
#include "saveerrors.h"
#include "shared.h"
#include "sound.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>

// Each global is filled by the matching list window's createDialog through lum::createWindow.
TSzsoundaddForm *SzsoundaddForm = nullptr;
TxssoundaddForm *xssoundaddForm = nullptr;
TxyysoundaddForm *xyysoundaddForm = nullptr;

namespace {

// Qt reports the main keyboard's Return and the keypad's Enter as two keys, and both move the
// focus on.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

EntryDialog::EntryDialog(const LessonModule &module) : m_module(module)
{
    setupUi(this);
    lum::applyPixelSizes(this);
    useCloseBoxOnly();
    // Exactly one of PYED (one line) and me1 (several lines) stays visible, chosen by
    // multiLineText. textField and text read the same flag.
    const LessonModule::EntryEditor &e = module.entries;
    setWindowTitle(e.caption);
    Label3->setText(e.numberLabel);
    Label4->setText(e.nameLabel);
    Label1->setText(e.textLabel);
    (e.multiLineText ? static_cast<QWidget *>(PYED) : me1)->hide();
    me1->setVerticalScrollBarPolicy(e.textScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    me1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setPictures({{AddBtn, "save"}, {ModifyBtn, "save"}, {DelSb, "giveup"}});

    // The recordings are kept in the lesson's voice library, which the program runs beside.
    const QDir library(e.voiceLibrary);
    // When the voice library folder does not exist, the folder stays empty rather than naming a
    // missing path.
    op1.folder = library.exists() ? library.absolutePath() : QString();
    op1.filter = QStringLiteral("*.wav|*.wav");
    op1.defaultExtension = QStringLiteral("*.wav");

    // Routes the key presses of the number and name edits to numedKeyPress and nameedKeyPress.
    numed->installEventFilter(this);
    nameed->installEventFilter(this);
    lum::connectClicks(this, {
        {Selectfb, &EntryDialog::SelectfbClick},
        {Testsb, &EntryDialog::TestsbClick},
        {DELLSB, &EntryDialog::DELLSBClick},
        {AddBtn, &EntryDialog::AddBtnClick},
        {ModifyBtn, &EntryDialog::ModifyBtnClick},
        {DelSb, &EntryDialog::DelSbClick},
    });
    placeOuter(QPoint(12, 72), e.dialogSize);
}

QWidget *EntryDialog::textField() const
{
    return m_module.entries.multiLineText ? static_cast<QWidget *>(me1) : PYED;
}

QString EntryDialog::text() const
{
    return m_module.entries.multiLineText ? me1->toPlainText() : PYED->text();
}

bool EntryDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The edits see every key, Enter included, after the focus has moved on.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == numed)
            numedKeyPress(key);
        else if (watched == nameed)
            nameedKeyPress(key);
    }
    // This filter consumes nothing itself; whether the key goes on is left to
    // ModalWindow::eventFilter.
    return ModalWindow::eventFilter(watched, event);
}

void EntryDialog::numedKeyPress(int key)
{
    if (isEnter(key))
        nameed->setFocus();
}

void EntryDialog::nameedKeyPress(int key)
{
    if (isEnter(key))
        textField()->setFocus();
}

void EntryDialog::SelectfbClick()
{
    const QString path = lum::getOpenFileName(this, op1);
    // When no file was picked, Sypl keeps its old path and a warning shows.
    if (path.isEmpty()) {
        lum::messageBox(this, QStringLiteral("没有选取声音文件！"), QStringLiteral("关于选取声音"),
                        lum::MB_OK | lum::MB_ICONWARNING);
        return;
    }
    Sypl->setText(path);
}

void EntryDialog::TestsbClick()
{
    if (Sypl->text().isEmpty()) {
        warn(QStringLiteral("没有选择声音文件！"));
        return;
    }
    // Plays the path as it stands in Sypl, typed or picked.
    lum::playSound(Sypl->text());
}

// With Sypl empty, the next save stores an empty sound path.
void EntryDialog::DELLSBClick() { Sypl->clear(); }

void EntryDialog::AddBtnClick() { save(true); }

void EntryDialog::ModifyBtnClick() { save(false); }

// Closes without saving; closeEvent then stops any sound that is playing.
void EntryDialog::DelSbClick() { close(); }

void EntryDialog::closeEvent(QCloseEvent *event)
{
    // Stops a recording started by TestsbClick before the dialog goes.
    lum::stopSound();
    ModalWindow::closeEvent(event);
}

void EntryDialog::warn(const QString &text)
{
    lum::messageBox(this, text, LessonModule::warningCaption, lum::MB_OK | lum::MB_ICONWARNING);
}

bool EntryDialog::NameIsUnique(const QString &name) const
{
    const EntryListWindow *list = listWindow();
    // With no list window, the chapter passed is empty.
    return nameIsUnique(m_module.entryNameScan, list ? list->CB1->currentText() : QString(), m_module.nameColumn,
                        name);
}

void EntryDialog::save(bool adding)
{
    const LessonModule &m = m_module;
    const LessonModule::EntryEditor &e = m.entries;
    // The checks run in order, and each failure warns and returns with the dialog still open: an
    // integer number, a non-empty name and number, the name's length, a duplicate name, then the
    // text.
    if (!CheckIntegerEdit(numed))
        return;
    const QString name = nameed->text();
    if (name.isEmpty() || numed->text().isEmpty()) {
        warn(e.emptyFields);
        return;
    }
    // The length is counted in CP936 bytes, two for a Chinese character and one for an ASCII
    // letter. With a limit of 10, five Chinese characters pass and six fail. A limit of 0 turns
    // the check off.
    if (e.nameMaxBytes > 0 && lum::cp936Length(name) > e.nameMaxBytes) {
        warn(e.nameTooLong);
        return;
    }
    lum::Query &q = *dm->goQuery;
    // Adding matches the name without regard to case against the rows the query holds, which are
    // the chosen chapter's. Modifying uses NameIsUnique, where case counts.
    if (adding) {
        // The grid stands on the entry found.
        if (q.locate(m.nameColumn, name, lum::loCaseInsensitive)) {
            warn(e.duplicateName);
            nameed->setFocus();
            return;
        }
    } else if (!NameIsUnique(name)) {
        warn(e.duplicateName);
        // Puts back the name the entry had when the list window opened the dialog.
        nameed->setText(OldName);
        nameed->setFocus();
        return;
    }
    if (e.textRequired && text().isEmpty()) {
        warn(e.emptyText);
        me1->setFocus();
        return;
    }

    if (adding) {
        q.append();
    } else {
        // A failed save reloads the query: the save after it still edits the entry the dialog was
        // opened for, never the row that the reload made current.
        if (!m_entryNumber.isValid())
            m_entryNumber = q.fieldValue(m.numberColumn);
        else if (q.fieldText(m.numberColumn) != m_entryNumber.toString()
                 && !q.locate(m.numberColumn, m_entryNumber)) {
            // Built only to word the message through saveErrorText as a changed-row error; nothing
            // throws it.
            const lum::DatabaseError gone(QStringLiteral("The entry is no longer stored"),
                                          lum::DatabaseError::RowChanged);
            lum::messageBox(this, saveErrorText(gone, e.saveError), LessonModule::warningCaption,
                            lum::MB_OK | lum::MB_ICONSTOP);
            return;
        }
        q.edit();
    }
    // Both modes write the same fields. The chapter comes from ZJPL, which the list window set to
    // its chosen chapter.
    q.setFieldText(m.numberColumn, numed->text());
    q.setFieldText(m.nameColumn, name);
    q.setFieldText(LessonModule::chapterNameColumn, ZJPL->text());
    q.setFieldText(m.contentColumn, text());
    q.setFieldText(LessonModule::soundColumn, Sypl->text());
    // The dialog closes only after a stored save. On failure it stays open with the typed values
    // for another try.
    if (storeAndReload(q, adding))
        close();
}

// The chapter check, the post and the reload are one transaction: a save that fails at any point
// leaves the stored rows as they were, and the grid shows them; no entry is stored under a
// chapter that is gone.
bool EntryDialog::storeAndReload(lum::Query &q, bool adding)
{
    lum::Connection &connection = *dm->ADOConnection1;
    try {
        connection.beginTrans();
        // Any exception from the chapter check, the post or the reload lands in the catch with the
        // transaction still open.
        requireChapter(connection, m_module.chapterTable, ZJPL->text());
        q.post();
        // Closing and reopening re-reads the chapter's rows, so the grid shows them as stored.
        q.close();
        q.open();
        connection.commitTrans();
        return true;
    } catch (...) {
        // The message is taken from the exception while it is still current, before the cleanup
        // calls.
        const QString text = saveFailureText(std::current_exception(), m_module.entries.saveError);
        // Drops the unposted append or edit from the query.
        q.cancel();
        // The roll back reads the grid again where it held a row that was not kept.
        connection.abandonTrans();
        // After a failed modify the query may stand on another row. Locating by m_entryNumber puts
        // it back on the entry that the next save checks against.
        if (!adding && q.active())
            q.locate(m_module.numberColumn, m_entryNumber);
        lum::messageBox(this, text, LessonModule::warningCaption, lum::MB_OK | lum::MB_ICONSTOP);
        return false;
    }
}

// Each subclass passes its lesson's module and sets an object name that matches its global.
TSzsoundaddForm::TSzsoundaddForm() : EntryDialog(literacyModule())
{
    setObjectName(QStringLiteral("SzsoundaddForm"));
}
EntryListWindow *TSzsoundaddForm::listWindow() const { return SzsoundForm; }

TxssoundaddForm::TxssoundaddForm() : EntryDialog(poemsModule()) { setObjectName(QStringLiteral("xssoundaddForm")); }
EntryListWindow *TxssoundaddForm::listWindow() const { return xssoundForm; }

TxyysoundaddForm::TxyysoundaddForm() : EntryDialog(englishModule())
{
    setObjectName(QStringLiteral("xyysoundaddForm"));
}
EntryListWindow *TxyysoundaddForm::listWindow() const { return xyysoundForm; }
