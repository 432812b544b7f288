#include "app/GameScene.h"

#include "app/DesignerFiles.h"
#include "platform/scene/SceneFiles.h"

namespace app {

void BuildGameScene(engine::Scene&) { DesignerFiles().BuildScene("scenes/Game.json"); }

}  // namespace app
