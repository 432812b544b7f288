/*
 * Feeds JSON text to PhysicsLayerSettings and checks the layer names and ignored pairs that
 * LayerMask and Physics2D report afterwards. Apply replaces the whole former state or, when it
 * throws DesignerDataError, leaves all of it alone. Once names are in place, LayerAt and MaskAt
 * translate layer names found in other data into numbers and masks, so Apply has to come first.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsLayerSettings.h"
#include "platform/services/DesignerData.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The second argument is the source name that error messages must carry. The ordered parser keeps
// keys as written, so of two names for layer 8 the later one, "Wasp", is the one reported.
DesignerData Data(const char* text) {
  return DesignerData::FromJson(nlohmann::ordered_json::parse(text), "physics.json");
}

// Holds one pair of a layer with itself and one of two different layers. The tests rely on Hive
// being 9 and on 8 ignoring 8 as signs that this data is still in force.
const char* const GardenLayers = R"({
  "layers": {"Default": 0, "Bee": 8, "Hive": 9, "Acorn": 10},
  "ignoreCollisions": [["Bee", "Bee"], ["Hive", "Acorn"]]
})";

class PhysicsLayerSettingsTest : public testing_support::EngineFixture {};

TEST_F(PhysicsLayerSettingsTest, TheFileNamesTheLayersAndTheIgnoredPairs) {
  PhysicsLayerSettings::Apply(Data(GardenLayers));
  EXPECT_EQ(LayerMask::NameToLayer("Bee"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Acorn"), 10);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 8));
  // The file lists this pair as Hive, Acorn; asking in the opposite order gives the same answer.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(10, 9));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));

  // Applied again (the scene loaded anew), the file replaces what was there.
  Physics2D::IgnoreLayerCollision(0, 0);
  // Leaving out "ignoreCollisions" is allowed and means no ignored pairs: both the pair set by
  // code above and those of the first file are gone.
  PhysicsLayerSettings::Apply(Data(R"({"layers": {"Bee": 3}})"));
  EXPECT_EQ(LayerMask::NameToLayer("Bee"), 3);
  EXPECT_EQ(LayerMask::NameToLayer("Hive"), -1);
  // Even "Default" loses its name when the new file does not list it.
  EXPECT_EQ(LayerMask::NameToLayer("Default"), -1);
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 0));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));
}

TEST_F(PhysicsLayerSettingsTest, BadDataIsRefusedNamingTheKeyAndChangesNothing) {
  PhysicsLayerSettings::Apply(Data(GardenLayers));
  struct Case {
    const char* json;
    // The quoted path that the message must contain. List entries count from 0, so a fault in the
    // second pair is reported at [1].
    const char* key;
  };
  const Case cases[] = {
      {R"({"ignoreCollisions": []})", "'layers'"},
      {R"({"layers": {"Bee": "eight"}})", "'layers.Bee'"},
      {R"({"layers": {"Bee": 32}})", "'layers.Bee'"},
      {R"({"layers": {"Bee": -1}})", "'layers.Bee'"},
      {R"({"layers": {"Bee": 8, "Wasp": 8}})", "'layers.Wasp'"},
      {R"({"layers": {"": 4}})", "'layers.'"},
      {R"({"layers": {"Bee": 8}, "ignoreCollisions": [["Bee", "Wasp"]]})", "'ignoreCollisions[0]'"},
      {R"({"layers": {"Bee": 8}, "ignoreCollisions": [["Bee", "Bee"], ["Bee"]]})", "'ignoreCollisions[1]'"},
      {R"({"layers": {"Bee": 8}, "ignoreCollisions": [[8, 8]]})", "'ignoreCollisions[0]'"},
      {R"({"layers": {"Bee": 8}, "ignoreCollisions": {"Bee": "Bee"}})", "'ignoreCollisions'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      PhysicsLayerSettings::Apply(Data(c.json));
      // Records the failure without leaving the loop, so the state checks below still run for this
      // case.
      ADD_FAILURE() << "accepted";
    } catch (const DesignerDataError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("physics.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.key), std::string::npos) << message;
    }
    // Some cases have valid layers and a bad pair. If names were stored before the pairs were
    // checked, Hive would be lost here.
    EXPECT_EQ(LayerMask::NameToLayer("Hive"), 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 8));
  }
}

TEST_F(PhysicsLayerSettingsTest, OtherDataNamesLayersAndMasksByName) {
  PhysicsLayerSettings::Apply(Data(GardenLayers));
  const DesignerData input =
      DesignerData::FromJson(nlohmann::ordered_json::parse(R"({"layer": "Bee", "mask": ["Bee", "Acorn"], "none": [],
                                        "wrongLayer": "Wasp", "wrongMask": ["Bee", "Wasp"], "numberMask": [8]})"),
                             "input.json");
  EXPECT_EQ(PhysicsLayerSettings::LayerAt(input, "layer"), 8);
  EXPECT_EQ(PhysicsLayerSettings::MaskAt(input, "mask"), Physics2D::LayerBit(8) | Physics2D::LayerBit(10));
  // An empty list is a valid mask that selects no layer, unlike a missing key or an unknown name.
  EXPECT_EQ(PhysicsLayerSettings::MaskAt(input, "none"), 0);
  // Runs one read that must throw. The key only labels a failure; named is the path the message
  // must quote, with the index of the offending entry for a mask.
  const auto refused = [&](auto read, const char* key, const char* named) {
    try {
      read();
      ADD_FAILURE() << key << " accepted";
    } catch (const DesignerDataError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("input.json"), std::string::npos) << message;
      EXPECT_NE(message.find(named), std::string::npos) << message;
    }
  };
  refused([&] { PhysicsLayerSettings::LayerAt(input, "wrongLayer"); }, "wrongLayer", "'wrongLayer'");
  refused([&] { PhysicsLayerSettings::MaskAt(input, "wrongMask"); }, "wrongMask", "'wrongMask[1]'");
  // Layers must be given by name: 8 is refused although Bee has that number.
  refused([&] { PhysicsLayerSettings::MaskAt(input, "numberMask"); }, "numberMask", "'numberMask[0]'");
  refused([&] { PhysicsLayerSettings::LayerAt(input, "missing"); }, "missing", "'missing'");
}

}  // namespace
