#pragma once
#include "learningscreen.h"

#include <QString>
#include <memory>

class CharacterListView;
class QComboBox;
class QFrame;
class QToolButton;
class TLabel3D;
namespace Ui { class TszmainForm; }

// The literacy learning screen: the chapters in a drop-down list, the chosen chapter's characters
// as large red captions; a click on one opens the pronunciation popup.
class TszmainForm : public LearningScreen {
    Q_OBJECT
public:
    TszmainForm();
    ~TszmainForm() override;

    void LoadChapters() override;
    void LoadChapterItems() override;

    void ListView1Click();
    void HELPSBClick();
    void zjsbClick();
    void zsbClick();
    void QuitSbClick();

    QFrame *Panel2;
    QFrame *Panel1;
    TLabel3D *Label3D7;
    QToolButton *HELPSB;
    QToolButton *zjsb;
    QToolButton *zsb;
    QToolButton *UpSb;
    QToolButton *DownSb;
    QComboBox *CB1;
    QToolButton *QuitSb;
    QFrame *Panel4;
    CharacterListView *ListView1;
    LearningStatusBar *Sb1;
    QIcon ImageList1; // the sound symbol beside every character

protected:
    LearningScreen *instance() const override;

private:
    std::unique_ptr<Ui::TszmainForm> ui;
};

extern TszmainForm *szmainForm;
// The character clicked last, and its pinyin line; kept until the program ends.
extern QString CurCharName;
extern QString CurCharPinyin;
