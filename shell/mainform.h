#pragma once
#include <QRect>
#include <QVector>
#include <QWidget>

class QLineEdit;
class QLabel;
class QFrame;
class QToolButton;
class TLabel3D;
namespace Ui { class TMainForm; }

// The main menu: the program's main window, borderless and maximised, open for the whole run.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // The integer entry check of the chapter and entry dialogs; uses no state of the window.
    bool CheckIntegerEdit(QLineEdit *edit);

    QFrame *Panel2;
    QLabel *Image1;
    TLabel3D *XTLB;
    TLabel3D *comlb;
    TLabel3D *Label3D2;
    TLabel3D *Label3D3;
    TLabel3D *Label3D4;
    TLabel3D *Label3D5;
    TLabel3D *Label3D6;
    QToolButton *szsb;
    QToolButton *xssb;
    QToolButton *xyysb;
    QToolButton *SSSB;
    QToolButton *ABOUTSB;
    QToolButton *MINISB;
    QToolButton *QuitSb;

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

    Ui::TMainForm *ui;
    // Where each control sits on the design-sized menu; the group is centred on a larger screen.
    QVector<QPair<QWidget *, QRect>> m_design;
};

extern TMainForm *MainForm;
