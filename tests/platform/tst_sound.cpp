// The real sound player end to end: SDL's disk driver writes everything it plays, silence
// included, into a file, which the tests read back and classify in short windows by pitch.
#include "sdlsound.h"
#include "sound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <QtEndian>
#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kWindowFrames = lum::kSoundRate / 20; // 50 ms
constexpr qint64 kFrameBytes = 2 * lum::kSoundChannels;
constexpr double kToneA = 440.0;
constexpr double kToneB = 1500.0;
constexpr double kBeep = 880.0;

qint64 bytesFor(double seconds) { return qint64(seconds * lum::kSoundRate) * kFrameBytes; }

void writeTone(const QString &path, double hz, double seconds)
{
    const int rate = 22050;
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
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(wav), wav.size());
}

// One character per 50 ms window: '.' silence, 'A' and 'B' the fixture tones, 'b' the beep,
// '?' any other sound. A window is a tone only if its zero crossings are evenly spaced, as a
// pure tone's are and a mixture's or a bell's are not.
QString classify(const QByteArray &pcm)
{
    QString out;
    const qint64 frames = pcm.size() / kFrameBytes;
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

// The loudness of a sound in 50 ms windows from its first audible sample on: the peak of each
// window, from 16-bit samples `stride` apart at `rate` per second.
QList<int> envelope(const QByteArray &pcm, int stride, int rate)
{
    const qsizetype count = pcm.size() / 2 / stride;
    auto sample = [&](qsizetype i) {
        qint16 s;
        std::memcpy(&s, pcm.constData() + i * stride * 2, 2);
        return std::abs(int(s));
    };
    qsizetype i = 0;
    while (i < count && sample(i) < 64)
        ++i;
    QList<int> peaks;
    for (const int window = rate / 20; i + window <= count; i += window) {
        int peak = 0;
        for (int j = 0; j < window; ++j)
            peak = std::max(peak, sample(i + j));
        peaks << peak;
    }
    return peaks;
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_output;
    QString m_chinese;

    qint64 outputSize() const { return QFileInfo(m_output).size(); }

    // Waits until the driver has written this much more after `from`; the driver writes in
    // real time, so this is a wait of about that long, however slow the machine.
    bool waitForOutput(qint64 from, double seconds) const
    {
        const qint64 target = from + bytesFor(seconds);
        for (int i = 0; i < 6000 && outputSize() < target; ++i)
            QTest::qWait(10);
        return outputSize() >= target;
    }

    QString windowsFrom(qint64 from) const
    {
        QFile f(m_output);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        f.seek(from - from % kFrameBytes);
        return classify(f.readAll());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_output = m_dir.filePath("output.raw");
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_output));
        writeTone(m_dir.filePath("a.wav"), kToneA, 1.0);
        m_chinese = m_dir.filePath("录音 二.wav");
        writeTone(m_chinese, kToneB, 2.0);
        QFile bad(m_dir.filePath("bad.wav"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("this is not a recording\n");
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    // A bare name found from the current directory, cut off by a second play (a Chinese file
    // name), which the empty name silences.
    void playCutAndStop()
    {
        lum::playSound("a.wav");
        QVERIFY(waitForOutput(0, 0.4));
        lum::playSound(m_chinese);
        QVERIFY(waitForOutput(outputSize(), 0.5));
        lum::stopSound();
        const qint64 stoppedAt = outputSize();
        QVERIFY(waitForOutput(stoppedAt, 1.0));

        const QString all = windowsFrom(0);
        const int firstB = all.indexOf('B');
        QVERIFY2(all.count('A') >= 3, qPrintable(all));
        QVERIFY2(firstB > 0 && all.mid(firstB, 3) == "BBB", qPrintable(all));
        QVERIFY2(all.indexOf('A', firstB) < 0, qPrintable(all));
        // The second tone had more than a second left when it was stopped; after the stop only
        // what was already on its way to the device sounds, and nothing else (no default sound).
        const QString tail = windowsFrom(stoppedAt);
        static const QRegularExpression stoppedThenSilent(QStringLiteral("^B{0,3}\\.{10,}$"));
        QVERIFY2(stoppedThenSilent.match(tail).hasMatch(), qPrintable(all + " / " + tail));
    }

    // A recording of the sample library, as the lessons play it, is what is heard: its loudness
    // rises and falls as the file's does.
    void sampleRecording()
    {
        QFile file(QStringLiteral(LUM_SAMPLE_DIR "/字语音库/一.wav"));
        if (!file.open(QIODevice::ReadOnly))
            QSKIP("the sample library is not built");
        const QByteArray wav = file.readAll();
        const qsizetype data = wav.indexOf("data");
        QVERIFY(wav.startsWith("RIFF") && data > 0);
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 22), quint16(1)); // mono
        const int rate = int(qFromLittleEndian<quint32>(wav.constData() + 24));
        const QList<int> recorded = envelope(wav.mid(data + 8), 1, rate).mid(0, 4);
        QCOMPARE(recorded.size(), 4);

        const qint64 from = outputSize();
        lum::playSound(file.fileName());
        QVERIFY(waitForOutput(from, 1.0));
        QFile out(m_output);
        QVERIFY(out.open(QIODevice::ReadOnly));
        out.seek(from - from % kFrameBytes);
        const QList<int> heard = envelope(out.readAll(), lum::kSoundChannels, lum::kSoundRate);
        QVERIFY2(heard.size() >= 4, qPrintable(windowsFrom(from)));
        for (int i = 0; i < 4; ++i)
            QVERIFY2(std::abs(heard[i] - recorded[i]) <= recorded[i] / 5,
                     qPrintable(QStringLiteral("window %1: heard %2, recorded %3")
                                    .arg(i).arg(heard[i]).arg(recorded[i])));
    }

    void defaultSound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("themeBell");
        QTest::newRow("missing file") << "no such.wav" << true;
        QTest::newRow("not a recording") << "bad.wav" << true;
        QTest::newRow("missing folder") << "/no/such/folder/x.wav" << true;
        QTest::newRow("theme sound missing") << "no such.wav" << false;
    }

    void defaultSound()
    {
        QFETCH(QString, name);
        QFETCH(bool, themeBell);
        const QString theme = lum::defaultSoundFile();
        QVERIFY(QFileInfo::exists(theme));
        if (!themeBell)
            lum::setDefaultSoundFile(m_dir.filePath("no bell.oga"));
        const qint64 from = outputSize();
        lum::playSound(name);
        const bool written = waitForOutput(from, 0.8);
        lum::setDefaultSoundFile(theme);
        QVERIFY(written);

        const QString heard = windowsFrom(from);
        QVERIFY2(heard.count('.') < heard.size(), qPrintable(heard));
        QVERIFY2(!heard.contains('A') && !heard.contains('B'), qPrintable(heard));
        // The theme's bell decodes (OGG Vorbis); the steady beep is only the fallback.
        QVERIFY2(heard.contains('b') != themeBell, qPrintable(heard));
    }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
