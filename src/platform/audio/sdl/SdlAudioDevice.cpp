/*
 * Plays clips through SDL_mixer, with normal pitch on mixer channels and other pitches on
 * PitchedVoiceMixer slots. Both kinds share the _channels table, where pitched slots follow the
 * first kMaxChannels entries. Play records a generation, an end time and a reference that keeps
 * the clip alive, and later calls check their handle against that generation. SDL_mixer calls
 * BeginMix and EndMix around the mixing of each buffer, where the pitched voices are added and the
 * time is measured. On the dummy driver, the engine's clock decides when voices end.
 */
#include "platform/audio/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/LogStream.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

bool OnDummyDriver() {
  const char* driver = SDL_GetCurrentAudioDriver();
  return driver != nullptr && std::strcmp(driver, "dummy") == 0;
}

int MixerVolume(float gain) {
  // Written as a negation so that NaN gives silence, as zero and negative gains do. Otherwise 0.5
  // gives 64 of 128, and gains above 1 stay at 128.
  if (!(gain > 0.0f)) return 0;
  const long volume = std::lround(gain * MIX_MAX_VOLUME);
  return volume > MIX_MAX_VOLUME ? MIX_MAX_VOLUME : static_cast<int>(volume);
}

// The same loudness steps for a pitched voice as the mixer's channels take.
float MixerGain(float gain) { return static_cast<float>(MixerVolume(gain)) / MIX_MAX_VOLUME; }

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(const AudioConfiguration& configuration) {
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  // Sized once for both kinds of voice, before the mixer opens, so the table can be indexed even
  // if no output opens.
  device->_channels.resize(kMaxChannels + PitchedVoiceMixer::kVoices);
  device->_configuration = configuration;
  device->OpenMixer(configuration);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  StopAll();
  CloseMixer();
}

// True means that the first attempt opened. False also covers the fallback to the dummy driver,
// where _mixerOpen is set and clips still load and play by the clock.
bool SdlAudioDevice::OpenMixer(const AudioConfiguration& configuration) {
  const auto tryOpen = [&]() {
    // The flag keeps a reopening from initialising the subsystem again, which SDL would count and
    // expect to be undone as many times.
    if (!_audioSubsystem) {
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
      _audioSubsystem = true;
    }
    Mix_Init(MIX_INIT_OGG);
    // The format is fixed: SDL converts for the hardware, and decoded clips stay valid
    // across a re-initialisation. The buffer size may change: a device that cannot mix
    // as few frames as asked mixes what it can (ObtainedBufferSize tells).
    if (Mix_OpenAudioDevice(configuration.sampleRate, AUDIO_S16SYS, configuration.speakerChannels,
                            configuration.dspBufferSize, nullptr, SDL_AUDIO_ALLOW_SAMPLES_CHANGE) != 0)
      return false;
    _mixerOpen = true;
    _obtainedFrames = 0;
    _frameBytes = configuration.speakerChannels * static_cast<int>(sizeof(int16_t));
    Mix_HookMusic(&SdlAudioDevice::BeginMix, this);  // the game plays no streamed music
    Mix_SetPostMix(&SdlAudioDevice::EndMix, this);
    // Closing the mixer drops its channels, so a reopening asks for as many as there were before;
    // the first opening starts with kInitialChannels.
    _channelCount = Mix_AllocateChannels(_channelCount > 0 ? _channelCount : kInitialChannels);
    _configuration = configuration;
    return true;
  };

  if (tryOpen()) {
    // The first attempt can itself land on the dummy driver, for instance when the environment
    // selects it, and voices must then be timed as well.
    _timedVoices = OnDummyDriver();
    return true;
  }
  LogStream::Emit(LogType::Warning,
                  std::string("No sound output could be opened (") + SDL_GetError() + "); the game plays silently");
  // SDL chooses its driver when the audio subsystem starts, so the subsystem has to be shut down
  // before the variable is set and the second attempt made.
  CloseMixer();
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  _timedVoices = true;
  if (tryOpen()) return false;
  LogStream::Emit(LogType::Error,
                  std::string("Not even a silent sound output opens: ") + SDL_GetError() + "; clips cannot be loaded");
  CloseMixer();
  return false;
}

// Each half has its own flag, so this also cleans up after an attempt that started the subsystem
// but opened no mixer, and a repeated call does nothing. The callbacks come off first, so none
// runs on this object during the rest of the shutdown.
void SdlAudioDevice::CloseMixer() {
  if (_mixerOpen) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    _mixerOpen = false;
  }
  if (_audioSubsystem) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _audioSubsystem = false;
  }
}

bool SdlAudioDevice::Reinitialise(const AudioConfiguration& configuration) {
  AudioConfiguration wanted = configuration;
  if (wanted.sampleRate != _configuration.sampleRate || wanted.speakerChannels != _configuration.speakerChannels) {
    LogStream::Emit(LogType::Warning,
                    "The sound output keeps its sample rate and channels; only the buffer size changes");
    wanted.sampleRate = _configuration.sampleRate;
    wanted.speakerChannels = _configuration.speakerChannels;
  }
  if (wanted.dspBufferSize <= 0) wanted.dspBufferSize = _configuration.dspBufferSize;
  StopAll();
  // The old output must be closed first: SDL_mixer would otherwise only count a second opening of
  // the same format and keep the old buffer size. The audio subsystem stays up for OpenMixer to
  // reuse.
  if (_mixerOpen) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    _mixerOpen = false;
  }
  return OpenMixer(wanted);
}

namespace {

int64_t NowNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// Runs in place of the music mix, which SDL_mixer does before its channels, so the stored time
// marks the start of the whole mix.
void SdlAudioDevice::BeginMix(void* device, uint8_t*, int) {
  static_cast<SdlAudioDevice*>(device)->_mixStartNanoseconds.store(NowNanoseconds(), std::memory_order_relaxed);
}

void SdlAudioDevice::EndMix(void* device, uint8_t* stream, int bytes) {
  auto& self = *static_cast<SdlAudioDevice*>(device);
  // The output's format is the clips' own: signed 16-bit frames of speakerChannels.
  self._pitched.MixInto({reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t)},
                        self._configuration.speakerChannels);
  // Taken after MixInto, so the figure covers the mixer's channels and the pitched voices
  // together.
  const int64_t took = NowNanoseconds() - self._mixStartNanoseconds.load(std::memory_order_relaxed);
  const int frameBytes = self._frameBytes.load(std::memory_order_relaxed);
  // The buffer size really in use is learned from the callback: 4096 bytes at 4 bytes a frame are
  // 1024 frames.
  if (frameBytes > 0) self._obtainedFrames.store(bytes / frameBytes, std::memory_order_relaxed);
  self._mixes.fetch_add(1, std::memory_order_relaxed);
  self._mixNanoseconds.fetch_add(took, std::memory_order_relaxed);
  if (took > self._longestMixNanoseconds.load(std::memory_order_relaxed))
    self._longestMixNanoseconds.store(took, std::memory_order_relaxed);
}

// The counters are read one by one, so a mix that ends in between may show in one figure and not
// yet in another.
AudioDevice::MixTiming SdlAudioDevice::Timing() const {
  MixTiming timing;
  timing.mixes = _mixes.load(std::memory_order_relaxed);
  timing.totalMilliseconds = static_cast<double>(_mixNanoseconds.load(std::memory_order_relaxed)) / 1e6;
  timing.longestMilliseconds = static_cast<double>(_longestMixNanoseconds.load(std::memory_order_relaxed)) / 1e6;
  return timing;
}

std::shared_ptr<AudioSamples> SdlAudioDevice::Decode(std::span<const uint8_t> bytes, std::string& error) {
  // SDL_mixer converts a clip to the format of the open output while loading it, so there must be
  // one.
  if (!_mixerOpen) {
    error = "no sound output is open";
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 1) : nullptr;
  if (chunk == nullptr) {
    error = Mix_GetError();
    return nullptr;
  }
  // alen counts bytes, hence the division. The samples are copied out so that the mixer's chunk
  // can be freed at once and AudioSamples owns its data.
  std::vector<int16_t> data(chunk->alen / sizeof(int16_t));
  std::memcpy(data.data(), chunk->abuf, data.size() * sizeof(int16_t));
  Mix_FreeChunk(chunk);
  auto samples =
      std::make_shared<AudioSamples>(std::move(data), _configuration.speakerChannels, _configuration.sampleRate);
  // Made now rather than at the first play, which would then ask the heap mid-game.
  ChunkFor(*samples);
  return samples;
}

void* SdlAudioDevice::ChunkFor(const AudioSamples& samples) {
  if (void* chunk = samples.BackendHandle()) return chunk;
  // The chunk points into the samples (SDL_mixer neither copies nor frees them).
  std::span<const int16_t> data = samples.Data();
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(data.data())),
                                       static_cast<Uint32>(data.size() * sizeof(int16_t)));
  if (chunk == nullptr) return nullptr;
  // The handle lives with the samples, so later plays find it at the top of this method. The
  // deleter frees only the chunk's own record, since the audio data belongs to the samples.
  samples.SetBackendHandle(std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); }));
  return chunk;
}

// The busy flag outlives a sound that ends by itself, so it only rules a channel out; the clock or
// the mixer in charge gives the answer. The clock is asked first because on a timed output it
// overrules both mixers.
bool SdlAudioDevice::ChannelPlaying(int channel) const {
  const Channel& slot = _channels[static_cast<size_t>(channel)];
  if (!slot.busy) return false;
  if (_timedVoices) return slot.loop || Time::RealtimeSinceStartup() < slot.endTime;
  if (IsPitched(channel)) return _pitched.Playing(PitchedSlot(channel));
  return _mixerOpen && Mix_Playing(channel) != 0;
}

int SdlAudioDevice::FreeChannel() {
  for (int channel = 0; channel < _channelCount; ++channel) {
    if (ChannelPlaying(channel)) continue;
    _channels[static_cast<size_t>(channel)].busy = false;
    return channel;
  }
  if (_channelCount >= kMaxChannels) {
    LogStream::Emit(LogType::Warning, "All " + std::to_string(kMaxChannels) + " sound channels are busy");
    return -1;
  }
  // Growth doubles the count up to kMaxChannels. If 8 channels are all busy, 16 are requested and
  // channel 8, the first new one, is returned. If SDL_mixer grants no more, the result is -1.
  const int first = _channelCount;
  _channelCount = Mix_AllocateChannels(_channelCount * 2 < kMaxChannels ? _channelCount * 2 : kMaxChannels);
  return first < _channelCount ? first : -1;
}

AudioVoice SdlAudioDevice::Play(std::shared_ptr<const AudioSamples> samples, bool loop, float gain, float pitch) {
  if (!_mixerOpen || !samples || samples->Frames() == 0) return {};
  // Pitch is compared in whole hundredths: 1.004 rounds to 100 and takes an ordinary channel, 1.01
  // is pitched. Zero and negative pitches play at normal speed.
  const bool pitched = pitch > 0.0f && std::lround(pitch * 100.0f) != 100;
  const int channel = pitched ? StartPitched(*samples, loop, gain, pitch) : StartChannel(samples, loop, gain);
  if (channel < 0) return {};
  Channel& slot = _channels[static_cast<size_t>(channel)];
  slot.generation++;
  slot.busy = true;
  slot.loop = loop;
  const double seconds = samples->LengthSeconds() / (pitched ? pitch : 1.0f);
  slot.endTime = loop ? std::numeric_limits<double>::infinity() : Time::RealtimeSinceStartup() + seconds;
  // Both mixers read the clip through plain pointers, so the slot must hold a reference while the
  // voice plays. The clip held from the slot's last use is let go here, once the new voice has
  // taken over.
  slot.samples = std::move(samples);
  return {channel, slot.generation};
}

int SdlAudioDevice::StartChannel(const std::shared_ptr<const AudioSamples>& samples, bool loop, float gain) {
  auto* chunk = static_cast<Mix_Chunk*>(ChunkFor(*samples));
  const int channel = chunk != nullptr ? FreeChannel() : -1;
  if (channel < 0) return -1;
  // On a timed output the clock may have ended the last voice while the mixer is still playing it.
  Mix_HaltChannel(channel);
  Mix_Volume(channel, MixerVolume(gain));
  // A loop count of -1 repeats without end and 0 plays once. A timed output ignores a failure
  // here, since its voices run by the clock.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0 && !_timedVoices) {
    LogStream::Emit(LogType::Error, std::string("A sound cannot start: ") + Mix_GetError());
    return -1;
  }
  return channel;
}

int SdlAudioDevice::StartPitched(const AudioSamples& samples, bool loop, float gain, float pitch) {
  // A timed voice is mixed too (into the dummy driver's silence), but the clock says
  // when it ends, as for every voice of a timed output.
  for (size_t slot = 0; slot < PitchedVoiceMixer::kVoices; ++slot) {
    // Slot 0 is channel kMaxChannels, the first entry after the ordinary channels.
    const int channel = kMaxChannels + static_cast<int>(slot);
    if (ChannelPlaying(channel)) continue;
    _channels[static_cast<size_t>(channel)].busy = false;
    // This very slot: a timed voice's mixing may have ended before its clock did.
    if (_pitched.StartIn(static_cast<int>(slot), samples, pitch, MixerGain(gain), loop) || _timedVoices) return channel;
    // StartIn refuses because of the samples or the pitch, not the slot, so trying further slots
    // would not help.
    return -1;
  }
  LogStream::Emit(LogType::Warning, "All " + std::to_string(PitchedVoiceMixer::kVoices) + " pitched voices are busy");
  return -1;
}

void SdlAudioDevice::SetGain(AudioVoice voice, float gain) {
  // A handle whose voice has ended must not change the volume of whichever voice uses the channel
  // now.
  if (!IsPlaying(voice)) return;
  if (IsPitched(voice.channel))
    _pitched.SetGain(PitchedSlot(voice.channel), MixerGain(gain));
  else
    Mix_Volume(voice.channel, MixerVolume(gain));
}

void SdlAudioDevice::Stop(AudioVoice voice) {
  if (!KnownChannel(voice.channel)) return;
  Channel& slot = _channels[static_cast<size_t>(voice.channel)];
  // A handle from an earlier use of the channel, or a second Stop, does nothing.
  if (slot.generation != voice.generation || !slot.busy) return;
  // The mixing thread lets go of a pitched voice's samples before they are released.
  if (IsPitched(voice.channel))
    _pitched.Stop(PitchedSlot(voice.channel));
  else if (_mixerOpen)
    Mix_HaltChannel(voice.channel);
  slot.busy = false;
  slot.samples.reset();
}

bool SdlAudioDevice::IsPlaying(AudioVoice voice) const {
  if (!KnownChannel(voice.channel)) return false;
  return _channels[static_cast<size_t>(voice.channel)].generation == voice.generation && ChannelPlaying(voice.channel);
}

void SdlAudioDevice::StopAll() {
  // Both mixers are silenced before the loop drops the references to the clips they read.
  // Generations are kept, so the next voice in a slot still gets a new number.
  if (_mixerOpen) Mix_HaltChannel(-1);
  _pitched.StopAll();
  for (Channel& slot : _channels) {
    slot.busy = false;
    slot.samples.reset();
  }
}

}  // namespace engine
