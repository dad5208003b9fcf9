#pragma once
#include <QString>

namespace lum {

// The format the real player opens the audio device with: signed 16-bit samples in the
// machine's byte order, interleaved stereo.
inline constexpr int kSoundRate = 44100;
inline constexpr int kSoundChannels = 2;

// The file played when a name cannot be played; if it cannot be played either, a short beep
// built in memory sounds instead.
QString defaultSoundFile();
void setDefaultSoundFile(const QString &path);

} // namespace lum
