#pragma once
// What the three learning screens share: the status bar along the bottom and the chapter
// navigation (the chapter combo and the two step buttons).
#include "modalwindow.h"

#include <QDateTime>
#include <QWidget>

class QAbstractButton;
class QComboBox;
class QLabel;
class QTimer;

// Three fixed-width panels: a fixed text, the current chapter, and the date and time.
class LearningStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit LearningStatusBar(QWidget *parent = nullptr);

    QString panelText(int index) const;
    void setFixedText(const QString &text); // panel 0
    // Rewrites panels 1 and 2 for the chapter at the clock's present time.
    void showStatus(const QString &chapter);

    static QString chapterText(const QString &chapter);
    static QString timeText(const QDateTime &now);

private:
    QLabel *m_panels[3];
};

// A learning screen: borderless and maximised. The subclass builds its form, hands over its shared
// pieces with bindSharedPieces(), and reloads its chapter's entries in LoadChapterItems().
class LearningScreen : public ModalWindow {
    Q_OBJECT
public:
    explicit LearningScreen(QWidget *parent = nullptr);

    void ShowStatus();
    void CB1Change();
    void UpSbClick();
    void DownSbClick();
    void Timer1Timer();

    virtual void LoadChapters() = 0;
    virtual void LoadChapterItems() = 0;

    QTimer *Timer1;

protected:
    // The screen's global; the navigation and the show reach the loads through it.
    virtual LearningScreen *instance() const = 0;
    // Runs FormCreate's status and starts Timer1.
    void bindSharedPieces(QComboBox *cb1, QAbstractButton *upSb, QAbstractButton *downSb,
                          LearningStatusBar *sb1);
    void showEvent(QShowEvent *event) override;

private:
    void stepChapter(int delta);
    QComboBox *m_cb1 = nullptr;
    LearningStatusBar *m_sb1 = nullptr;
};
