#pragma once
#include "lessondialog.h"

#include <QStringList>
#include <memory>

class QPlainTextEdit;
namespace Ui { class LessonHelpWindow; }

// A lesson's help window: fixed lines of instructions in a read-only text that can be selected
// and copied. The lessons differ in caption, outer size and text.
class LessonHelpWindow : public LessonDialog {
    Q_OBJECT
public:
    LessonHelpWindow(const QString &caption, const QSize &outerSize, const QStringList &lines);
    ~LessonHelpWindow() override;

    QPlainTextEdit *ME1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::LessonHelpWindow> ui;
};

// The literacy lesson's help window.
class TMYHLPForm : public LessonHelpWindow {
    Q_OBJECT
public:
    TMYHLPForm();
    ~TMYHLPForm() override;
};

extern TMYHLPForm *MYHLPForm;
