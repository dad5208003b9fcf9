#include "shared.h"
#include "clock.h"
#include "intconv.h"
#include "messagebox.h"

#include <QLineEdit>

QString OldName;
QString SoundFile;
qint32 NoSoundBlinkCount = 0;

void WaitSeconds(int n)
{
    // Measured on the monotonic clock, so that setting the local time cannot stretch or cut a
    // wait; the thread sleeps through to the end and reads the clock again only if woken early.
    lum::Clock &clock = lum::clock();
    const qint64 end = clock.monotonicMs() + qint64(n) * 1000;
    for (qint64 left = end - clock.monotonicMs(); left > 0; left = end - clock.monotonicMs())
        clock.sleepMs(left);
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
