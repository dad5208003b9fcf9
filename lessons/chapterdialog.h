#pragma once
#include "modalwindow.h"
#include "modules.h"
#include "ui_chapterdialog.h"

#include <QVariant>

// The chapter dialog of a lesson's chapter editor: a chapter's number and name. The list window
// hides ModifyBtn for a new chapter, or AddBtn to save over its current chapter; a modify also
// renames the chapter in its entries, and both are one transaction.
class ChapterDialog : public ModalWindow, public Ui::ChapterDialog {
    Q_OBJECT
public:
    explicit ChapterDialog(const LessonModule &module);

    const LessonModule &module() const { return m_module; }

    void AddBtnClick();
    void ModifyBtnClick();
    void DelSbClick();
    void numedKeyPress(QChar key);

    // True when a modify may save the name: no other chapter has exactly this name.
    bool NameIsUnique(const QString &name);
    // Writes the new name into every entry that names the chapter by OldName.
    void RenameChapterRefs(const QString &newName);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool fieldsFilled();
    bool saveRow(bool modify);
    void goToChapter();
    void warn(const QString &text, unsigned icon);

    const LessonModule &m_module;
    QVariant m_chapterNumber; // the stored number of the chapter opened for modification
};

class TZJaddForm : public ChapterDialog {
    Q_OBJECT
public:
    TZJaddForm();
};

class TXSZJaddForm : public ChapterDialog {
    Q_OBJECT
public:
    TXSZJaddForm();
};

class TXyyZJaddForm : public ChapterDialog {
    Q_OBJECT
public:
    TXyyZJaddForm();
};

extern TZJaddForm *ZJaddForm;
extern TXSZJaddForm *XSZJaddForm;
extern TXyyZJaddForm *XyyZJaddForm;
