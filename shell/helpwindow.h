#pragma once
#include "modalwindow.h"

#include <QStringList>
#include <memory>

class QPlainTextEdit;
namespace Ui { class HelpWindow; }

// A help window: fixed lines of instructions in a read-only text that can be selected and
// copied. The lessons differ in caption, outer size and text.
class HelpWindow : public ModalWindow {
    Q_OBJECT
public:
    HelpWindow(const QString &caption, const QSize &outerSize, const QStringList &lines);
    ~HelpWindow() override;

    QPlainTextEdit *ME1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::HelpWindow> ui;
};
