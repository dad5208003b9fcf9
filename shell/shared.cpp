#include "shared.h"
#include "clock.h"

QString OldName;
QString SoundFile;
qint32 NoSoundBlinkCount = 0;

// Placeholder until the helpers land.
void WaitSeconds(int n)
{
    lum::clock().sleepMs(n * 1000);
}
