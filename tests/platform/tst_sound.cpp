// The real sound player end to end: SDL's disk driver writes everything it plays, silence
// included, into a file, which the tests read back and classify in short windows by pitch.
#include "diskaudio.h"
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

using namespace diskaudio;
constexpr qint64 kFrameBytes = 2 * lum::kSoundChannels;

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
    DiskAudio m_audio{m_dir.filePath("output.raw")};
    QString m_chinese;

    qint64 outputSize() const { return m_audio.size(); }
    bool waitForOutput(qint64 from, double seconds) const { return m_audio.waitFor(from, seconds); }
    QString windowsFrom(qint64 from) const { return m_audio.windowsFrom(from); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(writeTone(m_dir.filePath("a.wav"), kToneA, 1.0));
        m_chinese = m_dir.filePath("录音 二.wav");
        QVERIFY(writeTone(m_chinese, kToneB, 2.0));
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
        QFile out(m_audio.output());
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
