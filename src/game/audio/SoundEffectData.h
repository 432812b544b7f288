#pragma once

#include "game/audio/AudioClipData.h"

namespace game {

// A sound effect of the sound table; routed to the effects group unless the table says otherwise.
struct SoundEffectData : AudioClipData {};

}  // namespace game
