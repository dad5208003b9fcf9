#include "lessonhelp.h"
#include "helptexts.h"
#include "ui_lessonhelp.h"

#include <QPlainTextEdit>
#include <QShowEvent>

TMYHLPForm *MYHLPForm = nullptr;

LessonHelpWindow::LessonHelpWindow(const QString &caption, const QSize &outerSize,
                                   const QStringList &lines)
    : ui(std::make_unique<Ui::LessonHelpWindow>())
{
    ui->setupUi(this);
    ME1 = ui->ME1;
    useCloseBoxOnly();
    setWindowTitle(caption);
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);
    // The text lies on the window's own face colour.
    QPalette p = ME1->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Button));
    ME1->setPalette(p);
    ME1->setPlainText(lines.join(u'\n'));
    placeOuter(QPoint(96, 64), outerSize);
}

LessonHelpWindow::~LessonHelpWindow() = default;

void LessonHelpWindow::showEvent(QShowEvent *event)
{
    LessonDialog::showEvent(event);
    ME1->setFocus();
}

TMYHLPForm::TMYHLPForm()
    : LessonHelpWindow(QStringLiteral("使用方法"), QSize(479, 467), literacyHelpLines())
{
    setObjectName(QStringLiteral("MYHLPForm"));
}

TMYHLPForm::~TMYHLPForm()
{
    if (MYHLPForm == this)
        MYHLPForm = nullptr;
}
