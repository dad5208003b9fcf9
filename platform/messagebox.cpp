/*
 * Shows a message box with Qt from Win32-style flags, mapping the bits to an icon, buttons and a
 * default button, and maps the pressed button back to an ID value. A handler installed for tests
 * may answer instead.
 */
#include "messagebox.h"
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace lum {
namespace {
// While set, it answers every messageBox call and no box is shown.
MessageBoxHandler handler;

// Qt makes the No button the Esc button of a Yes/No box by itself; a Win32 Yes/No box has none,
// so Esc and the window's close box do nothing there.
class NoEscape : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The close box is ignored and the event goes no further.
        if (e->type() == QEvent::Close) {
            e->ignore();
            return true;
        }
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)
            return static_cast<QKeyEvent *>(e)->matches(QKeySequence::Cancel);
        return false;
    }
};

int showReal(QWidget *owner, const QString &text, const QString &caption, unsigned flags)
{
    QMessageBox box(owner);
    box.setWindowTitle(caption);
    box.setText(text);
    // The bits are read as nibbles: buttons are in 0xF, icon in 0xF0 and default button in 0xF00.
    // For example, 0x124 gives a question icon, Yes and No, and No as the default.
    switch (flags & 0xF0) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    const bool second = (flags & 0xF00) == MB_DEFBUTTON2;
    switch (flags & 0xF) {
    case MB_YESNO: {
        QPushButton *yes = box.addButton(QMessageBox::Yes);
        QPushButton *no = box.addButton(QMessageBox::No);
        box.setDefaultButton(second ? no : yes);
        // The filter is a child of the box, so it goes when the box does.
        box.installEventFilter(new NoEscape(&box));
        break;
    }
    case MB_OKCANCEL: {
        QPushButton *ok = box.addButton(QMessageBox::Ok);
        QPushButton *cancel = box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(second ? cancel : ok);
        box.setEscapeButton(cancel);
        break;
    }
    // Any other button code gets a single OK.
    default:
        box.setDefaultButton(box.addButton(QMessageBox::Ok));
        break;
    }
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    // OK, and a box closed without a clicked button, both give IDOK.
    default: return IDOK;
    }
}
} // namespace

int messageBox(QWidget *owner, const QString &text, const QString &caption, unsigned flags)
{
    return handler ? handler(owner, text, caption, flags) : showReal(owner, text, caption, flags);
}

void setMessageBoxHandler(MessageBoxHandler h) { handler = std::move(h); }

} // namespace lum
