/*
 * Builds scenes from JSON, writes them back and checks how broken files are refused. The fixture
 * registers Tally and points the global asset root at the test data, and Build runs a file into a
 * scene of its own and returns the top objects. Reading creates objects, places copies of
 * templates with their overrides and links references; a mistake throws SceneFileError, which
 * carries the list of problems. The last tests cover a failed scene load and setting fields on a
 * component that already lives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneFiles.h"
#include "platform/services/AssetPaths.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::SceneJson;

// A behaviour with a speed, two references and two actions, for the files of
// tests/data/scene-files.
class Tally : public engine::Cloneable<Tally, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(Tally);
  void Add(int amount) { total += amount; }
  void Reset() { ++resets; }

  float _speed = 1.0f;
  GameObject* _target = nullptr;
  engine::Ref<engine::Transform> _picture;
  int total = 0;
  int resets = 0;
};

void Tally::DeclareFields(engine::Fields<Tally>& fields) {
  HF_FIELD(_speed).Range(0, 10);
  HF_FIELD(_target);
  HF_FIELD(_picture);
  fields.Action("Add", &Tally::Add);
  fields.Action("Reset", &Tally::Reset);
}

class SceneFilesTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::ComponentRegistry::Global().Register<Tally>();
    // The root is shared by the whole program, so it is kept here and put back in TearDown;
    // otherwise later tests would look for their files under this test data.
    _previousRoot = engine::AssetPaths::Root();
    engine::AssetPaths::SetRoot(std::filesystem::path(HF_TEST_DATA_DIR) / "scene-files");
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::AssetPaths::SetRoot(_previousRoot);
  }

  engine::SceneFiles& Files() { return Engine().Module<engine::SceneFiles>(); }
  // Builds the file into a scene of its own; its top objects.
  std::vector<GameObject*> Build(const SceneJson& scene, engine::Scene& into) {
    // Objects made inside the callback land in the scene passed in. A SceneFileError passes
    // straight through to the caller, which the tests of broken files rely on.
    Engine().Scenes().BuildInto(into, [&] { Files().BuildScene(scene, "scenes/Test.json"); });
    std::vector<GameObject*> tops;
    for (engine::Transform* root : into.Roots()) tops.push_back(root->GetGameObject());
    return tops;
  }
  static GameObject* Find(const std::vector<GameObject*>& tops, std::string_view path) {
    // "World/Bee (0)" is split at its first slash: a top named "World" is looked for, then "Bee
    // (0)" below its transform. A path without a slash names the top itself, as substr up to npos
    // takes the whole text.
    const size_t slash = path.find('/');
    // The part below the top must exist, since what Find returns is used at once; nullptr comes
    // back only when no top has the first name.
    for (GameObject* top : tops)
      if (top->Name() == path.substr(0, slash))
        return slash == std::string_view::npos ? top
                                               : top->GetTransform()->Find(path.substr(slash + 1))->GetGameObject();
    return nullptr;
  }

  std::filesystem::path _previousRoot;
};

TEST_F(SceneFilesTest, AShippedSceneIsBuiltWithItsTemplatesAndWiring) {
  // BuildScene with one path reads the file itself; with a SceneJson, as in Build, the second
  // argument is the name that messages carry.
  Engine().Scenes().Register("Garden", {nullptr, [this](engine::Scene&) { Files().BuildScene("scenes/Garden.json"); }});
  ASSERT_TRUE(Engine().Scenes().ActivateNow("Garden"));
  std::vector<GameObject*> tops;
  for (engine::Transform* root : Engine().Scenes().ActiveScene().Roots()) tops.push_back(root->GetGameObject());
  ASSERT_EQ(tops.size(), 3u);

  // A template placed with overrides: the copy changes, the template does not.
  GameObject* plain = Find(tops, "World/Bee (0)");
  GameObject* changed = Find(tops, "World/Bee (1)");
  // Tally's own default is 1, so 1.5 shows that the file's value was read, and 3 that the override
  // reached the other copy.
  EXPECT_FLOAT_EQ(plain->GetComponent<Tally>()->_speed, 1.5f);
  EXPECT_FLOAT_EQ(changed->GetComponent<Tally>()->_speed, 3.0f);
  EXPECT_FLOAT_EQ(changed->GetTransform()->LocalPosition().x, -1.0f);
  // Find reaches inactive children too, which is why the picture the override switched off can
  // still be looked up.
  GameObject* changedPicture = changed->GetTransform()->Find("Picture")->GetGameObject();
  EXPECT_FALSE(changedPicture->ActiveSelf());
  EXPECT_EQ(changedPicture->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 30);
  EXPECT_EQ(Files()
                .Template("Bee")
                ->GetTransform()
                ->Find("Picture")
                ->GetGameObject()
                ->GetComponent<engine::SpriteRenderer>()
                ->SortingOrder(),
            20);

  // The template's reference into itself leads, in each copy, to that copy's picture.
  EXPECT_EQ(plain->GetComponent<Tally>()->_picture.Get(), plain->GetTransform()->Find("Picture"));
  EXPECT_EQ(changed->GetComponent<Tally>()->_picture.Get(), changedPicture->GetTransform());
  // A template inside a template, and references of the scene into copies.
  EXPECT_NE(Find(tops, "World/Hive/Guard")->GetComponent<Tally>(), nullptr);
  Tally* counter = Find(tops, "World/Counter")->GetComponent<Tally>();
  EXPECT_EQ(counter->_target, changed);
  EXPECT_EQ(counter->_picture.Get(), plain->GetTransform()->Find("Picture"));

  // The button's persistent click calls both actions, the first with its argument.
  auto* button = Find(tops, "Canvas/Play Button")->GetComponent<engine::Button>();
  // total starts at 0 and Reset leaves it alone, so 5 can only be the argument handed to Add, and
  // resets shows that the second call ran as well.
  button->Press();
  EXPECT_EQ(counter->total, 5);
  EXPECT_EQ(counter->resets, 1);
}

TEST_F(SceneFilesTest, WritingAndReadingAgainGivesTheSameFile) {
  engine::Scene first("First");
  const auto tops = Build(engine::SceneFiles::ReadFile("scenes/Garden.json"), first);
  std::vector<engine::SceneProblem> problems;
  const SceneJson written = Files().WriteScene(tops, "scenes/Garden.json", &problems);
  EXPECT_TRUE(problems.empty()) << problems.front().Text();

  engine::Scene second("Second");
  // Compared with the first output and not with Garden.json, so the test holds even where the file
  // spells out something the writer leaves out; the writer's own output must come back unchanged.
  const SceneJson again = Files().WriteScene(Build(written, second), "scenes/Garden.json");
  EXPECT_EQ(again, written) << written.dump(2) << "\n---\n" << again.dump(2);
  // Placed templates stay placed, with only their overrides.
  EXPECT_EQ(written["children"][1]["children"][1]["prefab"], "Bee");
  EXPECT_EQ(written["children"][1]["children"][1]["overrides"][""]["Tally"]["_speed"], 3.0);

  const SceneJson bee = Files().WriteTemplate(*Files().Template("Bee"), "prefabs/Bee.json");
  // Here the file itself is the measure, so prefabs/Bee.json must hold exactly what the writer
  // puts out; adding a value there that the writer omits would break this.
  EXPECT_EQ(bee, engine::SceneFiles::ReadFile("prefabs/Bee.json"));
}

// A rectangle that gives no anchored position stands at (0, 0) from its anchors, also
// under a parent whose pivot is not its centre; written back, it still says nothing.
TEST_F(SceneFilesTest, ARectWithoutAnAnchoredPositionStandsAtItsAnchors) {
  // With pivot (0, 0.5) and a size of 600 by 120, the strip's origin is the middle of its left
  // edge: its centre lies at (300, 0) from there and the corner at anchors (1, 1) at (600, 60).
  // Neither distance may leak into the anchored positions, which are measured from the anchors.
  const SceneJson file = SceneJson::parse(R"({"children": [{
    "name": "Strip", "rect": {"pivot": [0, 0.5], "sizeDelta": [600, 120]},
    "children": [{"name": "Middle", "rect": {"sizeDelta": [184, 104]}},
                 {"name": "Corner", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1]}}]}]})");
  engine::Scene scene("Strip");
  const auto tops = Build(file, scene);
  for (const char* path : {"Strip/Middle", "Strip/Corner"}) {
    SCOPED_TRACE(path);
    // A node with "rect" gets a RectTransform; on a plain Transform the cast gives null, and the
    // assertion stops the test before the pointer is used.
    const auto* rect = dynamic_cast<const engine::RectTransform*>(Find(tops, path)->GetTransform());
    ASSERT_NE(nullptr, rect);
    EXPECT_EQ(engine::Vector2(0, 0), rect->AnchoredPosition());
  }
  const SceneJson written = Files().WriteScene(tops, "scenes/Test.json");
  EXPECT_FALSE(written["children"][0]["children"][0]["rect"].contains("anchoredPosition")) << written.dump();
  EXPECT_FALSE(written["children"][0]["children"][1]["rect"].contains("anchoredPosition")) << written.dump();
}

// Each kind of mistake refuses the whole file with one message naming file and place.
TEST_F(SceneFilesTest, BrokenFilesAreRefusedWhole) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Each place is the path through the JSON to the mistake, with indexes counting from 0: the
  // second component of A is components/1. A mistake inside a template is reported under the
  // template's own file, as for Loop.
  const Case cases[] = {
      {R"({"children": [{"name": "A", "components": [{"type": "Tallly"}]}]})",
       "scenes/Test.json: /children/0/components/0/type: unknown component type \"Tallly\"; the types are "},
      {R"({"children": [{"name": "A", "components": [{"type": "Tally", "_sped": 2}]}]})",
       "scenes/Test.json: /children/0/components/0/_sped: unknown field \"_sped\"; the fields here are _speed,"},
      {R"({"children": [{"name": "A", "components": [{"type": "Tally", "_speed": "fast"}]}]})",
       "scenes/Test.json: /children/0/components/0/_speed: should be a number, not \"fast\""},
      {R"({"children": [{"name": "A", "components": [{"type": "Tally", "_speed": 11}]}]})",
       "scenes/Test.json: /children/0/components/0/_speed: the value 11 is out of range"},
      {R"({"children": [{"name": "A", "components": [{"type": "Text", "_alignment": "Middle"}]}]})",
       "scenes/Test.json: /children/0/components/0/_alignment: \"Middle\" is not one of UpperLeft, UpperCenter,"},
      {R"({"children": [{"name": "A", "components": [{"type": "Tally", "_target": "B"}]}]})",
       "scenes/Test.json: /children/0/components/0/_target: no object at \"B\""},
      {R"({"children": [{"name": "A", "components": [{"type": "Button", "_onClick": [
           {"target": "A", "component": "Tally", "action": "Add", "argument": 1}]}]}]})",
       "scenes/Test.json: /children/0/components/0/_onClick/0: \"A\" has no Tally"},
      {R"({"children": [{"name": "A", "components": [{"type": "Tally"}, {"type": "Button", "_onClick": [
           {"target": "A", "component": "Tally", "action": "Double"}]}]}]})",
       "scenes/Test.json: /children/0/components/1/_onClick/0/action: \"Tally\" has no action \"Double\"; its actions "
       "are Add, Reset"},
      {R"({"children": [{"name": "A", "colour": "red"}]})", "scenes/Test.json: /children/0/colour: unknown member"},
      {R"({"children": [{"prefab": "Wasp"}]})", "scenes/Test.json: /children/0/prefab: no template \"Wasp\""},
      {R"({"children": [{"prefab": "Bee", "overrides": {"Wings": {"active": false}}}]})",
       "scenes/Test.json: /children/0/overrides/Wings: no object at \"Wings\""},
      {R"({"children": [{"prefab": "Loop"}]})",
       "prefabs/Loop.json: /children/0/prefab: the template \"Loop\" places itself"},
      {R"({"objects": []})", "scenes/Test.json: /: a scene file has \"children\""},
  };
  for (const Case& c : cases) {
    engine::Scene scene("Broken");
    try {
      Build(SceneJson::parse(c.json), scene);
      // Records the failure and goes on, where FAIL would end the test and skip the remaining
      // cases.
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const engine::SceneFileError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << c.json << "\n  gave: " << error.what();
    }
    // An object left here would mean that part of a refused file had been built.
    EXPECT_TRUE(scene.Objects().empty()) << c.json;
  }
}

TEST_F(SceneFilesTest, EveryProblemOfAFileIsListed) {
  engine::Scene scene("Broken");
  try {
    Build(SceneJson::parse(
              R"({"children": [{"name": "A", "components": [{"type": "Tally", "_speed": -1, "_target": "Z"}]},
                                             {"name": "B", "active": 3}]})"),
          scene);
    FAIL();
  } catch (const engine::SceneFileError& error) {
    // The speed of -1 is below 0, nothing is at "Z", and 3 is no value for active: reading goes on
    // after the first mistake, and on to the next object.
    EXPECT_EQ(error.Problems().size(), 3u);
  }
}

TEST_F(SceneFilesTest, ARefusedSceneLeavesTheSceneBeforeIt) {
  Engine().Scenes().Register("Broken", {nullptr, [this](engine::Scene&) {
                                          Files().BuildScene(SceneJson::parse(R"({"children": [{"prefab": "Wasp"}]})"),
                                                             "scenes/Broken.json");
                                        }});
  GameObject::Create("Stays");
  auto load = Engine().Scenes().LoadSceneAsync("Broken");
  // The load is asked for above and has ended after this step. A failed load counts as done too,
  // so IsDone alone does not tell that the scene is there.
  Step();
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(load->Failed());
  EXPECT_NE(load->Error().find("scenes/Broken.json: /children/0/prefab: no template \"Wasp\""), std::string::npos);
  EXPECT_EQ(Engine().Scenes().ActiveScene().Name(), "Test");
  EXPECT_NE(GameObject::Find("Stays"), nullptr);
}

// Fields set in code as a file sets them (how tests and tools configure what they make),
// and copied whole onto another component (how a surviving controller takes a new scene's).
TEST_F(SceneFilesTest, FieldsReadOntoALiveComponentAreAllOrNothingAndCopyWhole) {
  GameObject* target = GameObject::Create("Target");
  GameObject::Create("Picture", target->GetTransform());
  Tally* tally = GameObject::Create("Tally")->AddComponent<Tally>();
  Files().ReadFields(*tally, SceneJson::parse(R"({"_speed": 2.5, "_target": "Target", "_picture": "Target/Picture"})"));
  EXPECT_EQ(tally->_speed, 2.5f);
  EXPECT_EQ(tally->_target, target);
  EXPECT_EQ(tally->_picture.Get(), target->GetTransform()->Find("Picture"));

  // The first two pair a valid speed of 3 with a mistake, so a reader that set fields as it went
  // would leave 3 behind instead of 2.5. The third breaks the upper limit of 10.
  for (const char* broken :
       {R"({"_speed": 3, "_target": "Nobody"})", R"({"_speed": 3, "_sped": 1})", R"({"_speed": 11})"}) {
    SCOPED_TRACE(broken);
    try {
      Files().ReadFields(*tally, SceneJson::parse(broken), "Tally fields");
      ADD_FAILURE() << "accepted";
    } catch (const engine::SceneFileError& error) {
      EXPECT_EQ(std::string(error.what()).rfind("Tally fields: /", 0), 0u) << error.what();
    }
    EXPECT_EQ(tally->_speed, 2.5f) << "a refusal changes nothing";
    EXPECT_EQ(tally->_target, target);
  }

  Tally* copy = GameObject::Create("Another Tally")->AddComponent<Tally>();
  // Takes the destination first. The references are copied as they are, to the same objects,
  // unlike those in a template's copies, which are led to each copy's own parts.
  engine::CopyDesignerFields(*copy, *tally);
  EXPECT_EQ(copy->_speed, 2.5f);
  EXPECT_EQ(copy->_target, target);
  EXPECT_EQ(copy->_picture.Get(), target->GetTransform()->Find("Picture"));
}

}  // namespace
