/*
 * Hands the game's component classes, one by one, to the engine's component registry, so that
 * designer files can use them. The long include list is there because each call instantiates a
 * template on the class itself. The single function keeps no state of its own; its whole effect is
 * on the registry passed in. Data read from files, such as ShopItemAsset, and helpers that build
 * their objects in code, such as DebugContentPanel, are not components and have no place in the
 * list.
 */
#include "game/core/GameComponents.h"

#include "game/ads/AdController.h"
#include "game/animators/TransformPunchScaleAnimator.h"
#include "game/animators/TransformScaleAnimator.h"
#include "game/animators/TransformWorldPositionAnimator.h"
#include "game/animators/UIButtonAndroidNativeAnimation.h"
#include "game/animators/UIButtonSpecialPlayGameAnimation.h"
#include "game/animators/UIImageColorAnimator.h"
#include "game/animators/UIImageSpriteAnimator.h"
#include "game/animators/UIRectTransformAnchoredPositionAnimator.h"
#include "game/animators/UIRectTransformDoubleScaleAnimator.h"
#include "game/animators/UIRectTransformFullRotationAnimator.h"
#include "game/animators/UIRectTransformPunchScaleAnimator.h"
#include "game/animators/UIRectTransformRotationAnimator.h"
#include "game/animators/UIRectTransformScaleAnimator.h"
#include "game/animators/UIRectTransformSizeDeltaAnimator.h"
#include "game/animators/UITextAlphaAnimator.h"
#include "game/animators/UITextColorAnimator.h"
#include "game/audio/AssetController.h"
#include "game/audio/AudioController.h"
#include "game/core/LoadSceneController.h"
#include "game/debug/DebugController.h"
#include "game/debug/DebugException.h"
#include "game/debug/DebugFPS.h"
#include "game/debug/DebugFile.h"
#include "game/debug/DebugScreen.h"
#include "game/input/InputController.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolWorldUIGameObjectAnimator.h"
#include "game/pool/PoolWorldUIImageAndTextAnimator.h"
#include "game/pool/ProgressBarView.h"
#include "game/privacy/GameObjectDisabledOnUnderAge.h"
#include "game/privacy/UIPrivacyController.h"
#include "game/save/SaveGameController.h"
#include "game/ui/GameObjectDisabledNotOnIOS.h"
#include "game/ui/ShopItem.h"
#include "game/ui/UIAnimator.h"
#include "game/ui/UIConfirm.h"
#include "game/ui/UIController.h"
#include "game/ui/UICredits.h"
#include "game/ui/UIFitInParent.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UIOptions.h"
#include "game/ui/UIPause.h"
#include "game/ui/UIRaiseWhileShown.h"
#include "game/ui/UIScrollRectSnapScroll.h"
#include "game/ui/UIShop.h"
#include "game/ui/UIStartCountdown.h"
#include "game/ui/UITutorial.h"
#include "game/ui/UITutorialPageAnimator.h"
#include "game/world/Acorn.h"
#include "game/world/Bee.h"
#include "game/world/Beekeeper.h"
#include "game/world/BubbleHandler.h"
#include "game/world/Coin.h"
#include "game/world/GameController.h"
#include "game/world/Hive.h"
#include "game/world/Honey.h"
#include "game/world/KeepInView.h"
#include "game/world/UIViewCoin.h"
#include "game/world/UIViewScore.h"
#include "game/world/WorldController.h"
#include "platform/scene/ComponentRegistry.h"

namespace game {

// A new class takes two edits here: its include above and one Register line below. The class is
// the template argument, so a misspelt name fails to compile rather than at run time. The list
// runs by class name except for four entries, so search for a class before adding it; each one is
// listed once.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
  registry.Register<Acorn>();
  registry.Register<AdController>();
  registry.Register<AssetController>();
  // Listing a controller does not create it: Instance() stays null until a copy of the controller
  // wakes.
  registry.Register<AudioController>();
  registry.Register<Bee>();
  registry.Register<Beekeeper>();
  registry.Register<BubbleHandler>();
  // Out of name order: look for KeepInView here, between BubbleHandler and Coin.
  registry.Register<KeepInView>();
  registry.Register<Coin>();
  registry.Register<DebugController>();
  registry.Register<DebugException>();
  // Debug looks for a DebugFile in the loaded scenes at its first message; this entry lets a
  // designer file place one there.
  registry.Register<DebugFile>();
  registry.Register<DebugFPS>();
  registry.Register<DebugScreen>();
  registry.Register<GameController>();
  registry.Register<GameObjectDisabledNotOnIOS>();
  registry.Register<GameObjectDisabledOnUnderAge>();
  registry.Register<Hive>();
  registry.Register<Honey>();
  registry.Register<InputController>();
  // This controller starts the load of "Game" from the loading scene, so the registry has to know
  // it before that scene is read.
  registry.Register<LoadSceneController>();
  registry.Register<PoolController>();
  registry.Register<PoolWorldUIGameObjectAnimator>();
  registry.Register<PoolWorldUIImageAndTextAnimator>();
  registry.Register<ProgressBarView>();
  registry.Register<SaveGameController>();
  // The component ShopItem, not to be confused with the enum ShopItemType or the catalogue entry
  // ShopItemData, which are plain data and are not registered.
  registry.Register<ShopItem>();
  // Each animator is a class of its own, so each needs its own entry: the Transform ones stand
  // here, the UIRectTransform ones further down.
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
  // UIFitInParent, UIRaiseWhileShown and UIStartCountdown stand after the UITutorial entries
  // instead of in their places by name.
  registry.Register<UIFitInParent>();
  registry.Register<UIRaiseWhileShown>();
  registry.Register<UIStartCountdown>();
  registry.Register<UIViewCoin>();
  registry.Register<UIViewScore>();
  registry.Register<WorldController>();
}

}  // namespace game
