/*
 * Checks how copying an object tree treats the pointers its components hold, and the transform
 * arithmetic such copies rely on. Holder carries three kinds of pointer and a wake-up counter; the
 * tests build a tree, instantiate it and compare the copy's pointers with those of the source.
 * Pointers into the copied tree must move to the copy, while pointers to anything outside must
 * stay. Destroying a copy takes effect only once a frame has been stepped.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Each pointer has to be handed to the map in RemapReferences. A field left out there would still
// point into the source tree after a copy.
class Holder : public Cloneable<Holder, Behaviour> {
 public:
  Transform* inner = nullptr;     // points into the same hierarchy
  GameObject* outside = nullptr;  // points elsewhere in the scene
  Holder* sibling = nullptr;      // a component inside the hierarchy
  int awakeCount = 0;
  void Awake() override { ++awakeCount; }
  void RemapReferences(const ReferenceMap& map) override {
    map.Remap(inner);
    map.Remap(outside);
    map.Remap(sibling);
  }
};

class InstantiateTest : public testing_support::EngineFixture {};

TEST_F(InstantiateTest, CopyRepointsInnerReferencesAndKeepsOuterOnes) {
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  // Built as a template, so Awake has not run on these holders; the count of 0 here and of 1 on
  // the copy prove that waking belongs to instantiation.
  GameObject* original = Engine().Scenes().BuildTemplate([&] {
    GameObject* root = GameObject::Create("Bee");
    GameObject* wing = GameObject::Create("Wing", root->GetTransform());
    wing->GetTransform()->SetLocalPosition({0.5f, 0.25f, 0});
    auto* rootHolder = root->AddComponent<Holder>();
    auto* wingHolder = wing->AddComponent<Holder>();
    rootHolder->inner = wing->GetTransform();
    rootHolder->outside = elsewhere;
    rootHolder->sibling = wingHolder;
    return root;
  });
  EXPECT_EQ(original->GetComponent<Holder>()->awakeCount, 0) << "templates never run";

  GameObject* parent = GameObject::Create("Container");
  // The offset shows up in the copied wing's world position: 10 + 0.5 gives x = 10.5, and y stays
  // 0.25. The copy therefore keeps its local placement under the new parent.
  parent->GetTransform()->SetPosition({10, 0, 0});
  GameObject* copy = GameObject::Instantiate(*original, parent->GetTransform());
  auto* holder = copy->GetComponent<Holder>();
  Transform* copiedWing = copy->GetTransform()->Find("Wing");
  ASSERT_NE(copiedWing, nullptr);
  EXPECT_EQ(holder->inner, copiedWing);
  EXPECT_EQ(holder->sibling, copiedWing->GetGameObject()->GetComponent<Holder>());
  EXPECT_EQ(holder->outside, elsewhere);
  EXPECT_EQ(holder->awakeCount, 1);
  EXPECT_EQ(copy->GetTransform()->Parent(), parent->GetTransform());
  EXPECT_EQ(copiedWing->Position(), (Vector3{10.5f, 0.25f, 0}));
  // The source must be left alone too: its pointer still names its own wing, not the copied one.
  EXPECT_NE(original->GetComponent<Holder>()->inner, copiedWing);
}

TEST_F(InstantiateTest, CopyOfLiveObjectAndDestroyOfCopyLeaveOriginal) {
  GameObject* page = GameObject::Create("Page");
  // A component pointing at its own object's transform is the smallest inner reference, and here
  // the source is live rather than a template.
  page->AddComponent<Holder>()->inner = page->GetTransform();
  GameObject* copy = GameObject::Instantiate(*page);
  EXPECT_EQ(copy->GetComponent<Holder>()->inner, copy->GetTransform());
  // The raw pointer dangles once the object is gone, so the later check goes through a Ref.
  Ref<GameObject> copyRef(copy);
  GameObject::Destroy(copy);
  Step();
  EXPECT_FALSE(copyRef);
  EXPECT_EQ(page->GetComponent<Holder>()->inner, page->GetTransform());
}

TEST_F(InstantiateTest, TransformHierarchyMathAndSiblingOrder) {
  GameObject* parent = GameObject::Create("P");
  parent->GetTransform()->SetLocalPosition({1, 2, 0});
  parent->GetTransform()->SetLocalEulerAngles({0, 0, 90});
  parent->GetTransform()->SetLocalScale({2, 2, 1});
  GameObject* child = GameObject::Create("C", parent->GetTransform());
  child->GetTransform()->SetLocalPosition({1, 0, 0});
  // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90 degrees to (0,
  // 2), and moves by (1, 2) to (1, 4).
  const Vector3 world = child->GetTransform()->Position();
  EXPECT_NEAR(world.x, 1.0f, 1e-5f);
  EXPECT_NEAR(world.y, 4.0f, 1e-5f);

  // Passing true keeps the world pose, so the former world values become the local ones.
  child->GetTransform()->SetParent(nullptr, true);
  EXPECT_NEAR(child->GetTransform()->LocalPosition().y, 4.0f, 1e-5f);
  EXPECT_NEAR(child->GetTransform()->LocalEulerAngles().z, 90.0f, 1e-5f);
  EXPECT_NEAR(child->GetTransform()->LocalScale().x, 2.0f, 1e-5f);

  GameObject* a = GameObject::Create("A", parent->GetTransform());
  GameObject* b = GameObject::Create("B", parent->GetTransform());
  // The order goes from A, B to B, A, and the next move puts A back in front, leaving B at index
  // 1.
  b->GetTransform()->SetAsFirstSibling();
  EXPECT_EQ(parent->GetTransform()->GetChild(0), b->GetTransform());
  a->GetTransform()->SetSiblingIndex(0);
  EXPECT_EQ(b->GetTransform()->GetSiblingIndex(), 1);
  // A is a child of this parent, so the request would close a loop and is refused; the parent
  // stays a root.
  parent->GetTransform()->SetParent(a->GetTransform());
  EXPECT_EQ(parent->GetTransform()->Parent(), nullptr) << "no cycles";
}

}  // namespace
