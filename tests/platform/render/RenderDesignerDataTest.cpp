/*
 * Checks that JSON written by designers turns into particle settings and animator definitions.
 * Data parses a text and labels it with a file name; RenderDesignerData then reads it, filling in
 * defaults for keys left out and throwing DesignerDataError for wrong values. The animator test
 * goes one step further and plays the result, since only running it shows that states, tracks and
 * transitions were joined up.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/RenderDesignerData.h"
#include "support/EngineFixture.h"

namespace {

using engine::DesignerData;
using engine::DesignerDataError;
using engine::ParticleSystem;
using engine::RenderDesignerData;

// The file name is only a label, as nothing is read from disk, but error messages must repeat it.
// Text that is not valid JSON throws from parse, before any settings are read.
DesignerData Data(const char* text) {
  return DesignerData::FromJson(nlohmann::ordered_json::parse(text), "effects.json");
}

TEST(RenderDesignerDataTest, ReadsAParticleEffectAndDefaultsWhatIsLeftOut) {
  const ParticleSystem::Settings s = RenderDesignerData::ParticleSettings(Data(R"({
    "duration": 0.6, "looping": true, "startLifetime": [0.4, 0.6], "startSpeed": 2.5,
    "startColor": "#FF000080", "gravityModifier": 0.5, "maxParticles": 40,
    "simulationSpace": "Local", "bursts": [{"time": 0.1, "count": 14}], "shape": "Cone",
    "colorOverLifetime": [{"time": 1, "color": "#00000000"}, {"time": 0, "color": "#FFFFFF"}],
    "sizeOverLifetime": [{"time": 0, "value": 1}, {"time": 1, "value": 0.2}],
    "sprite": "effects/star.svg", "pixelsPerUnit": 64, "sortingOrder": 50})"));
  EXPECT_FLOAT_EQ(0.6f, s.duration);
  EXPECT_TRUE(s.looping);
  // A pair gives the lower and upper end of a range; a single number, as for startSpeed, sets both
  // ends.
  EXPECT_FLOAT_EQ(0.4f, s.startLifetime.min);
  EXPECT_FLOAT_EQ(0.6f, s.startLifetime.max);
  EXPECT_FLOAT_EQ(2.5f, s.startSpeed.min);
  EXPECT_FLOAT_EQ(2.5f, s.startSpeed.max);
  // Alpha is the last pair of hex digits: 0x80 is 128 / 255 = 0.502, hence the tolerance.
  EXPECT_NEAR(0.5f, s.startColor.a, 0.01f);
  EXPECT_EQ(s.startColor, s.startColorAlt) << "one colour given: every particle gets it";
  EXPECT_EQ(ParticleSystem::SimulationSpace::Local, s.simulationSpace);
  EXPECT_EQ(ParticleSystem::ShapeType::Cone, s.shape);
  ASSERT_EQ(1u, s.bursts.size());
  EXPECT_EQ(14, s.bursts[0].count);
  // The colour keys are listed end first, so they must be sorted: alpha falls from 1 at time 0 to
  // 0 at time 1.
  EXPECT_NEAR(0.5f, s.colorOverLifetime.Evaluate(0.5f).a, 0.01f);
  // Halfway from 1 to 0.2.
  EXPECT_FLOAT_EQ(0.6f, s.sizeOverLifetime.Evaluate(0.5f));
  EXPECT_EQ("effects/star.svg", s.sprite.file);
  EXPECT_FLOAT_EQ(64.0f, s.sprite.pixelsPerUnit);
  EXPECT_EQ(50, s.sortingOrder);
  EXPECT_TRUE(s.playOnAwake) << "left out: the default";
  EXPECT_EQ(100, RenderDesignerData::ParticleSettings(Data("{}")).maxParticles);
}

TEST(RenderDesignerDataTest, AWrongValueNamesTheFileAndTheKey) {
  struct Case {
    const char* json;
    const char* key;
  };
  // One case for each kind of mistake: an unknown name, a wrong type, a missing key inside a list
  // and a number out of range. For a list the message gives the whole path with its index.
  for (const Case& c :
       {Case{R"({"shape": "Square"})", "'shape'"}, Case{R"({"startSize": "big"})", "'startSize'"},
        Case{R"({"bursts": [{"time": 0}]})", "'bursts[0].count'"}, Case{R"({"maxParticles": -3})", "'maxParticles'"}}) {
    SCOPED_TRACE(c.json);
    try {
      RenderDesignerData::ParticleSettings(Data(c.json));
      // Reached only when nothing was thrown. Any other type of exception escapes the catch below
      // and fails the test too.
      ADD_FAILURE() << "accepted";
    } catch (const DesignerDataError& error) {
      EXPECT_NE(std::string::npos, std::string(error.what()).find("effects.json")) << error.what();
      EXPECT_NE(std::string::npos, std::string(error.what()).find(c.key)) << error.what();
    }
  }
}

class RenderDesignerDataAnimatorTest : public testing_support::EngineFixture {};

TEST_F(RenderDesignerDataAnimatorTest, BuildsAnAnimatorFromData) {
  engine::GameObject* hive = engine::GameObject::Create("Hive");
  auto* animator = hive->AddComponent<engine::Animator>();
  RenderDesignerData::DefineAnimator(*animator, Data(R"({
    "parameters": [{"name": "Move", "type": "Trigger"}],
    "states": [{"name": "Idle", "loop": true},
               {"name": "Shake", "length": 0.2, "tracks": [{"position": [
                 {"time": 0, "value": [0, 0]}, {"time": 0.1, "value": [0.3, 0]}, {"time": 0.2, "value": [0, 0]}]}]}],
    "transitions": [{"from": "Idle", "to": "Shake", "conditions": [{"parameter": "Move"}]},
                    {"from": "Shake", "to": "Idle", "exitTime": 1}]})"));
  Step();
  animator->SetTrigger("Move");
  Step(7);  // 0.1 s into the shake
  EXPECT_TRUE(animator->IsInState("Shake"));
  // The shake moves 0.3 units in 0.1 s, which is 0.05 a frame, so the tolerance allows about one
  // frame of delay in starting it.
  EXPECT_NEAR(0.3f, hive->GetTransform()->LocalPosition().x, 0.05f);
  // 27 frames since the trigger is 0.45 s, beyond the 0.2 s shake. An exitTime of 1 therefore
  // means one full length of the state, not one second.
  Step(20);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_FLOAT_EQ(0.0f, hive->GetTransform()->LocalPosition().x);
}

}  // namespace
