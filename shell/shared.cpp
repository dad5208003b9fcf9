#include "shared.h"
#include "clock.h"
#include "intconv.h"
#include "messagebox.h"

#include <QLineEdit>
#include <QTime>

QString OldName;
QString SoundFile;
qint32 NoSoundBlinkCount = 0;

namespace {
int msOfMinute()
{
    const QTime t = lum::clock().now().time();
    return t.second() * 1000 + t.msec();
}
} // namespace

void WaitSeconds(int n)
{
    const int start = msOfMinute();
    for (;;) {
        int elapsed = msOfMinute() - start;
        if (elapsed < 0)
            elapsed += 60000;
        if (elapsed >= n * 1000)
            return;
        // A short sleep between readings keeps the processor free; events still wait.
        lum::clock().sleepMs(5);
    }
}

bool CheckIntegerEdit(QLineEdit *edit)
{
    const auto value = lum::convertInteger(edit->text());
    if (value && *value > 0)
        return true;
    lum::messageBox(nullptr, QStringLiteral("此编辑框只能输入正整数"), QStringLiteral("注意"),
                    lum::MB_OK | lum::MB_ICONWARNING);
    edit->clear();
    edit->setFocus();
    return false;
}
