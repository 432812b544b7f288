#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsTestFixture.h"
#include "platform/core/LogStream.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr int BeeLayer = 8;
constexpr int HiveLayer = 9;

// Two bees (triggers) on the bee layer overlapping each other and a hive (a solid
// collider) on the hive layer; nothing touches until the first step.
class LayerCollisionTest : public PhysicsTestFixture {
 protected:
  void SetUp() override {
    PhysicsTestFixture::SetUp();
    beeA = Bee("Bee A", {0, 0});
    beeB = Bee("Bee B", {0.4f, 0});
    hive = Object("Hive", {0.2f, 0.6f}, "Hive");
    hive->SetLayer(HiveLayer);
    Circle(hive, 0.5f, false);
    hiveEars = hive->AddComponent<ContactRecorder>();
  }
  GameObject* Bee(const std::string& name, Vector2 at) {
    GameObject* go = Object(name, at, "Bee");
    go->SetLayer(BeeLayer);
    Circle(go, 0.5f, true);
    go->AddComponent<ContactRecorder>();
    return go;
  }
  static std::vector<std::string> Heard(const GameObject* go) {
    std::vector<std::string> names;
    for (const auto& h : go->GetComponent<ContactRecorder>()->heard) names.push_back(h.other->AttachedObject()->Name());
    std::sort(names.begin(), names.end());
    return names;
  }
  using Names = std::vector<std::string>;

  GameObject* beeA = nullptr;
  GameObject* beeB = nullptr;
  GameObject* hive = nullptr;
  ContactRecorder* hiveEars = nullptr;
};

TEST_F(LayerCollisionTest, TriggersOnIgnoredLayersNeverTouchWhileOtherPairsDo) {
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(BeeLayer, BeeLayer));
  Physics2D::IgnoreLayerCollision(BeeLayer, BeeLayer);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(BeeLayer, BeeLayer));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(BeeLayer, HiveLayer));

  Step(3);
  EXPECT_EQ(Heard(beeA), Names{"Hive"});
  EXPECT_EQ(Heard(beeB), Names{"Hive"});
  EXPECT_EQ(Heard(hive), (Names{"Bee A", "Bee B"}));
  // Turned away before a contact was made: Box2D holds only the two with the hive.
  EXPECT_EQ(Engine().Module<PhysicsWorld>().ContactCount(), 2);

  // A third bee flying through both: the hive hears of it, the bees do not.
  GameObject* beeC = Bee("Bee C", {5, 0});
  Step();
  MoveTo(beeC, {0.2f, 0.2f});
  Step();
  EXPECT_EQ(Heard(beeC), Names{"Hive"});
  EXPECT_EQ(Heard(beeA), Names{"Hive"});
  EXPECT_EQ(hiveEars->Count(), 3u);
}

TEST_F(LayerCollisionTest, IgnoringIsSymmetricAndForEachPairOnItsOwn) {
  Physics2D::IgnoreLayerCollision(HiveLayer, BeeLayer);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(BeeLayer, HiveLayer));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(BeeLayer, BeeLayer));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(HiveLayer, HiveLayer));
  Step();
  EXPECT_EQ(Heard(beeA), Names{"Bee B"});
  EXPECT_EQ(Heard(beeB), Names{"Bee A"});
  EXPECT_EQ(hiveEars->Count(), 0u);
}

TEST_F(LayerCollisionTest, IgnoringEndsAContactAndLettingThePairCollideReportsTheOverlapAfresh) {
  Step();
  EXPECT_EQ(Heard(beeA), (Names{"Bee B", "Hive"}));

  Physics2D::IgnoreLayerCollision(BeeLayer, BeeLayer);
  Step(2);
  EXPECT_EQ(Heard(beeA), (Names{"Bee B", "Hive"}));

  // Nothing has moved: the overlap still there starts again, once; the hive's goes on.
  Physics2D::IgnoreLayerCollision(BeeLayer, BeeLayer, false);
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(BeeLayer, BeeLayer));
  Step(2);
  EXPECT_EQ(Heard(beeA), (Names{"Bee B", "Bee B", "Hive"}));
  EXPECT_EQ(Heard(beeB), (Names{"Bee A", "Bee A", "Hive"}));
  EXPECT_EQ(hiveEars->Count(), 2u);
}

TEST_F(LayerCollisionTest, AnObjectsNewLayerIsNoticedAtTheNextStep) {
  Physics2D::IgnoreLayerCollision(BeeLayer, BeeLayer);
  beeB->SetLayer(0);  // before the first step: the two bees may touch
  Step();
  EXPECT_EQ(Heard(beeA), (Names{"Bee B", "Hive"}));

  // Back on the bee layer the overlap ends; on layer 0 again it starts afresh.
  beeB->SetLayer(BeeLayer);
  Step(2);
  beeB->SetLayer(0);
  Step();
  EXPECT_EQ(Heard(beeA), (Names{"Bee B", "Bee B", "Hive"}));

  // A bee switched off while it changes layer takes the new layer when it is back.
  beeB->SetActive(false);
  Step();
  beeB->SetLayer(BeeLayer);
  beeB->SetActive(true);
  Step();
  EXPECT_EQ(Heard(beeA), (Names{"Bee B", "Bee B", "Hive"}));
  EXPECT_EQ(Heard(beeB), (Names{"Bee A", "Bee A", "Hive", "Hive"}));
}

// Ignores the bee layer with itself when it hears of a bee, and counts those bees.
class LayerSwitcher : public Cloneable<LayerSwitcher, Behaviour> {
 public:
  int* beesHeard = nullptr;
  void OnTriggerEnter2D(Collider2D* other) override {
    if (!other->CompareTag("Bee")) return;
    ++*beesHeard;
    Physics2D::IgnoreLayerCollision(BeeLayer, BeeLayer);
  }
};

// Apart layers (kept from pairing among themselves) are those that touch neither
// themselves nor an apart layer below them; whatever else they touch stays possible.
TEST(LayerCollisionMatrixTest, ApartLayersTouchNeitherThemselvesNorOneAnother) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> ignored;
    std::vector<int> apart;
  };
  const std::vector<Case> cases = {
      {"nothing ignored", {}, {}},
      {"a layer that ignores only another layer", {{8, 9}}, {}},
      {"bees ignore bees", {{8, 8}}, {8}},
      {"two crowds that also ignore each other", {{8, 8}, {13, 13}, {8, 13}}, {8, 13}},
      {"two crowds that meet: the lower one is apart", {{8, 8}, {13, 13}}, {8}},
      {"the last layer", {{31, 31}}, {31}},
  };
  for (const Case& c : cases) {
    LayerCollisionMatrix matrix;
    for (auto [a, b] : c.ignored) matrix.SetIgnored(a, b, true);
    std::vector<int> apart;
    for (int layer = -1; layer <= LayerCollisionMatrix::LayerCount; ++layer)
      if (matrix.IsApart(layer)) apart.push_back(layer);
    EXPECT_EQ(apart, c.apart) << c.what;
    matrix.Reset();
    EXPECT_FALSE(matrix.IsApart(c.apart.empty() ? 8 : c.apart.front())) << c.what << ", after a reset";
  }
}

TEST_F(LayerCollisionTest, CollidersOnTwoApartLayersTouchOnceTheLayersMayCollide) {
  constexpr int PickupLayer = 13;
  Physics2D::IgnoreLayerCollision(BeeLayer, BeeLayer);
  Physics2D::IgnoreLayerCollision(PickupLayer, PickupLayer);
  Physics2D::IgnoreLayerCollision(BeeLayer, PickupLayer);
  GameObject* coin = Object("Coin", {0.2f, 0.0f}, "Coin");
  coin->SetLayer(PickupLayer);
  Circle(coin, 0.3f, true);
  coin->AddComponent<ContactRecorder>();
  Step(2);
  EXPECT_EQ(Heard(coin), Names{"Hive"});
  EXPECT_EQ(Heard(beeA), Names{"Hive"});

  // Pickups now meet bees (and the bee layer stays apart): the overlaps start, once;
  // the hive's go on unheard.
  Physics2D::IgnoreLayerCollision(BeeLayer, PickupLayer, false);
  Step(2);
  EXPECT_EQ(Heard(coin), (Names{"Bee A", "Bee B", "Hive"}));
  EXPECT_EQ(Heard(beeA), (Names{"Coin", "Hive"}));
  EXPECT_EQ(hiveEars->Count(), 3u);

  // And again apart: nothing more is heard, and the hive still hears a newcomer.
  Physics2D::IgnoreLayerCollision(BeeLayer, PickupLayer);
  Step(2);
  GameObject* beeC = Bee("Bee C", {5, 0});
  Step();
  MoveTo(beeC, {0.2f, 0.2f});
  Step();
  EXPECT_EQ(Heard(coin), (Names{"Bee A", "Bee B", "Hive"}));
  EXPECT_EQ(Heard(beeC), Names{"Hive"});
  EXPECT_EQ(hiveEars->Count(), 4u);
}

TEST_F(LayerCollisionTest, APairIgnoredWhileItsContactIsDeliveredIsNotDeliveredFurther) {
  int beesHeard = 0;
  for (GameObject* bee : {beeA, beeB}) bee->AddComponent<LayerSwitcher>()->beesHeard = &beesHeard;
  Step(3);
  // Whichever bee hears first ignores the pair: the other never hears of it.
  EXPECT_EQ(beesHeard, 1);
  EXPECT_EQ(hiveEars->Count(), 2u);
}

TEST_F(LayerCollisionTest, TheOverlapQueryStillFindsCollidersOnIgnoredLayers) {
  Physics2D::IgnoreLayerCollision(BeeLayer, BeeLayer);
  Physics2D::IgnoreLayerCollision(BeeLayer, HiveLayer);
  Step();
  std::vector<std::string> found;
  for (Collider2D* c : Physics2D::OverlapCircleAll({0.2f, 0}, 0.3f, Physics2D::LayerBit(BeeLayer)))
    found.push_back(c->AttachedObject()->Name());
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (Names{"Bee A", "Bee B"}));
  EXPECT_EQ(Physics2D::OverlapCircleAll({0.2f, 0.3f}, 0.3f).size(), 3u);
}

TEST_F(LayerCollisionTest, LayersOutsideTheMatrixAreRefusedWithALogLineAndAlwaysCollide) {
  std::vector<std::string> errors;
  const int token = LogStream::Subscribe([&](LogType type, std::string_view message, std::string_view) {
    if (type == LogType::Error) errors.emplace_back(message);
  });
  Physics2D::IgnoreLayerCollision(32, 32);
  Physics2D::IgnoreLayerCollision(-1, BeeLayer);
  LogStream::Unsubscribe(token);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("0 to 31"), std::string::npos) << errors[0];
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(32, 32));

  // Objects on such layers touch as if there were no matrix.
  Physics2D::IgnoreLayerCollision(BeeLayer, BeeLayer);
  beeA->SetLayer(40);
  beeB->SetLayer(40);
  Step();
  EXPECT_EQ(Heard(beeA), (Names{"Bee B", "Hive"}));
}

TEST_F(LayerCollisionTest, LayersHaveNamesAndMasksAreMadeFromThem) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Bee"), -1);
  EXPECT_TRUE(LayerMask::SetLayerName(BeeLayer, "Bee"));
  EXPECT_TRUE(LayerMask::SetLayerName(HiveLayer, "Hive"));
  EXPECT_FALSE(LayerMask::SetLayerName(32, "Cloud"));
  EXPECT_EQ(LayerMask::NameToLayer("Bee"), BeeLayer);
  EXPECT_EQ(LayerMask::NameToLayer("bee"), -1);  // names are exact
  EXPECT_EQ(LayerMask::LayerToName(HiveLayer), "Hive");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::GetMask({"Bee", "Hive", "Nowhere"}), Physics2D::LayerBit(8) | Physics2D::LayerBit(9));
  EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"Default"}), 1);
  EXPECT_EQ(LayerMask::GetMask({}), 0);

  // A name belongs to one layer: naming another layer so moves it.
  LayerMask::SetLayerName(12, "Bee");
  EXPECT_EQ(LayerMask::NameToLayer("Bee"), 12);
  EXPECT_EQ(LayerMask::LayerToName(BeeLayer), "");
}

}  // namespace
