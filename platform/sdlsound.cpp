#include "sound.h"

// Placeholder until the SDL player lands: plays nothing.
namespace lum {
namespace {
class SilentPlayer final : public SoundPlayer {
public:
    void play(const QString &) override {}
};
} // namespace

SoundPlayer &systemSoundPlayer()
{
    static SilentPlayer player;
    return player;
}

} // namespace lum
