#include "game/debug/Debug.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EngineModule.h"
#include "platform/core/LogStream.h"
#include "platform/core/Object.h"

namespace game {

namespace {

// What the facade found at its first message of this run. It lives as long as the
// engine, so the next run looks again.
struct DebugFileLookup : engine::EngineModule {
  bool resolved = false;
  engine::Ref<DebugFile> debugFile;
};

DebugFile* FirstDebugFileIn(const engine::Scene& scene) {
  std::vector<DebugFile*> found;
  scene.FindObjectsOfType(found);
  return found.empty() ? nullptr : found.front();
}

}  // namespace

void Debug::Write(std::string_view message, engine::LogType level) {
  // Warnings and errors reach the console as well as the log file, so a problem is
  // seen by whoever started the game, debug object or not.
  if (level == engine::LogType::Warning || level == engine::LogType::Error)
    engine::LogStream::WriteToConsole(level, message);
  if (!engine::Engine::Exists()) return;
  if (DebugFile* debugFile = ResolveDebugFile()) debugFile->Log(message, level);
}

DebugFile* Debug::ResolveDebugFile() {
  auto& lookup = engine::Engine::Current().Module<DebugFileLookup>();
  if (!lookup.resolved) {
    lookup.resolved = true;
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    DebugFile* found = FirstDebugFileIn(scenes.PersistentScene());
    if (found == nullptr) found = FirstDebugFileIn(scenes.ActiveScene());
    lookup.debugFile = found;
  }
  return lookup.debugFile.Get();
}

}  // namespace game
