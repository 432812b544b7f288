#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"

namespace engine {

class DesignerData;

// The game's mixer: a "Master" group with groups below it (music, effects), and exposed
// parameters, each a name for one group's volume in decibels, that code sets and reads:
//
//   auto mixer = std::make_shared<AudioMixer>("Main");
//   auto music = mixer->AddGroup("Music");
//   mixer->ExposeParameter("BGMControllerVolume", music);
//   mixer->SetFloat("BGMControllerVolume", -16.37f);
class AudioMixer {
 public:
  explicit AudioMixer(std::string name);

  // From designer data: {"name": "Main", "groups": [{"name": "Music", "parent": "Master",
  // "volume": 0, "exposedVolume": "BGMControllerVolume"}, ...]} ("parent" defaults to
  // "Master", "volume" to 0 dB, "exposedVolume" to none). Throws DesignerDataError
  // naming the file and key when something is missing or unknown.
  static std::shared_ptr<AudioMixer> FromData(const DesignerData& data);

  const std::string& Name() const { return _name; }
  const std::shared_ptr<AudioMixerGroup>& Master() const { return _groups.front(); }
  // A new group under `parent` (the master group when null).
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent = nullptr);
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
  const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return _groups; }

  // Makes `name` stand for the group's volume. A name already exposed is moved.
  void ExposeParameter(std::string name, std::shared_ptr<AudioMixerGroup> group);
  // Sets an exposed parameter, in decibels; false (with a log line) for an unknown name.
  bool SetFloat(std::string_view name, float decibels);
  // Reads an exposed parameter back; false for an unknown name.
  bool GetFloat(std::string_view name, float& decibels) const;

 private:
  struct Parameter {
    std::string name;
    std::shared_ptr<AudioMixerGroup> group;
  };
  const Parameter* FindParameter(std::string_view name) const;

  std::string _name;
  std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
  std::vector<Parameter> _parameters;
};

}  // namespace engine
