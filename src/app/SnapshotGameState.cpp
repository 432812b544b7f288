#include "app/SnapshotGameState.h"

#include "platform/core/GameObject.h"

namespace app {

using Json = nlohmann::ordered_json;

void AddGameState(Json& out) {
  out["activeUI"] = nullptr;
  out["uiStack"] = Json::array();
  out["gameState"] = nullptr;
  out["score"] = nullptr;
  out["coins"] = nullptr;
  out["highScore"] = nullptr;
  out["gameTimer"] = nullptr;
  out["hacked"] = nullptr;
  out["ageRange"] = nullptr;
  out["tutorial"] = {{"inProgress", nullptr}, {"page", nullptr}};
  out["flick"] = nullptr;
}

void AddVisualState(Json&, const engine::GameObject&) {}

}  // namespace app
