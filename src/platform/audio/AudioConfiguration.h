#pragma once

namespace engine {

// How the sound output runs. The buffer size is the number of frames mixed at a time:
// smaller answers sooner, larger is safer against crackles on a busy machine.
struct AudioConfiguration {
  int sampleRate = 44100;
  int dspBufferSize = 1024;
  int speakerChannels = 2;
};

}  // namespace engine
