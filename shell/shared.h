#pragma once
#include <QString>

// State that the lesson windows share through the main menu's unit; each keeps its last value.
extern QString OldName;       // the name of the chapter or entry an editor opened for modification
extern QString SoundFile;     // the recording the lesson windows play next
extern qint32 NoSoundBlinkCount;

// Waits `n` whole seconds (1 to 59) of clock time without processing any event.
void WaitSeconds(int n);
