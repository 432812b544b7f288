#include "app/LoadingScene.h"

#include "core/LoadSceneController.h"
#include "debug/DebugException.h"
#include "debug/DebugFile.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/services/DesignerData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace app {

namespace {

engine::Camera* MakeCamera(const engine::DesignerData& data) {
  engine::GameObject* go = engine::GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->GetTransform()->SetLocalPosition({0, 0, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->SetBackgroundColor(data.Colour("backgroundColor"));
  return camera;
}

engine::Canvas* MakeCanvas(const engine::DesignerData& data, engine::Camera* camera) {
  const engine::DesignerData settings = data.Section("canvas");
  engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->SetWorldCamera(camera);
  auto* scaler = go->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(settings.Vec2("referenceResolution"));
  scaler->SetMatchWidthOrHeight(settings.Float("matchWidthOrHeight"));
  return canvas;
}

engine::Image* MakeLogo(const engine::DesignerData& data, engine::Canvas* canvas) {
  const engine::DesignerData logo = data.Section("logo");
  engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Logo", canvas->GetTransform());
  auto* rect = static_cast<engine::RectTransform*>(go->GetTransform());
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta(logo.Vec2("size"));
  rect->SetAnchoredPosition(logo.Vec2("anchoredPosition"));
  auto* image = go->AddComponent<engine::Image>();
  image->SetSprite(engine::Sprite(logo.String("sprite")));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// The debug object: the rolling log file and the hook for unhandled exceptions. It is
// made first, so the game's first log line already finds it, and kept for the run.
void MakeDebugObject() {
  const engine::DesignerData debug = engine::DesignerData::Load("data/debug.json");
  if (!debug.Bool("logFile")) {
    debug.Int("logFileLines");  // still checked, so turning the file on later works
    debug.RefuseUnreadKeys();
    return;
  }
  engine::GameObject* go = engine::GameObject::Create("Debug");
  go->AddComponent<game::DebugFile>()->SetMaxMessages(debug.Int("logFileLines"));
  go->AddComponent<game::DebugException>();
  engine::GameObject::DontDestroyOnLoad(go);
  debug.RefuseUnreadKeys();
}

}  // namespace

void BuildLoadingScene(engine::Scene&) {
  MakeDebugObject();
  const engine::DesignerData data = engine::DesignerData::Load("data/loading.json");
  engine::Camera* camera = MakeCamera(data);
  engine::Canvas* canvas = MakeCanvas(data, camera);
  engine::Image* logo = MakeLogo(data, canvas);
  engine::GameObject::Create("Load Scene Controller")->AddComponent<game::LoadSceneController>(logo);
  data.RefuseUnreadKeys();
}

}  // namespace app
