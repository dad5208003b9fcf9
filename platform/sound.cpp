/*
 * soundPlayer gives the last player set, or the system player while none is.
 */
#include "sound.h"

namespace lum {
namespace {
SoundPlayer *current = nullptr;
}

SoundPlayer &soundPlayer() { return current ? *current : systemSoundPlayer(); }
void setSoundPlayer(SoundPlayer *p) { current = p; }

} // namespace lum
