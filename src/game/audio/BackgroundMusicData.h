#pragma once

#include "game/audio/AudioClipData.h"

namespace game {

// A music track of the sound table; routed to the music group unless the table says otherwise.
struct BackgroundMusicData : AudioClipData {};

}  // namespace game
