#pragma once
// The dialog half of a reading lesson's entry editor: one entry typed in with its recording, saved
// as a new entry or over the one that the list window opened it on. One class serves the three
// lessons; the thin classes name each lesson's dialog and the list window it reads its chapter from.
#include "filedialog.h"
#include "modalwindow.h"
#include "modules.h"
#include "ui_entrydialog.h"

#include <QVariant>

namespace lum {
class Query;
}

class EntryListWindow;

class EntryDialog : public ModalWindow, public Ui::EntryDialog {
    Q_OBJECT
public:
    explicit EntryDialog(const LessonModule &module);

    const LessonModule &module() const { return m_module; }

    void numedKeyPress(int key);
    void nameedKeyPress(int key);
    void SelectfbClick();
    void TestsbClick();
    void DELLSBClick();
    void AddBtnClick();
    void ModifyBtnClick();
    void DelSbClick();

    // True when the typed name is OldName or no entry of the list window's chapter bears exactly
    // that name (letter case counts).
    bool NameIsUnique(const QString &name) const;

    // PYED or me1, whichever the module uses, and its text.
    QWidget *textField() const;
    QString text() const;

    lum::OpenFileRequest op1;

protected:
    // The list window that opened the dialog, through its global.
    virtual EntryListWindow *listWindow() const = 0;

    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void save(bool adding);
    bool storeAndReload(lum::Query &q, bool adding);
    void warn(const QString &text);

    const LessonModule &m_module;
    QVariant m_entryNumber; // modify mode: the stored number of the entry being modified
};

// The literacy, poem and English dialogs.
class TSzsoundaddForm : public EntryDialog {
    Q_OBJECT
public:
    TSzsoundaddForm();

protected:
    EntryListWindow *listWindow() const override;
};

class TxssoundaddForm : public EntryDialog {
    Q_OBJECT
public:
    TxssoundaddForm();

protected:
    EntryListWindow *listWindow() const override;
};

class TxyysoundaddForm : public EntryDialog {
    Q_OBJECT
public:
    TxyysoundaddForm();

protected:
    EntryListWindow *listWindow() const override;
};

extern TSzsoundaddForm *SzsoundaddForm;
extern TxssoundaddForm *xssoundaddForm;
extern TxyysoundaddForm *xyysoundaddForm;
