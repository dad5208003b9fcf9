#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace lum {

// The flag and result values of the Win32 message box, which the windows pass as they stand.
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNO = 0x4,
    MB_ICONSTOP = 0x10,
    MB_ICONERROR = MB_ICONSTOP,
    MB_ICONHAND = MB_ICONSTOP,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONEXCLAMATION = MB_ICONWARNING,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON1 = 0x0,
    MB_DEFBUTTON2 = 0x100,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// A modal message box owned by `owner` (nullptr: the application). Returns the button pressed.
int messageBox(QWidget *owner, const QString &text, const QString &caption, unsigned flags);

// Tests answer message boxes in place of a user; an empty handler puts the real box back.
using MessageBoxHandler =
    std::function<int(QWidget *owner, const QString &text, const QString &caption, unsigned flags)>;
void setMessageBoxHandler(MessageBoxHandler handler);

} // namespace lum
