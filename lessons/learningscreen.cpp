#include "learningscreen.h"

#include "clock.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QShowEvent>
#include <QTimer>

namespace {

// The locale's long time format (with seconds) without its time-zone part.
QString longTimeFormatWithoutZone()
{
    const QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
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

QString LearningStatusBar::panelText(int index) const { return m_panels[index]->text(); }

void LearningStatusBar::setFixedText(const QString &text) { m_panels[0]->setText(text); }

QString LearningStatusBar::chapterText(const QString &chapter)
{
    return QStringLiteral("  现在章节:") + chapter;
}

QString LearningStatusBar::timeText(const QDateTime &now)
{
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

LearningScreen::LearningScreen(QWidget *parent) : ModalWindow(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowState(Qt::WindowMaximized);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &LearningScreen::Timer1Timer);
}

void LearningScreen::bindSharedPieces(QComboBox *cb1, QAbstractButton *upSb,
                                      QAbstractButton *downSb, LearningStatusBar *sb1)
{
    m_cb1 = cb1;
    m_sb1 = sb1;
    // Only the user's pick counts as a change; a selection made by code is not one.
    connect(cb1, &QComboBox::activated, this, [this] { CB1Change(); });
    connect(upSb, &QAbstractButton::clicked, this, [this] { UpSbClick(); });
    connect(downSb, &QAbstractButton::clicked, this, [this] { DownSbClick(); });
    ShowStatus();
    Timer1->start();
}

void LearningScreen::showEvent(QShowEvent *event)
{
    ModalWindow::showEvent(event);
    if (!event->spontaneous())
        if (LearningScreen *screen = instance())
            screen->LoadChapters();
}

void LearningScreen::ShowStatus() { m_sb1->showStatus(m_cb1->currentText()); }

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
    if (m_cb1->count() < 2)
        return;
    const int next = m_cb1->currentIndex() + delta;
    if (next < 0 || next >= m_cb1->count())
        return;
    m_cb1->setCurrentIndex(next);
    if (LearningScreen *screen = instance())
        screen->LoadChapterItems();
}
