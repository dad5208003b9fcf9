#pragma once
// The list half of a reading lesson's entry editor: a teacher picks a chapter and adds, modifies
// or deletes its entries. One class serves the three lessons; the thin classes name each lesson's
// window and the dialog it opens.
#include "modalwindow.h"
#include "modules.h"
#include "ui_entrylist.h"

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

extern TSzsoundForm *SzsoundForm;
extern TxssoundForm *xssoundForm;
extern TxyysoundForm *xyysoundForm;
