#pragma once
#include <QString>

namespace lum {

// Plays recordings by file name, asynchronously, on one channel: a new play cuts off the one
// still sounding, the empty name stops any sound, and a name that cannot be played plays the
// system's default sound.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &name) = 0;
};

// The real player; audio is opened on the first play.
SoundPlayer &systemSoundPlayer();
SoundPlayer &soundPlayer();
// nullptr puts the real player back.
void setSoundPlayer(SoundPlayer *p);

inline void playSound(const QString &name) { soundPlayer().play(name); }
inline void stopSound() { soundPlayer().play(QString()); }

} // namespace lum
