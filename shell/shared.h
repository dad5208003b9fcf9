#pragma once
#include <QString>

class QLineEdit;

// State that the lesson windows share through the main menu's unit; each keeps its last value.
extern QString OldName;       // the name of the chapter or entry an editor opened for modification
extern QString SoundFile;     // the recording the lesson windows play next
extern qint32 NoSoundBlinkCount;

// Waits `n` whole seconds (1 to 59) of clock time without processing any event.
void WaitSeconds(int n);

// True when the edit holds a positive 32-bit integer, its text left as typed. Otherwise warns,
// empties the edit, gives it the focus and returns false.
bool CheckIntegerEdit(QLineEdit *edit);
