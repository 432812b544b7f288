#include "app/LoadingScene.h"

#include "app/DesignerFiles.h"
#include "platform/scene/SceneFiles.h"

namespace app {

void BuildLoadingScene(engine::Scene&) { DesignerFiles().BuildScene("scenes/Loading.json"); }

}  // namespace app
