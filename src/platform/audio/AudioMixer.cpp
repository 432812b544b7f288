/*
 * Builds a tree of volume groups and lets code set their volumes through exposed names. Groups
 * live in one flat list and know their parents; a parameter is just a name paired with a group, so
 * setting it changes the group itself and the new level applies when a gain is next computed.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>

#include "platform/core/LogStream.h"
#include "platform/services/DesignerData.h"

namespace engine {

AudioMixer::AudioMixer(std::string name) : _name(std::move(name)) {
  // Master must stay first in the list, since Master() returns the front element.
  _groups.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
}

std::shared_ptr<AudioMixer> AudioMixer::FromData(const DesignerData& data) {
  auto mixer = std::make_shared<AudioMixer>(data.String("name"));
  const std::vector<DesignerData> groups = data.List("groups");
  for (const DesignerData& entry : groups) {
    const std::string parentName = entry.String("parent", "Master");
    // Looks among the groups added so far, so a parent has to be listed before its children. This
    // also rules out cycles, which would make the walk up the parents endless.
    std::shared_ptr<AudioMixerGroup> parent = mixer->FindGroup(parentName);
    if (!parent)
      throw DesignerDataError(data.FileName() + ": " + entry.Path() + "parent names no group listed before it (\"" +
                              parentName + "\")");
    auto group = mixer->AddGroup(entry.String("name"), parent);
    group->SetVolumeDecibels(entry.Float("volume", 0.0f));
    if (const std::string exposed = entry.String("exposedVolume", ""); !exposed.empty())
      mixer->ExposeParameter(exposed, group);
  }
  return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent) {
  auto group = std::make_shared<AudioMixerGroup>(std::move(name), parent ? std::move(parent) : Master());
  _groups.push_back(group);
  return group;
}

// Names are not checked for duplicates when groups are added; the earliest group with the name
// wins.
std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  for (const auto& group : _groups)
    if (group->Name() == name) return group;
  return nullptr;
}

void AudioMixer::ExposeParameter(std::string name, std::shared_ptr<AudioMixerGroup> group) {
  // Dropping the old entry first keeps names unique. It must precede the push, which moves the
  // name away.
  std::erase_if(_parameters, [&](const Parameter& p) { return p.name == name; });
  _parameters.push_back({std::move(name), std::move(group)});
}

// The pointer leads into the vector, so it holds only until the next ExposeParameter.
const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
  for (const Parameter& parameter : _parameters)
    if (parameter.name == name) return &parameter;
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  const Parameter* parameter = FindParameter(name);
  if (parameter == nullptr) {
    LogStream::Emit(LogType::Warning, "Mixer \"" + _name + "\" has no exposed parameter \"" + std::string(name) + "\"");
    return false;
  }
  parameter->group->SetVolumeDecibels(decibels);
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
  const Parameter* parameter = FindParameter(name);
  // Leaves the caller's value untouched for an unknown name.
  if (parameter == nullptr) return false;
  decibels = parameter->group->VolumeDecibels();
  return true;
}

}  // namespace engine
