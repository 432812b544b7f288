/*
 * Enters the game's component types in one registry, from world objects and controllers to
 * screens, animators and debug tools. Each type is a template argument, so its full definition
 * must be included above; a forward declaration is not enough. The calls carry no settings,
 * because a component describes its own designer fields in its DeclareFields. Adding a component
 * therefore takes two edits here, the include and the Register call.
 */
#include "core/GameComponents.h"

#include "ads/AdController.h"
#include "animators/TransformPunchScaleAnimator.h"
#include "animators/TransformScaleAnimator.h"
#include "animators/TransformWorldPositionAnimator.h"
#include "animators/UIButtonAndroidNativeAnimation.h"
#include "animators/UIButtonSpecialPlayGameAnimation.h"
#include "animators/UIImageColorAnimator.h"
#include "animators/UIImageSpriteAnimator.h"
#include "animators/UIRectTransformAnchoredPositionAnimator.h"
#include "animators/UIRectTransformDoubleScaleAnimator.h"
#include "animators/UIRectTransformFullRotationAnimator.h"
#include "animators/UIRectTransformPunchScaleAnimator.h"
#include "animators/UIRectTransformRotationAnimator.h"
#include "animators/UIRectTransformScaleAnimator.h"
#include "animators/UIRectTransformSizeDeltaAnimator.h"
#include "animators/UITextAlphaAnimator.h"
#include "animators/UITextColorAnimator.h"
#include "audio/AssetController.h"
#include "audio/AudioController.h"
#include "core/LoadSceneController.h"
#include "debug/DebugController.h"
#include "debug/DebugException.h"
#include "debug/DebugFPS.h"
#include "debug/DebugFile.h"
#include "debug/DebugScreen.h"
#include "input/InputController.h"
#include "platform/scene/ComponentRegistry.h"
#include "pool/PoolController.h"
#include "pool/PoolWorldUIGameObjectAnimator.h"
#include "pool/PoolWorldUIImageAndTextAnimator.h"
#include "pool/ProgressBarView.h"
#include "privacy/GameObjectDisabledOnUnderAge.h"
#include "privacy/UIPrivacyController.h"
#include "save/SaveGameController.h"
#include "showcase/DemoHeartbeat.h"
#include "showcase/DropdownOpenOnStart.h"
#include "showcase/WidgetShowcaseReadout.h"
#include "ui/GameObjectDisabledNotOnIOS.h"
#include "ui/ShopItem.h"
#include "ui/UIAnimator.h"
#include "ui/UIConfirm.h"
#include "ui/UIController.h"
#include "ui/UICredits.h"
#include "ui/UIGame.h"
#include "ui/UIGameOver.h"
#include "ui/UIInfo.h"
#include "ui/UIMainMenu.h"
#include "ui/UIOptions.h"
#include "ui/UIPause.h"
#include "ui/UIScrollRectSnapScroll.h"
#include "ui/UIShop.h"
#include "ui/UITutorial.h"
#include "ui/UITutorialPageAnimator.h"
#include "ui/UIViewCoin.h"
#include "ui/UIViewScore.h"
#include "world/Acorn.h"
#include "world/Bee.h"
#include "world/Beekeeper.h"
#include "world/BubbleHandler.h"
#include "world/Coin.h"
#include "world/GameController.h"
#include "world/Hive.h"
#include "world/Honey.h"
#include "world/WorldController.h"

namespace game {

// The registry is borrowed for the length of the call and no reference to it is kept. The calls
// run straight through without conditions, so the same set is registered on every platform,
// whatever a component's name says about Android or iOS. They stand in alphabetical order with
// letter case ignored, which makes a missing or doubled entry easy to spot.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
  registry.Register<Acorn>();
  registry.Register<AdController>();
  // Its sound file is read in OnControllerAwake, which runs when the first instance wakes and not
  // when the type is registered.
  registry.Register<AssetController>();
  // Being a Controller limits the live instances to one, not the copies a scene may hold: a later
  // copy wakes, hands over its references and destroys its own object.
  registry.Register<AudioController>();
  registry.Register<Bee>();
  registry.Register<Beekeeper>();
  registry.Register<BubbleHandler>();
  registry.Register<Coin>();
  registry.Register<DebugController>();
  registry.Register<DebugException>();
  registry.Register<DebugFile>();
  // Sorted without regard to case: "file" comes before "fps", so this follows DebugFile.
  registry.Register<DebugFPS>();
  registry.Register<DebugScreen>();
  registry.Register<DemoHeartbeat>();
  registry.Register<DropdownOpenOnStart>();
  registry.Register<GameController>();
  registry.Register<GameObjectDisabledNotOnIOS>();
  registry.Register<GameObjectDisabledOnUnderAge>();
  registry.Register<Hive>();
  registry.Register<Honey>();
  registry.Register<InputController>();
  // This controller destroys its own object once the Game scene has loaded, and its Instance is
  // reset then. The type stays usable for a later instance.
  registry.Register<LoadSceneController>();
  registry.Register<PoolController>();
  registry.Register<PoolWorldUIGameObjectAnimator>();
  registry.Register<PoolWorldUIImageAndTextAnimator>();
  registry.Register<ProgressBarView>();
  registry.Register<SaveGameController>();
  registry.Register<ShopItem>();
  // Plain transforms and UI rect transforms have separate animator classes, even where the effect
  // has the same name, as with PunchScale and Scale. Each class needs its own entry.
  registry.Register<TransformPunchScaleAnimator>();
  registry.Register<TransformScaleAnimator>();
  registry.Register<TransformWorldPositionAnimator>();
  registry.Register<UIAnimator>();
  registry.Register<UIButtonAndroidNativeAnimation>();
  registry.Register<UIButtonSpecialPlayGameAnimation>();
  registry.Register<UIConfirm>();
  registry.Register<UIController>();
  registry.Register<UICredits>();
  registry.Register<UIGame>();
  // Where one name begins another, the shorter goes first, as with UIGame and UIGameOver.
  registry.Register<UIGameOver>();
  registry.Register<UIImageColorAnimator>();
  registry.Register<UIImageSpriteAnimator>();
  registry.Register<UIInfo>();
  registry.Register<UIMainMenu>();
  registry.Register<UIOptions>();
  registry.Register<UIPause>();
  registry.Register<UIPrivacyController>();
  registry.Register<UIRectTransformAnchoredPositionAnimator>();
  registry.Register<UIRectTransformDoubleScaleAnimator>();
  registry.Register<UIRectTransformFullRotationAnimator>();
  registry.Register<UIRectTransformPunchScaleAnimator>();
  registry.Register<UIRectTransformRotationAnimator>();
  registry.Register<UIRectTransformScaleAnimator>();
  registry.Register<UIRectTransformSizeDeltaAnimator>();
  registry.Register<UIScrollRectSnapScroll>();
  registry.Register<UIShop>();
  registry.Register<UITextAlphaAnimator>();
  registry.Register<UITextColorAnimator>();
  registry.Register<UITutorial>();
  registry.Register<UITutorialPageAnimator>();
  registry.Register<UIViewCoin>();
  registry.Register<UIViewScore>();
  registry.Register<WidgetShowcaseReadout>();
  registry.Register<WorldController>();
}

}  // namespace game
