#pragma once
#include "modalwindow.h"
#include "modules.h"
#include "ui_chapterlist.h"

class ChapterDialog;
class EditorGridModel;

// The chapter list window of a lesson's chapter editor: every chapter in a read-only grid, with
// add and modify through the chapter dialog, and delete while no entry names the chapter.
class ChapterListWindow : public ModalWindow, public Ui::ChapterListWindow {
    Q_OBJECT
public:
    explicit ChapterListWindow(const LessonModule &module);

    const LessonModule &module() const { return m_module; }
    EditorGridModel *grid() const { return m_grid; }

    void FormShow() override;
    void AddSbClick();
    void ModifySbClick();
    void DelSbClick();
    void quitsbClick();

protected:
    // Creates the lesson's chapter dialog into its global.
    virtual ChapterDialog *createDialog() const = 0;

private:
    bool chapterHasEntries();
    const LessonModule &m_module;
    EditorGridModel *m_grid;
};

class TZJFORM : public ChapterListWindow {
    Q_OBJECT
public:
    TZJFORM();

protected:
    ChapterDialog *createDialog() const override;
};

class TXSZJForm : public ChapterListWindow {
    Q_OBJECT
public:
    TXSZJForm();

protected:
    ChapterDialog *createDialog() const override;
};

class TXyyZJForm : public ChapterListWindow {
    Q_OBJECT
public:
    TXyyZJForm();

protected:
    ChapterDialog *createDialog() const override;
};

extern TZJFORM *ZJFORM;
extern TXSZJForm *XSZJForm;
extern TXyyZJForm *XyyZJForm;
