#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class TFlatSpeedButton;
namespace Ui { class TAboutForm; }

// The about box: the title line and the maker's website; OK or Esc closes it.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *parent = nullptr);
    ~TAboutForm() override;

    QFrame *Panel1;
    QLabel *Label2;
    QFrame *Bevel1;
    QLabel *Image3;
    QLabel *Label3;
    QLabel *Image2;
    TFlatSpeedButton *NextSb;

public slots:
    void NextSbClick();
    void Label3Click();
    void Label3MouseMove();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Returns true when it took the key.
    bool FormKeyPress(const QKeyEvent *event);
    void FormClose();
    void FormDestroy();

    Ui::TAboutForm *ui;
};

extern TAboutForm *AboutForm;
