#pragma once
#include "learningscreen.h"
#include "ui_readingscreen.h"

#include <QIcon>
#include <QString>

class QTimer;

// The poem and English learning screens: the chosen chapter's entries in a tree on the left, the
// entry's text in large type on the right, and between them the buttons that step through the
// chapter and read the entry aloud. When an entry has no recording, a short note blinks instead.
class ReadingScreen : public LearningScreen, public Ui::ReadingScreen {
    Q_OBJECT
public:
    void LoadChapters() override;
    void LoadChapterItems() override;
    // Shows the entry's text and stops any sound; `position` is its node's, which finds the row
    // when the name cannot.
    void ShowEntry(const QString &name, int position);
    void ShowNoSoundNote();

    void Tree1Click();
    void LDSBClick();
    void XYSSBClick();
    void SYSSBClick();
    void Tree1KeyDown(int key);
    void Timer4Timer();

    QTimer *Timer4;
    QIcon ImageList1; // the picture beside every entry

protected:
    explicit ReadingScreen(const LessonModule &module);

private:
    void showNode(QTreeWidgetItem *node);
    bool warnIfNothingSelected();
    void step(int delta);
};

// The poems screen.
class TxsmainForm : public ReadingScreen {
    Q_OBJECT
public:
    TxsmainForm();

protected:
    LearningScreen *instance() const override;
    ModalWindow *createHelp() const override;
    ModalWindow *createChapterList() const override;
    ModalWindow *createEntryList() const override;
};

// The English screen.
class TXYYMAINForm : public ReadingScreen {
    Q_OBJECT
public:
    TXYYMAINForm();

protected:
    LearningScreen *instance() const override;
    ModalWindow *createHelp() const override;
    ModalWindow *createChapterList() const override;
    ModalWindow *createEntryList() const override;
};

extern TxsmainForm *xsmainForm;
extern TXYYMAINForm *XYYMAINForm;
