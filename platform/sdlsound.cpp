#include "sdlsound.h"
#include "sound.h"

#include <QElapsedTimer>
#include <QFile>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace lum {
namespace {

constexpr int kChannel = 0;
// A machine without audio is tried again only after this long, so that a device plugged in
// later is found without paying for a failed open on every play.
constexpr qint64 kRetryAfterMs = 30000;

QString &defaultSoundPath()
{
    static QString path = QStringLiteral("/usr/share/sounds/freedesktop/stereo/bell.oga");
    return path;
}

// A 16-bit mono WAV file in memory: a quarter second at 880 Hz with short fades against clicks.
std::vector<Uint8> beepWav()
{
    constexpr int rate = 22050;
    constexpr int frames = rate / 4;
    constexpr int fade = rate / 100;
    const Uint32 dataBytes = frames * 2;
    std::vector<Uint8> wav;
    wav.reserve(44 + dataBytes);
    auto put32 = [&](Uint32 v) { for (int i = 0; i < 4; ++i) wav.push_back(Uint8(v >> (8 * i))); };
    auto put16 = [&](Uint16 v) { wav.push_back(Uint8(v)); wav.push_back(Uint8(v >> 8)); };
    auto tag = [&](const char *t) { wav.insert(wav.end(), t, t + 4); };
    tag("RIFF"); put32(36 + dataBytes); tag("WAVE");
    tag("fmt "); put32(16); put16(1); put16(1); put32(rate); put32(rate * 2); put16(2); put16(16);
    tag("data"); put32(dataBytes);
    for (int i = 0; i < frames; ++i) {
        double gain = 0.5;
        if (i < fade)
            gain *= double(i) / fade;
        else if (frames - i < fade)
            gain *= double(frames - i) / fade;
        const double s = gain * std::sin(2.0 * M_PI * 880.0 * i / rate);
        put16(Uint16(Sint16(std::lround(s * 32767.0))));
    }
    return wav;
}

class SdlSoundPlayer final : public SoundPlayer {
public:
    void play(const QString &name) override
    {
        if (!ensureOpen())
            return;
        Mix_HaltChannel(kChannel);
        // Only after the halt is the chunk no longer read by the audio thread.
        if (m_chunk) {
            Mix_FreeChunk(m_chunk);
            m_chunk = nullptr;
        }
        if (name.isEmpty())
            return;
        m_chunk = Mix_LoadWAV(QFile::encodeName(name).constData());
        Mix_Chunk *chunk = m_chunk ? m_chunk : defaultChunk();
        if (chunk)
            Mix_PlayChannel(kChannel, chunk, 0);
    }

    void setDefaultFile(const QString &path)
    {
        defaultSoundPath() = path;
        if (m_default) {
            Mix_HaltChannel(kChannel);
            Mix_FreeChunk(m_default);
            m_default = nullptr;
        }
    }

    void close()
    {
        m_shutDown = true;
        if (!m_open)
            return;
        Mix_HaltChannel(-1);
        if (m_chunk)
            Mix_FreeChunk(m_chunk);
        if (m_default)
            Mix_FreeChunk(m_default);
        m_chunk = m_default = nullptr;
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_open = false;
    }

private:
    bool ensureOpen()
    {
        if (m_open)
            return true;
        if (m_shutDown || (m_lastFailure.isValid() && m_lastFailure.elapsed() < kRetryAfterMs))
            return false;
        // The program's own signal handling stays Qt's.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            m_lastFailure.start();
            return false;
        }
        // A buffer of about 0.1 s: the audio thread wakes ten times a second rather than forty,
        // which is most of what an idle program costs, and the delay is not heard.
        if (Mix_OpenAudio(kSoundRate, AUDIO_S16SYS, kSoundChannels, 4096) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            m_lastFailure.start();
            return false;
        }
        Mix_Init(MIX_INIT_OGG);
        Mix_AllocateChannels(1);
        m_open = true;
        static bool registered = false;
        if (!registered) {
            registered = true;
            std::atexit([] { instance().close(); });
        }
        return true;
    }

    Mix_Chunk *defaultChunk()
    {
        if (!m_default && !defaultSoundPath().isEmpty())
            m_default = Mix_LoadWAV(QFile::encodeName(defaultSoundPath()).constData());
        if (!m_default) {
            static const std::vector<Uint8> beep = beepWav();
            m_default = Mix_LoadWAV_RW(SDL_RWFromConstMem(beep.data(), int(beep.size())), 1);
        }
        return m_default;
    }

public:
    // Never destroyed, so that a play from another object's destructor at exit still finds a
    // player; the audio itself is closed at exit.
    static SdlSoundPlayer &instance()
    {
        static SdlSoundPlayer *player = new SdlSoundPlayer;
        return *player;
    }

private:
    Mix_Chunk *m_chunk = nullptr;
    Mix_Chunk *m_default = nullptr;
    QElapsedTimer m_lastFailure;
    bool m_open = false;
    bool m_shutDown = false;
};

} // namespace

SoundPlayer &systemSoundPlayer() { return SdlSoundPlayer::instance(); }

QString defaultSoundFile() { return defaultSoundPath(); }
void setDefaultSoundFile(const QString &path) { SdlSoundPlayer::instance().setDefaultFile(path); }

} // namespace lum
