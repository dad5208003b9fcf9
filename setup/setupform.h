#pragma once
#include "filedialog.h"
#include "ui_setupform.h"

#include <QWidget>

// Lumoset's one window: 建立连接 picks the lesson database and registers the data source for it.
class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The registration of the chosen database; uses nothing of the window.
    static bool WriteDataSource(const QString &path);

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
};

extern TForm1 *Form1;
