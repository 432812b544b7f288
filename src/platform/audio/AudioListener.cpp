/*
 * Keeps the audio system's list of listeners in step with which ones are enabled.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace engine {

void AudioListener::DeclareFields(Fields<AudioListener>&) {}

AudioListener::~AudioListener() {
  // Repeats the removal in OnDisable, so that the system keeps no pointer to a destroyed listener.
  if (AudioSystem* system = AudioSystem::FindExisting()) system->RemoveListener(this);
}

void AudioListener::OnEnable() {
  if (AudioSystem* system = AudioSystem::Find()) system->AddListener(this);
}

void AudioListener::OnDisable() {
  if (AudioSystem* system = AudioSystem::FindExisting()) system->RemoveListener(this);
}

}  // namespace engine
