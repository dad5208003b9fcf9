#pragma once
#include "modalwindow.h"
#include "ui_helpwindow.h"

#include <QStringList>

// A help window: fixed lines of instructions in a read-only text that can be selected and
// copied. The lessons differ in caption, outer size and text.
class HelpWindow : public ModalWindow, public Ui::HelpWindow {
    Q_OBJECT
public:
    HelpWindow(const QString &caption, const QSize &outerSize, const QStringList &lines);

protected:
    void showEvent(QShowEvent *event) override;
};
