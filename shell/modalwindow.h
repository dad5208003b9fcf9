#pragma once
#include <QDialog>
#include <QPoint>
#include <QSize>

// The windows shown modally: parentless, deleted on close, and closed only by what they offer
// themselves (Esc does not close them).
class ModalWindow : public QDialog {
    Q_OBJECT
public:
    explicit ModalWindow(QWidget *parent = nullptr);

protected:
    // A fixed place on the screen and a size that counts the frame, as a designed window has.
    void placeOuter(const QPoint &topLeft, const QSize &outer);
    // A title bar with the close box only.
    void useCloseBoxOnly();

    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void applyPlacement();
    QPoint m_topLeft;
    QSize m_outer;
    bool m_placed = false;
    bool m_framed = false; // the size has been corrected for the window manager's frame
};
