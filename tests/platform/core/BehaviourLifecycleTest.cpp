/*
 * Pins down the order in which the engine calls a behaviour's hooks while objects are made,
 * switched, destroyed and carried between scenes. Recorder adds an entry to the shared g_calls for
 * each hook it gets; a test changes something, runs frames with Step and mostly compares the whole
 * list, so an extra call fails it just as a missing one does. In a running scene Awake, OnEnable
 * and OnDisable come from adding or switching an object, while Start, Update and LateUpdate wait
 * for a frame. Some tests clear g_calls midway to leave their setup out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Global, so it carries over from one test to the next in the same run; the fixture empties it.
std::vector<std::string> g_calls;

class Recorder : public Cloneable<Recorder, Behaviour> {
 public:
  // The label tells several recorders apart in one list. AddComponent passes its arguments on to
  // this constructor.
  explicit Recorder(std::string label_ = "r") : label(std::move(label_)) {}
  std::string label;
  void Awake() override { g_calls.push_back(label + ".Awake"); }
  void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
  void Start() override { g_calls.push_back(label + ".Start"); }
  void Update() override { g_calls.push_back(label + ".Update"); }
  void LateUpdate() override { g_calls.push_back(label + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

class LifecycleTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_calls.clear();
  }
};

TEST_F(LifecycleTest, HooksRunInEngineOrderAcrossFrames) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Recorder>();
  // Both hooks have run by the time AddComponent returns, before any frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
  g_calls.clear();
  GameObject::Destroy(go);
  EXPECT_TRUE(g_calls.empty()) << "destroy is deferred to the end of the frame";
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}))
      << "an object waiting to be destroyed runs no more frame hooks";
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndStartRunsOnce) {
  GameObject* go = GameObject::Create("A");
  go->SetActive(false);
  go->AddComponent<Recorder>();
  Step();
  // Not even Awake has run: a behaviour added to an inactive object waits until the object is
  // switched on.
  EXPECT_TRUE(g_calls.empty());
  go->SetActive(true);
  Step();
  go->SetActive(false);
  go->SetActive(true);
  Step();
  // Going off and on between two frames gives one OnDisable and one OnEnable. Awake and Start are
  // not repeated, so the second frame goes straight to Update.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                               "r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndDisabledBehavioursSkipUpdate) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", parent->GetTransform());
  auto* r = child->AddComponent<Recorder>();
  Step();
  g_calls.clear();
  parent->SetActive(false);
  // The child's own flag stays set. It is inactive only through its parent, and so comes back when
  // the parent does.
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  Step();
  parent->SetActive(true);
  r->SetEnabled(false);
  Step();
  // One call for the parent going off, one for it coming back and one for the behaviour's own
  // switch. Neither Step adds an Update, because the behaviour is off during both.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.OnDisable"}));
}

TEST_F(LifecycleTest, SceneBuilderSetsFieldsBeforeAwakeAndOldSceneIsUnloaded) {
  GameObject* old = GameObject::Create("Old");
  old->AddComponent<Recorder>("old");
  Engine().Scenes().Register("Next", {nullptr, [](Scene&) {
                                        auto* go = GameObject::Create("New");
                                        go->AddComponent<Recorder>("new");
                                      }});
  Step();
  g_calls.clear();
  Engine().Scenes().LoadScene("Next");
  Step();
  EXPECT_EQ(Engine().Scenes().ActiveScene().Name(), "Next");
  // All of this happens in one Step: the old object is disabled and destroyed before the new one
  // wakes, and the new one then gets its whole first frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable",
                                               "new.Start", "new.Update", "new.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectKeptByItsSceneBuilderWakesAndOutlivesTheScene) {
  Engine().Scenes().Register("Builds", {nullptr, [](Scene&) {
                                          auto* go = GameObject::Create("Kept");
                                          go->AddComponent<Recorder>("kept");
                                          // Called from inside the builder: the object still has
                                          // to wake, exactly once, and then live on into the next
                                          // scene.
                                          GameObject::DontDestroyOnLoad(go);
                                        }});
  Engine().Scenes().LoadScene("Builds");
  Step();
  Engine().Scenes().LoadScene("Test");
  Step();
  // The second Update and LateUpdate belong to the Step that loads Test. No OnDisable, OnDestroy
  // or second Awake comes between the two frames.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"kept.Awake", "kept.OnEnable", "kept.Start", "kept.Update",
                                               "kept.LateUpdate", "kept.Update", "kept.LateUpdate"}));
}

TEST_F(LifecycleTest, APersistentObjectPlacedAgainByItsSceneGivesWayToTheOneKept) {
  Engine().Scenes().Register("Places",
                             {nullptr, [](Scene&) {
                                auto* kept = GameObject::Create("Kept");
                                kept->AddComponent<PersistentObject>();
                                GameObject::Create("Child", kept->GetTransform())->AddComponent<Recorder>("child");
                              }});
  Engine().Scenes().LoadScene("Places");
  Step();
  // Remembers the object from the first load, to compare with the one found after two more loads.
  const Ref<GameObject> first(GameObject::Find("Kept"));
  Engine().Scenes().LoadScene("Places");
  Step();
  Engine().Scenes().LoadScene("Test");
  Step();
  int kept = 0;
  // A leftover copy could sit in either scene, so both are counted.
  for (Scene* scene : {&Engine().Scenes().PersistentScene(), &Engine().Scenes().ActiveScene()})
    for (const auto& object : scene->Objects()) kept += object->Name() == "Kept" ? 1 : 0;
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(GameObject::Find("Kept"), first.Get()) << "the object kept first is the one carried";
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "child.Awake"), 1) << "the second one's child never woke";
  // One Update for each of the three Steps, two in Places and one in Test: the first child keeps
  // running through both later loads.
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "child.Update"), 3);
}

TEST_F(LifecycleTest, BehavioursAddedDuringUpdateStartNextFrame) {
  struct Spawner : Cloneable<Spawner, Behaviour> {
    // The object is made while the frame's Update calls are under way; this flag keeps later
    // frames from making more.
    bool spawned = false;
    void Update() override {
      if (spawned) return;
      spawned = true;
      GameObject::Create("Spawned")->AddComponent<Recorder>("s");
    }
  };
  GameObject::Create("Spawner")->AddComponent<Spawner>();
  Step();
  // Awake and OnEnable at once, no Update or LateUpdate before Start.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"}));
}

// The frame loops skip what cannot run (switched off, or with no Update of its own)
// without changing who runs in which order, also when an Update switches others on
// or off: one switched on further along runs in the same frame, one switched off
// does not, one switched on behind waits for the next frame.
TEST_F(LifecycleTest, UpdatesKeepTheirOrderWhileOthersAreSwitchedOnAndOff) {
  struct Switcher : Cloneable<Switcher, Behaviour> {
    std::vector<Ref<GameObject>> on, off;
    void Update() override {
      g_calls.push_back("switch.Update");
      for (auto& go : on) go->SetActive(true);
      for (auto& go : off) go->SetActive(false);
      // Emptied after use, so the switching happens in one frame only.
      on.clear();
      off.clear();
    }
  };
  // Overrides no hook, so the frame loops have nothing of its own to call.
  struct Quiet : Cloneable<Quiet, Behaviour> {};
  struct LateOnly : Cloneable<LateOnly, Behaviour> {
    void LateUpdate() override { g_calls.push_back("late.LateUpdate"); }
  };
  // Places in this list: a is 0, b 1, c 2, d 3 and the pooled ones 4 to 23. Quiet and Switch are
  // not in it, though they are created, and so updated, between a and b.
  std::vector<GameObject*> objects;
  auto add = [&](const std::string& label) {
    objects.push_back(GameObject::Create(label));
    objects.back()->AddComponent<Recorder>(label);
  };
  add("a");
  GameObject* quiet = GameObject::Create("Quiet");
  quiet->AddComponent<Quiet>();
  quiet->AddComponent<LateOnly>();
  auto* switcher = GameObject::Create("Switch")->AddComponent<Switcher>();
  add("b");
  add("c");
  add("d");
  // A pool's worth of started behaviours switched off between them.
  for (int i = 0; i < 20; ++i) add("pooled");
  // Everything starts in this frame, so no Start turns up in the lists compared below.
  Step();
  for (size_t i = 4; i < objects.size(); ++i) objects[i]->SetActive(false);
  objects[0]->SetActive(false);  // a: behind the switch
  objects[2]->SetActive(false);  // c: further along
  // A whole frame passes with these switched off, so the loops have already been skipping them
  // when the switch turns some back on.
  Step();
  g_calls.clear();

  // When the switch runs, a's turn in the Update loop has passed. Still to come are c and
  // objects[10], one of the pool, which go on, and d, which goes off.
  switcher->on = {objects[0], objects[2], objects[10]};
  switcher->off = {objects[3]};
  Step();
  // The OnEnable and OnDisable calls come from within switch.Update, ahead of b's turn. Behaviour
  // a misses this frame's Update but gets its LateUpdate, since that loop begins after the Update
  // loop is done; d gets neither.
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"switch.Update", "a.OnEnable", "c.OnEnable", "pooled.OnEnable", "d.OnDisable",
                                      "b.Update", "c.Update", "pooled.Update", "a.LateUpdate", "late.LateUpdate",
                                      "b.LateUpdate", "c.LateUpdate", "pooled.LateUpdate"}));
  g_calls.clear();
  Step();
  // Now a runs in its old place ahead of the switch: going off and on does not move an object to
  // the end of the order.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "switch.Update", "b.Update", "c.Update", "pooled.Update",
                                               "a.LateUpdate", "late.LateUpdate", "b.LateUpdate", "c.LateUpdate",
                                               "pooled.LateUpdate"}));
}

TEST_F(LifecycleTest, FindingBehavioursByTypeInChildrenAndParents) {
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid", root->GetTransform());
  GameObject* leaf = GameObject::Create("Leaf", mid->GetTransform());
  auto* onLeaf = leaf->AddComponent<Recorder>();
  auto* onRoot = root->AddComponent<Recorder>();
  // There is no Recorder on mid itself, so the search goes down to the leaf, and the one for
  // parents goes up to the root. A search for parents begins at the object itself, which is why
  // the leaf finds its own.
  EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), onLeaf);
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), onLeaf);
  EXPECT_EQ(mid->GetComponentInParent<Recorder>(), onRoot);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);
  leaf->SetActive(false);
  // An inactive object's components are left out unless the call passes true.
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
  // The path is taken from the root's transform, and it reaches the leaf even though the leaf is
  // switched off.
  EXPECT_EQ(root->GetTransform()->Find("Mid/Leaf"), leaf->GetTransform());
  EXPECT_EQ(GameObject::Find("Leaf"), nullptr) << "Find sees active objects only";
}

}  // namespace
