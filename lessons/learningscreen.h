#pragma once
// What the three learning screens share: the status bar along the bottom and the chapter
// navigation (the chapter combo and the two step buttons).
#include "modalwindow.h"
#include "modules.h"
#include "ui_lessontopbar.h"

#include <QDateTime>
#include <QWidget>

class QLabel;
class QTimer;

// Three fixed-width panels: a fixed text, the current chapter, and the date and time.
class LearningStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit LearningStatusBar(QWidget *parent = nullptr);

    QString panelText(int index) const;
    // Rewrites panels 1 and 2 for the chapter at the clock's present time.
    void showStatus(const QString &chapter);

    static QString chapterText(const QString &chapter);
    static QString timeText(const QDateTime &now);

private:
    QLabel *m_panels[3];
};

// A learning screen: borderless and maximised, its top bar (Panel1) shared by the three lessons.
// The subclass builds its form, which holds an empty Panel1 and the status bar, hands both over with
// bindSharedPieces(), and reloads its chapter's entries in LoadChapterItems().
class LearningScreen : public ModalWindow, public Ui::LessonTopBar {
    Q_OBJECT
public:
    explicit LearningScreen(const LessonModule &module);

    const LessonModule &module() const { return m_module; }

    void ShowStatus();
    void CB1Change();
    void UpSbClick();
    void DownSbClick();
    void Timer1Timer();
    void HELPSBClick();
    void zjsbClick();
    void zsbClick();
    void QuitSbClick();

    virtual void LoadChapters() = 0;
    virtual void LoadChapterItems() = 0;

    QTimer *Timer1;

protected:
    // The screen's global; the navigation and the show reach the loads through it.
    virtual LearningScreen *instance() const = 0;
    // The lesson's windows that the top bar opens, each created into its global.
    virtual ModalWindow *createHelp() const = 0;
    virtual ModalWindow *createChapterList() const = 0;
    virtual ModalWindow *createEntryList() const = 0;
    // Maximises the screen, fills the top bar, runs FormCreate's status and starts Timer1.
    void bindSharedPieces(QFrame *panel1, LearningStatusBar *sb1);
    // Refills CB1 with the module's chapters in number order and chooses the first.
    void fillChapters();
    // Makes an entry of the chosen chapter the current row of ALLQuery: the first in number order
    // with that name, letter case ignored. An empty name cannot tell rows apart, so its row is
    // the one at the entry's position in the list, which holds the rows in the same order.
    void locateEntry(const QString &name, int position);
    void FormShow() override;
    // The poem and English screens stop any sound before the top bar opens a window.
    bool m_stopSoundBeforeOpening = false;

private:
    void stepChapter(int delta);
    void opening(ModalWindow *(LearningScreen::*create)() const, bool editor);
    const LessonModule &m_module;
    LearningStatusBar *m_sb1 = nullptr;
};
