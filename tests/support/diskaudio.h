#pragma once
// The real sound player heard through SDL's disk driver, which writes everything it plays,
// silence included, into a file. The file is read back in 50 ms windows, each classified by
// pitch: '.' silence, 'A' and 'B' the fixture tones, 'b' the default beep, '?' any other sound.
#include <QByteArray>
#include <QString>

namespace diskaudio {
constexpr double kToneA = 440.0;
constexpr double kToneB = 1500.0;
constexpr double kBeep = 880.0;

qint64 bytesFor(double seconds);
// A mono 16-bit WAV file of one pure tone.
bool writeTone(const QString &path, double hz, double seconds);
QString classify(const QByteArray &pcm);
} // namespace diskaudio

class DiskAudio {
public:
    // Sends SDL's sound into `output`: before the process's first play.
    explicit DiskAudio(const QString &output);

    QString output() const { return m_output; }
    qint64 size() const;
    // Waits until the driver has written this much more after `from`; the driver writes in real
    // time, so this is a wait of about that long, however slow the machine.
    bool waitFor(qint64 from, double seconds) const;
    QString windowsFrom(qint64 from) const;

private:
    QString m_output;
};
