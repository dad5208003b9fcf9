/*
 * Drives and reads back SDL's disk audio driver for tests. The DiskAudio constructor points SDL at
 * an output file through environment variables. waitFor polls that file's size until enough
 * real-time output has built up. windowsFrom reads from a byte offset and passes the raw
 * interleaved 16-bit frames to classify, which labels each 50 ms window by how evenly its zero
 * crossings fall. writeTone makes fixture WAV files whose pitches classify can recognise.
 */
#include "diskaudio.h"
#include "sdlsound.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace diskaudio {
namespace {
constexpr int kWindowFrames = lum::kSoundRate / 20; // 50 ms
// Two bytes per 16-bit sample times the channel count; classify reads only the first sample of
// each frame.
constexpr qint64 kFrameBytes = 2 * lum::kSoundChannels;
} // namespace

qint64 bytesFor(double seconds) { return qint64(seconds * lum::kSoundRate) * kFrameBytes; }

bool writeTone(const QString &path, double hz, double seconds)
{
    const int rate = 22050;
    // Mono 16-bit PCM at 22050 Hz: 0.5 s gives 11025 frames, a data chunk of 22050 bytes and a
    // RIFF size of 22086.
    const int frames = int(seconds * rate);
    QByteArray wav;
    auto put32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto put16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav.append("RIFF"); put32(36 + frames * 2); wav.append("WAVE");
    wav.append("fmt "); put32(16); put16(1); put16(1); put32(rate); put32(rate * 2); put16(2); put16(16);
    wav.append("data"); put32(frames * 2);
    for (int i = 0; i < frames; ++i)
        put16(quint16(qint16(std::lround(16000.0 * std::sin(2.0 * M_PI * hz * i / rate)))));
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(wav) == wav.size();
}

// A window is a tone only if its zero crossings are evenly spaced, as a pure tone's are and a
// mixture's or a bell's are not.
QString classify(const QByteArray &pcm)
{
    QString out;
    const qint64 frames = pcm.size() / kFrameBytes;
    // A trailing part shorter than a full window is dropped.
    for (qint64 w = 0; w + kWindowFrames <= frames; w += kWindowFrames) {
        int peak = 0;
        QList<int> crossings;
        qint16 prev = 0;
        for (int i = 0; i < kWindowFrames; ++i) {
            qint16 s;
            std::memcpy(&s, pcm.constData() + (w + i) * kFrameBytes, 2); // left channel
            peak = std::max(peak, std::abs(int(s)));
            if (i > 0 && ((prev < 0) != (s < 0)))
                crossings.append(i);
            prev = s;
        }
        if (peak < 64) {
            out += '.';
            continue;
        }
        char label = '?';
        if (crossings.size() >= 4) {
            // Crossings at frames 10, 60, 110 and 160 give half = 150 / 3 = 50 frames per half
            // period, so hz = kSoundRate / 100; each gap of 50 is within 2 frames of that, so the
            // window counts as even. Fewer than four crossings leave the window '?'.
            const double half = double(crossings.last() - crossings.first()) / (crossings.size() - 1);
            bool even = true;
            for (int i = 1; i < crossings.size(); ++i)
                even = even && std::abs(crossings[i] - crossings[i - 1] - half) <= 2.0;
            const double hz = lum::kSoundRate / (2.0 * half);
            auto near = [&](double f) { return even && std::abs(hz - f) < f * 0.05; };
            label = near(kToneA) ? 'A' : near(kToneB) ? 'B' : near(kBeep) ? 'b' : '?';
        }
        out += QLatin1Char(label);
    }
    return out;
}
} // namespace diskaudio

DiskAudio::DiskAudio(const QString &output) : m_output(output)
{
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output));
}

qint64 DiskAudio::size() const { return QFileInfo(m_output).size(); }

bool DiskAudio::waitFor(qint64 from, double seconds) const
{
    const qint64 target = from + diskaudio::bytesFor(seconds);
    // Polls every 10 ms and gives up after 6000 polls, about a minute.
    for (int i = 0; i < 6000 && size() < target; ++i)
        QTest::qWait(10);
    return size() >= target;
}

QString DiskAudio::windowsFrom(qint64 from) const
{
    QFile f(m_output);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Rounds the offset down to a whole frame so samples stay aligned: with 4-byte frames, 1003
    // becomes 1000. An unreadable file yields an empty string.
    f.seek(from - from % diskaudio::kFrameBytes);
    return diskaudio::classify(f.readAll());
}
