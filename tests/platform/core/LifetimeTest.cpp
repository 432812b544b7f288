/*
 * Checks when destroyed objects and components are really freed, and that a new engine starts from
 * defaults. GameObject::Destroy queues its target, so the fixture tests destroy, call Step() to
 * let a frame carry the queue out, and then look at the scene or at a Ref. The hard cases are
 * destroys asked for while others are being carried out, which TakesAlong brings about from its
 * OnDestroy. The last test builds its own two engines, one after the other, to compare
 * process-wide state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/services/Application.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Plain : public Cloneable<Plain, Behaviour> {};

// Destroys another component when it is destroyed itself, as a behaviour tidying up
// its helpers would.
class TakesAlong : public Cloneable<TakesAlong, Behaviour> {
 public:
  Component* other = nullptr;
  void OnDestroy() override { GameObject::Destroy(other); }
};

using LifetimeTest = testing_support::EngineFixture;

TEST_F(LifetimeTest, AComponentQueuedForDestroyByADyingSiblingIsNotReadAfterItsObjectIsGone) {
  GameObject* go = GameObject::Create("Helper Host");
  auto* taker = go->AddComponent<TakesAlong>();
  taker->other = go->AddComponent<Plain>();
  Step();
  GameObject::Destroy(go);
  Step();  // the object goes; its dying behaviour queues the sibling, which goes with it
  Step();  // the queue must not still name the freed sibling
  EXPECT_EQ(Engine().Scenes().ActiveScene().Objects().size(), 0u);
}

// Both objects are queued in one frame, so the taker's OnDestroy names a component whose own
// object is on its way out too. The second Step() runs the queue once more, in case the freed
// component is still named there.
TEST_F(LifetimeTest, AComponentOfAnotherObjectDestroyedInTheSameFrameIsNotReadAfterward) {
  GameObject* first = GameObject::Create("First");
  GameObject* second = GameObject::Create("Second");
  auto* taker = first->AddComponent<TakesAlong>();
  taker->other = second->AddComponent<Plain>();
  Step();
  GameObject::Destroy(first);
  GameObject::Destroy(second);
  Step();
  Step();
  EXPECT_EQ(Engine().Scenes().ActiveScene().Objects().size(), 0u);
}

TEST_F(LifetimeTest, AComponentDestroyedFromASiblingsOnDestroyDuringAComponentDestroyGoesInTheSameFrame) {
  GameObject* go = GameObject::Create("Host");
  auto* taker = go->AddComponent<TakesAlong>();
  // A Ref is kept beside the raw pointer because it can still be asked after the component is
  // freed.
  Ref<Plain> plain = go->AddComponent<Plain>();
  taker->other = plain.Get();
  Step();
  GameObject::Destroy(taker);
  Step();
  EXPECT_FALSE(plain) << "a destroy queued while the queue runs is carried out in that frame";
  EXPECT_EQ(go->Components().size(), 1u) << "only the Transform is left";
}

TEST_F(LifetimeTest, ARefReadsNullOnceItsObjectOrComponentIsDestroyed) {
  GameObject* go = GameObject::Create("Bee");
  Ref<GameObject> object = go;
  Ref<Plain> component = go->AddComponent<Plain>();
  // Taken before the destroy, so the copy must turn null without being touched itself.
  Ref<Plain> copy = component;
  EXPECT_EQ(object.Get(), go);
  EXPECT_TRUE(component);
  GameObject::Destroy(component.Get());
  Step();
  EXPECT_FALSE(component);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(object);
  GameObject::Destroy(go);
  Step();
  EXPECT_FALSE(object);
  EXPECT_EQ(object.Get(), nullptr);
}

// Names the object it sat on into a shared list when it is freed.
class FreedLog : public Cloneable<FreedLog, Behaviour> {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;
  // Logs from the destructor and not from OnDestroy, so the list shows the order of freeing.
  ~FreedLog() override {
    if (log) log->push_back(name);
  }
};

TEST_F(LifetimeTest, DestroyingABranchFreesChildrenBeforeParentsAndKeepsTheOthersInCreationOrder) {
  std::vector<std::string> freed;
  auto make = [&](const char* name, GameObject* parent) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* log = go->AddComponent<FreedLog>();
    log->log = &freed;
    log->name = name;
    return go;
  };
  // Creation order is Before, Branch, Between, Child, Grandchild, After: the doomed objects lie
  // among those that stay, so removing them leaves two gaps to close without reordering.
  make("Before", nullptr);
  GameObject* branch = make("Branch", nullptr);
  make("Between", nullptr);
  GameObject* child = make("Child", branch);
  make("Grandchild", child);
  make("After", nullptr);
  Step();

  GameObject::Destroy(branch);
  Step();

  EXPECT_EQ(freed, (std::vector<std::string>{"Grandchild", "Child", "Branch"}));
  std::vector<std::string> left;
  for (const auto& object : Engine().Scenes().ActiveScene().Objects()) left.push_back(object->Name());
  EXPECT_EQ(left, (std::vector<std::string>{"Before", "Between", "After"}));
  EXPECT_EQ(Engine().Scenes().ActiveScene().Roots().size(), 3u);
  // The survivors go with the engine, after this list.
  for (const auto& object : Engine().Scenes().ActiveScene().Objects()) object->GetComponent<FreedLog>()->log = nullptr;
}

}  // namespace

namespace {

TEST(EngineStateTest, EachNewEngineStartsWithoutTheLastRunsProcessWideState) {
  auto first = std::make_unique<engine::Engine>();
  // The comma expression seeds first and then draws, giving the first value of the default
  // sequence. The calls below move state off its defaults, so finding the defaults later proves a
  // reset.
  const float firstDraw = (engine::Random::InitState(engine::Random::DefaultSeed), engine::Random::Value());
  engine::Random::InitState(99);
  engine::AudioListener::SetVolume(0.25f);
  engine::Application::Quit();
  engine::Application::OpenURL("https://example.org/");
  first->Frame(0.5);
  first.reset();

  engine::Engine second;
  EXPECT_EQ(engine::Random::Value(), firstDraw) << "the default sequence again";
  EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
  EXPECT_FALSE(engine::Application::QuitRequested());
  EXPECT_TRUE(engine::Application::OpenedURLs().empty());
  EXPECT_EQ(engine::Time::FrameCount(), 0);
}

}  // namespace
