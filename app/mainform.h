#pragma once
#include "ui_mainform.h"

#include <QRect>
#include <QVector>
#include <QWidget>

class QLineEdit;

// The main menu: the program's main window, borderless and maximised, open for the whole run.
class TMainForm : public QWidget, public Ui::TMainForm {
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // The integer entry check of the chapter and entry dialogs; uses no state of the window.
    bool CheckIntegerEdit(QLineEdit *edit);

public slots:
    void szsbClick();
    void xssbClick();
    void xyysbClick();
    void SSSBClick();
    void ABOUTSBClick();
    void QuitSbClick();
    void MINISBClick();
    void comlbClick();
    void comlbMouseMove();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormClose();
    void FormDestroy();
    void placeControls();

    // Where each control sits on the design-sized menu; the group is centred on a larger screen.
    QVector<QPair<QWidget *, QRect>> m_design;
};

extern TMainForm *MainForm;
