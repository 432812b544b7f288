/*
 * Turns a designer file into a checked table of music and sound effects. FromData loads the mixer
 * first, because each entry's group is looked up in it, then reads both sections key by key and
 * finally checks that the music keys have no gap. The first problem met throws, so a caller gets a
 * complete table or none.
 */
#include "game/audio/AudioAsset.h"

#include <string>

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/services/DesignerData.h"

namespace game {

namespace {

using engine::DesignerData;
using engine::DesignerDataError;

template <class E>
std::string KnownNames() {
  std::string names;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
      [&](auto d) { names.append(names.empty() ? "" : ", ").append(d.name); });
  return names;
}

// The match is by exact enumerator name, so "coin" does not stand for Coin; a miss throws with the
// list of accepted names.
template <class E>
E KeyNamed(const DesignerData& table, const std::string& name) {
  E value{};
  if (!boost::describe::enum_from_string(name.c_str(), value))
    throw DesignerDataError("Designer data " + table.FileName() + ": key '" + table.Path() + name +
                            "' is not a known name; use one of " + KnownNames<E>());
  return value;
}

// Takes the entry's own section, whose path such as "soundEffects.Coin." is reported as
// 'soundEffects.Coin'.
[[noreturn]] void Fail(const DesignerData& entry, const std::string& problem) {
  std::string key = entry.Path();
  if (!key.empty()) key.pop_back();  // the section's trailing dot
  throw DesignerDataError("Designer data " + entry.FileName() + ": key '" + key + "' " + problem);
}

template <class Record>
Record ReadEntry(const DesignerData& entry, const engine::AudioMixer& mixer) {
  Record record;
  const std::string clip = entry.String("clip");
  record.AudioClip = engine::AudioClip::Load(clip);
  if (!record.AudioClip) Fail(entry, "names the clip \"" + clip + "\", which is not in assets/audio or does not play");
  record.Volume = entry.Float("volume", 1.0f);
  // The range test is negated so that a NaN, which fails both comparisons, is refused as well.
  if (!(record.Volume >= 0.0f && record.Volume <= 1.0f)) Fail(entry, "has a volume outside 0..1");
  if (entry.Has("pitchRange")) record.PitchRange = entry.Vec2("pitchRange");
  const engine::Vector2 pitch = record.PitchRange;
  // Order and limits are checked together: [0.95, 1.05] passes, while [1.05, 0.95] fails on the
  // order alone.
  if (!(pitch.x <= pitch.y && pitch.x >= engine::AudioSource::kMinPitch && pitch.y <= engine::AudioSource::kMaxPitch))
    Fail(entry, "has a pitch range that is not [low, high] within 0.1..3");
  const std::string group = entry.String("group");
  record.AudioMixerGroup = mixer.FindGroup(group);
  if (!record.AudioMixerGroup)
    Fail(entry, "names the mixer group \"" + group + "\", which the mixer \"" + mixer.Name() + "\" does not have");
  return record;
}

template <class E, class Record>
void ReadTable(const DesignerData& data, const char* key, const engine::AudioMixer& mixer, std::map<E, Record>& out) {
  const DesignerData table = data.Section(key);
  // The right side of the assignment is evaluated first, so an entry with both an unknown name and
  // a bad clip is reported for its clip.
  for (const auto& item : table.Json().items())
    out[KeyNamed<E>(table, item.key())] = ReadEntry<Record>(table.Section(item.key()), mixer);
}

}  // namespace

std::shared_ptr<AudioAsset> AudioAsset::Load(std::string_view file) { return FromData(DesignerData::Load(file)); }

std::shared_ptr<AudioAsset> AudioAsset::FromData(const DesignerData& data) {
  engine::AudioSystem* system = engine::AudioSystem::Find();
  if (system == nullptr)
    throw DesignerDataError("Designer data " + data.FileName() + ": the sound table needs a running engine");
  const std::string mixerFile = data.String("mixer");
  std::shared_ptr<engine::AudioMixer> mixer;
  try {
    mixer = system->LoadMixer(mixerFile);
  } catch (const DesignerDataError& error) {
    // Rethrown so that the message names the sound table and its key as well as the mixer's own
    // problem.
    throw DesignerDataError("Designer data " + data.FileName() +
                            ": key 'mixer' names a mixer that cannot be used: " + error.what());
  }
  auto asset = std::make_shared<AudioAsset>();
  ReadTable(data, "backgroundMusic", *mixer, asset->BackgroundMusicDictionary);
  ReadTable(data, "soundEffects", *mixer, asset->SoundEffectDictionary);
  // The music cycle walks the tracks by position, so they must be the first keys in order.
  int expected = 0;
  for (const auto& [type, entry] : asset->BackgroundMusicDictionary) {
    // The map iterates in key order, so the values must run 0, 1, 2. With only 0 and 2 present,
    // expected is 1 when 2 arrives, and the message names track 2, counted from one.
    if (static_cast<int>(type) != expected)
      throw DesignerDataError("Designer data " + data.FileName() +
                              ": key 'backgroundMusic' must list the tracks from the first without gaps; track " +
                              std::to_string(expected + 1) + " is missing");
    ++expected;
  }
  return asset;
}

// The pointer refers into the map, so it lasts only as long as this asset and that entry.
const BackgroundMusicData* AudioAsset::FindBackgroundMusic(BackgroundMusicType type) const {
  const auto found = BackgroundMusicDictionary.find(type);
  return found == BackgroundMusicDictionary.end() ? nullptr : &found->second;
}

const SoundEffectData* AudioAsset::FindSoundEffect(SoundEffectType type) const {
  const auto found = SoundEffectDictionary.find(type);
  return found == SoundEffectDictionary.end() ? nullptr : &found->second;
}

}  // namespace game
