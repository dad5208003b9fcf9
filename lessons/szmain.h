#pragma once
#include "learningscreen.h"
#include "ui_szmain.h"

#include <QIcon>
#include <QString>

// The literacy learning screen: the chapters in a drop-down list, the chosen chapter's characters
// as large red captions; a click on one opens the pronunciation popup.
class TszmainForm : public LearningScreen, public Ui::TszmainForm {
    Q_OBJECT
public:
    TszmainForm();

    void LoadChapters() override;
    void LoadChapterItems() override;

    void ListView1Click();

    QIcon ImageList1; // the sound symbol beside every character

protected:
    LearningScreen *instance() const override;
    ModalWindow *createHelp() const override;
    ModalWindow *createChapterList() const override;
    ModalWindow *createEntryList() const override;
};

extern TszmainForm *szmainForm;
// The character clicked last, and its pinyin line; kept until the program ends.
extern QString CurCharName;
extern QString CurCharPinyin;
