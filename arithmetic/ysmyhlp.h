#pragma once
#include <QDialog>
#include <memory>

namespace Ui { class TYSMYHLPForm; }

// How to use the arithmetic practice.
class TYSMYHLPForm : public QDialog {
    Q_OBJECT
public:
    explicit TYSMYHLPForm(QWidget *parent = nullptr);
    ~TYSMYHLPForm() override;


protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<Ui::TYSMYHLPForm> m_ui;
};

extern TYSMYHLPForm *YSMYHLPForm;
