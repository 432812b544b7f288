#include "app/StateSnapshot.h"

#include "app/SnapshotGameState.h"
#include "platform/core/Engine.h"
#include "platform/core/LogStream.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/services/FileSystem.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace app {

using Json = nlohmann::ordered_json;

namespace {

std::string PathOf(const engine::Transform* t) {
  std::string path = t->GetGameObject()->Name();
  for (const engine::Transform* p = t->Parent(); p; p = p->Parent()) path = p->GetGameObject()->Name() + "/" + path;
  return path;
}

// The rectangle of the nearest mask above the object that clips it, if any.
const engine::RectTransform* ClippingMask(const engine::GameObject& go) {
  for (const engine::Transform* t = go.GetTransform()->Parent(); t; t = t->Parent())
    if (const auto* mask = t->GetGameObject()->GetComponent<engine::RectMask2D>(); mask && mask->Enabled())
      return dynamic_cast<const engine::RectTransform*>(t);
  return nullptr;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// Where a rectangle shows, in the pixels of the screen as a player sees it (y down),
// and whether any of it shows on the screen now (inside its mask, when it has one).
void AddScreenRect(Json& entry, const engine::GameObject& go, const engine::RectTransform& rect) {
  const engine::Rect screen = rect.ScreenRect();
  const float screenHeight = static_cast<float>(engine::Screen::Height());
  entry["screenRect"] = {screen.x, screenHeight - screen.YMax(), screen.width, screen.height};
  const engine::Rect whole{0, 0, static_cast<float>(engine::Screen::Width()), screenHeight};
  const engine::RectTransform* mask = ClippingMask(go);
  if (mask) entry["masked"] = true;
  entry["visible"] = go.ActiveInHierarchy() && rect.RootCanvas() != nullptr && screen.width > 0 && screen.height > 0 &&
                     Overlap(screen, whole) && (!mask || Overlap(screen, mask->ScreenRect()));
}

void AddObject(Json& list, const engine::GameObject& go) {
  Json entry;
  entry["path"] = PathOf(go.GetTransform());
  entry["active"] = go.ActiveInHierarchy();
  const engine::Vector3 p = go.GetTransform()->Position();
  entry["position"] = {p.x, p.y, p.z};
  // How big it shows: a broken hive or an acorn growing back is scaled down.
  const engine::Vector3 s = go.GetTransform()->LossyScale();
  entry["scale"] = {s.x, s.y, s.z};
  if (const auto* rect = dynamic_cast<const engine::RectTransform*>(go.GetTransform())) AddScreenRect(entry, go, *rect);
  AddVisualState(entry, go);
  list.push_back(std::move(entry));
  for (const engine::Transform* child : go.GetTransform()->Children()) AddObject(list, *child->GetGameObject());
}

}  // namespace

Json StateSnapshot::SceneObjects(const std::string* onlyRoot) {
  Json list = Json::array();
  engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  for (engine::Scene* scene : {&scenes.PersistentScene(), &scenes.ActiveScene()})
    for (const engine::Transform* root : scene->Roots())
      if (!onlyRoot || root->GetGameObject()->Name() == *onlyRoot) AddObject(list, *root->GetGameObject());
  return list;
}

void StateSnapshot::AddEngineState(Json& out) {
  out["frame"] = engine::Time::FrameCount();
  out["time"] = engine::Time::GameTime();
  out["realTime"] = engine::Time::RealtimeSinceStartup();
  out["timeScale"] = engine::Time::TimeScale();
  out["activeScene"] = engine::Engine::Current().Scenes().ActiveScene().Name();
  out["timeSinceSceneLoad"] = engine::Time::TimeSinceLevelLoad();
  out["screen"] = {engine::Screen::Width(), engine::Screen::Height()};
  // What of the garden the screen shows, so world positions and screen rectangles meet.
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const engine::Rect shown = camera->WorldRect();
    out["cameraWorldRect"] = {shown.x, shown.y, shown.width, shown.height};
  }
}

Json StateSnapshot::Build() {
  Json out;
  AddEngineState(out);
  AddGameState(out);  // the game's screens, state and flick (SnapshotGameState)
  out["scene"] = SceneObjects();
  return out;
}

Json StateSnapshot::BuildOfRoot(const std::string& root) {
  Json out;
  out["scene"] = SceneObjects(&root);
  return out;
}

std::string StateSnapshot::Text() {
  // Texts come from players and designers: a broken UTF-8 sequence that slipped past
  // the input checks shows as U+FFFD rather than stopping the snapshot.
  return Build().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

bool StateSnapshot::Write(const std::string& path) {
  if (engine::FileSystem::WriteAllText(path, Text())) return true;
  engine::LogStream::Emit(engine::LogType::Error, "The state snapshot cannot be written to " + path);
  return false;
}

}  // namespace app
