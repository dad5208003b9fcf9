#pragma once
// The entry editor of a reading lesson: the list window, where a teacher picks a chapter and adds,
// modifies or deletes its entries, and the entry dialog, where one entry is typed in with its
// recording. One class of each serves the three lessons; the thin classes name each lesson's
// windows and reach their partner through its global.
#include "filedialog.h"
#include "modalwindow.h"
#include "modules.h"
#include "ui_entrydialog.h"
#include "ui_entrylist.h"

#include <QVariant>

namespace lum {
class Query;
}

class EditorGridModel;
class EntryDialog;

class EntryListWindow : public ModalWindow, public Ui::EntryListWindow {
    Q_OBJECT
public:
    explicit EntryListWindow(const LessonModule &module);

    const LessonModule &module() const { return m_module; }

    void FormShow() override;
    void LoadChapterItems();
    void CB1Change();
    void AddSbClick();
    void ModifySbClick();
    void DelSbClick();
    void quitsbClick();

protected:
    // The window's global: the show and the chapter change load through it.
    virtual EntryListWindow *instance() const = 0;
    // Creates the module's entry dialog into its global.
    virtual EntryDialog *createDialog() const = 0;


private:
    bool hasChosenEntry() const;
    const LessonModule &m_module;
    EditorGridModel *m_grid;
};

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

// The literacy, poem and English windows.
class TSzsoundForm : public EntryListWindow {
    Q_OBJECT
public:
    TSzsoundForm();

protected:
    EntryListWindow *instance() const override;
    EntryDialog *createDialog() const override;
};

class TxssoundForm : public EntryListWindow {
    Q_OBJECT
public:
    TxssoundForm();

protected:
    EntryListWindow *instance() const override;
    EntryDialog *createDialog() const override;
};

class TxyysoundForm : public EntryListWindow {
    Q_OBJECT
public:
    TxyysoundForm();

protected:
    EntryListWindow *instance() const override;
    EntryDialog *createDialog() const override;
};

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

extern TSzsoundForm *SzsoundForm;
extern TxssoundForm *xssoundForm;
extern TxyysoundForm *xyysoundForm;
extern TSzsoundaddForm *SzsoundaddForm;
extern TxssoundaddForm *xssoundaddForm;
extern TxyysoundaddForm *xyysoundaddForm;
