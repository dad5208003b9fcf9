// Without a working audio device the real player stays silent and the program goes on.
#include "sound.h"

#include <QCoreApplication>
#include <QTest>

class TestSoundNoDevice : public QObject {
    Q_OBJECT
private slots:
    void playsSilently()
    {
        qputenv("SDL_AUDIODRIVER", "lum-no-such-driver");
        for (int i = 0; i < 3; ++i) {
            lum::playSound(QCoreApplication::applicationFilePath());
            lum::playSound("no such.wav");
            lum::stopSound();
        }
    }
};

QTEST_MAIN(TestSoundNoDevice)
#include "tst_soundnodevice.moc"
