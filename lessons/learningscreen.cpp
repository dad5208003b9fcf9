/*
 * Provides the pieces shared by each lesson's learning screen: a three-panel status bar that shows
 * the current chapter and a clock, and a LearningScreen base that wires the top bar's buttons and
 * chapter combo. The subclass's form must call bindSharedPieces after its own setup. That call
 * maximises the window, fills the top bar, connects the buttons and starts Timer1, which refreshes
 * the status once a second. Chapters load through instance(), the screen's global, and the editors
 * open modally through opening(), after which the chapters are read again.
 */
#include "learningscreen.h"

#include "application.h"
#include "clock.h"
#include "dataaccess.h"
#include "dm.h"
#include "look.h"
#include "pictures.h"
#include "sound.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QToolButton>

namespace {

// The locale's long time format (with seconds) without its time-zone part.
QString longTimeFormatWithoutZone()
{
    const QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        // Letters inside single quotes are literal text in Qt formats, so a quoted t is kept, and
        // the quotes themselves are copied.
        if (c == u'\'')
            quoted = !quoted;
        // With "h:mm:ss t" the result is "h:mm:ss". With "h:mm:ss (t)" dropping t gives "h:mm:ss
        // ()", removing the brackets gives "h:mm:ss ", and trimming gives "h:mm:ss".
        if (!quoted && c == u't')
            continue;
        out += c;
    }
    out = out.trimmed();
    // A zone written in brackets leaves the brackets behind.
    out.remove(QStringLiteral("()"));
    return out.trimmed();
}

} // namespace

LearningStatusBar::LearningStatusBar(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(2);
    // The first two panels get these fixed widths; for the third the width is only a minimum.
    static const int widths[3] = {200, 250, 200};
    static const char *const texts[3] = {"小朋友,快乐学习每一天!", "  现在章节:", "当前时间 ："};
    for (int i = 0; i < 3; ++i) {
        auto *panel = new QLabel(QString::fromUtf8(texts[i]), this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | (i == 0 ? QFrame::Raised : QFrame::Sunken));
        panel->setTextFormat(Qt::PlainText);
        m_panels[i] = panel;
        // As on the platform's status bar, the last panel reaches to the right edge.
        if (i < 2) {
            panel->setFixedWidth(widths[i]);
            row->addWidget(panel);
        } else {
            panel->setMinimumWidth(widths[i]);
            row->addWidget(panel, 1);
        }
    }
}

// The index must be 0 to 2, the size of m_panels.
QString LearningStatusBar::panelText(int index) const { return m_panels[index]->text(); }

QString LearningStatusBar::chapterText(const QString &chapter)
{
    return QStringLiteral("  现在章节:") + chapter;
}

QString LearningStatusBar::timeText(const QDateTime &now)
{
    // Qt numbers the days from 1 (Monday) to 7 (Sunday), and % 7 turns Sunday into 0, the string's
    // first character. A Wednesday gives 3 % 7 = 3, the fourth character.
    static const QString weekdays = QStringLiteral("日一二三四五六");
    return QStringLiteral("当前时间:  ") + now.date().toString(QStringLiteral("yyyy年MM月dd日"))
        + QStringLiteral("  ") + QLocale::system().toString(now.time(), longTimeFormatWithoutZone())
        + QStringLiteral("    星期") + weekdays.at(now.date().dayOfWeek() % 7);
}

void LearningStatusBar::showStatus(const QString &chapter)
{
    m_panels[1]->setText(chapterText(chapter));
    m_panels[2]->setText(timeText(lum::clock().now()));
}

LearningScreen::LearningScreen(const LessonModule &module) : m_module(module)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // Timer1 is only created here. It starts in bindSharedPieces, since ShowStatus needs m_sb1 and
    // CB1.
    connect(Timer1, &QTimer::timeout, this, lum::guarded([this] { Timer1Timer(); }));
}

void LearningScreen::bindSharedPieces(QFrame *panel1, LearningStatusBar *sb1)
{
    // After the subclass's form has set its design size, which would undo it.
    lum::maximise(this);
    // The widgets used below, from Label3D7 to the buttons and CB1, exist only after this setupUi.
    Ui::LessonTopBar::setupUi(panel1);
    lum::applyPixelSizes(panel1);
    m_sb1 = sb1;
    Label3D7->setText(m_module.screen.title);
    Label3D7->setFixedHeight(Label3D7->fontMetrics().height() + 4);
    zsb->setText(m_module.screen.entriesButton);
    setPictures({{HELPSB, "help"}, {zjsb, "chapters"},
        {zsb, "entries"}, {UpSb, "previous"}, {DownSb, "next"}, {QuitSb, "return"}});
    lum::colourCombo(CB1);

    // Only the user's pick counts as a change; a selection made by code is not one.
    connect(CB1, &QComboBox::activated, this, lum::guarded([this] { CB1Change(); }));
    lum::connectClicks(this, {
        {UpSb, &LearningScreen::UpSbClick},
        {DownSb, &LearningScreen::DownSbClick},
        {HELPSB, &LearningScreen::HELPSBClick},
        {zjsb, &LearningScreen::zjsbClick},
        {zsb, &LearningScreen::zsbClick},
        {QuitSb, &LearningScreen::QuitSbClick},
    });
    // Shows the status at once, so the panels don't wait a second for the first tick.
    ShowStatus();
    Timer1->start();
}

void LearningScreen::FormShow()
{
    if (LearningScreen *screen = instance())
        screen->LoadChapters();
}

void LearningScreen::fillChapters() { fillChapterCombo(CB1, m_module); }

void LearningScreen::locateEntry(const QString &name, int position)
{
    lum::Query &q = *dm->ALLQuery;
    // An empty name picks the row by position; otherwise the row is found by name, without regard
    // to case.
    if (name.isEmpty())
        q.setRecNo(position);
    else
        q.locate(m_module.nameColumn, name, lum::loCaseInsensitive);
}

void LearningScreen::ShowStatus() { m_sb1->showStatus(CB1->currentText()); }

void LearningScreen::Timer1Timer() { ShowStatus(); }

void LearningScreen::CB1Change()
{
    if (LearningScreen *screen = instance())
        screen->LoadChapterItems();
}

void LearningScreen::UpSbClick() { stepChapter(-1); }

void LearningScreen::DownSbClick() { stepChapter(+1); }

void LearningScreen::stepChapter(int delta)
{
    // With fewer than two chapters there is nothing to step to. At either end the step is ignored
    // rather than wrapping: with 3 chapters at index 2, +1 gives 3, which is out of range.
    if (CB1->count() < 2)
        return;
    const int next = CB1->currentIndex() + delta;
    if (next < 0 || next >= CB1->count())
        return;
    // setCurrentIndex does not emit activated, so the load is called here directly.
    CB1->setCurrentIndex(next);
    if (LearningScreen *screen = instance())
        screen->LoadChapterItems();
}

// Shows the window modally. However an editor closes, it has re-pointed the query that the screen
// reads, so the screen then reads its chapters again.
void LearningScreen::opening(ModalWindow *(LearningScreen::*create)() const, bool editor)
{
    if (m_stopSoundBeforeOpening)
        lum::stopSound();
    ModalWindow *window = (this->*create)();
    // Only editors trigger the reload; the help window leaves the query alone.
    if (editor)
        connect(window, &QDialog::finished, this, lum::guarded([this] {
                    if (LearningScreen *screen = instance())
                        screen->LoadChapters();
                }));
    window->exec();
}

void LearningScreen::HELPSBClick() { opening(&LearningScreen::createHelp, false); }

void LearningScreen::zjsbClick() { opening(&LearningScreen::createChapterList, true); }

void LearningScreen::zsbClick() { opening(&LearningScreen::createEntryList, true); }

void LearningScreen::QuitSbClick()
{
    // Stops any playing sound before the screen closes.
    lum::stopSound();
    close();
}
