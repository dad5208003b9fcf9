#pragma once
#include <QDialog>
#include <QPoint>
#include <QSize>
#include <functional>
#include <type_traits>
#include <utility>

// The windows shown modally: parentless, deleted on close, and closed only by what they offer
// themselves (Esc does not close them).
class ModalWindow : public QDialog {
    Q_OBJECT
public:
    explicit ModalWindow(QWidget *parent = nullptr);
    ~ModalWindow() override;

    // Runs once, first thing when the window is destroyed.
    void whenDestroyed(std::function<void()> f) { m_forget = std::move(f); }

    // A window that offers no minimise box cannot be lost: a window manager that minimises it
    // anyway sees it back at once, on top and with the focus, since the modal window behind it
    // would otherwise refuse every click with nothing on screen to close.
    void keepOnScreen() { m_keepOnScreen = true; }

protected:
    // A fixed place on the screen and a size that counts the frame, as a designed window has.
    void placeOuter(const QPoint &topLeft, const QSize &outer);
    // A title bar with the close box only; the window is kept on screen.
    void useCloseBoxOnly();
    // A title bar without border icons, maximised: the window's own button is the way back. It
    // is kept on screen.
    void useCaptionOnlyMaximised();

    // Runs when the program shows the window (not when a window manager shows it again); what
    // it throws goes to the standard error report.
    virtual void FormShow() {}

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyPlacement();
    QPoint m_topLeft;
    QSize m_outer;
    bool m_placed = false;
    bool m_framed = false; // the size has been corrected for the window manager's frame
    bool m_keepOnScreen = false;
    std::function<void()> m_forget;
};

namespace lum {

// A window's life: created (owned by the application) into its global, which is cleared again
// when the window is destroyed. The opener may fill the window's controls before showing it.
template <typename W, typename... Args> W *createWindow(W *&global, Args &&...args)
{
    static_assert(std::is_base_of_v<ModalWindow, W>);
    W *w = new W(std::forward<Args>(args)...);
    global = w;
    w->whenDestroyed([&global, w] {
        if (global == w)
            global = nullptr;
    });
    return w;
}

// Creates the window into its global and shows it modally; returns once it has closed.
template <typename W> void showModal(W *&global)
{
    createWindow(global)->exec();
}

} // namespace lum
