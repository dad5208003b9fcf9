#pragma once
#include "filedialog.h"
#include <QWidget>

class QFrame;
class QLabel;
class QToolButton;
class TLabel3D;
namespace Ui { class TForm1; }

// Lumoset's one window: 建立连接 picks the lesson database and registers the data source for it.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The registration of the chosen database; uses nothing of the window.
    static bool WriteDataSource(const QString &path);

    QFrame *Panel1;
    QLabel *Image1;
    TLabel3D *Label3D1;
    QLabel *Label5;
    QToolButton *GoSb;
    QToolButton *Closesb;
    // The open dialog; it offers the last chosen name again.
    lum::OpenFileRequest op1;

public slots:
    void GoSbClick();
    void ClosesbClick();
    void Label5Click();
    void Label5MouseMove();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormClose();
    void FormDestroy();

    Ui::TForm1 *ui;
};

extern TForm1 *Form1;
