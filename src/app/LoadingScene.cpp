#include "app/LoadingScene.h"

#include "app/DesignerFiles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/scene/SceneFiles.h"

namespace app {

void BuildLoadingScene(engine::Scene& scene, bool forceDebugOverlay) {
  DesignerFiles().BuildScene("scenes/Loading.json");
  if (!forceDebugOverlay) return;
  // The overlay is placed in the file, shown or not; the command line shows it anyway.
  for (const auto& object : scene.Objects())
    if (object->Name() == "Debug Overlay") object->SetActive(true);
}

}  // namespace app
