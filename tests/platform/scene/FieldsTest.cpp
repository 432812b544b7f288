/*
 * Reads designer fields from JSON onto a component, writes them back and checks the messages for
 * mistakes. Sampler declares its fields and actions in DeclareFields; the fixture finds that
 * description in the global registry and reads through it onto the root's Sampler. References and
 * persistent calls are given as paths such as "Root/Child" and resolved in a step of their own
 * after the fields are read. Writing goes the other way and keeps just what differs from a default
 * Sampler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/PersistentCalls.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneJson;

// A component with one field of every kind a designer file can set.
class Sampler : public engine::Cloneable<Sampler, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(Sampler);

  enum class Mood { Calm, Busy, Angry };
  HF_DESCRIBE_NESTED_ENUM(Mood, Calm, Busy, Angry)
  enum class Wings { None = 0, Left = 1, Right = 2 };
  // Flags combine by bits, so ["Left", "Right"] reads as 1 | 2 = 3. The names in the list are
  // checked one by one, so a wrong second one is reported at _wings/1.
  HF_DESCRIBE_NESTED_ENUM(Wings, None, Left, Right)
  HF_NESTED_FLAG_SET(Wings)

  struct Flight {
    HF_DESIGNER_STRUCT(Flight);
    float speed = 2.0f;
    int loops = 1;
  };
  struct Point {
    float x = 0.0f;
    float y = 0.0f;
  };
  BOOST_DESCRIBE_CLASS(Point, (), (x, y), (), ())

  void Hum() { ++hums; }
  void Count(int n) { counted += n; }
  void Feel(Mood mood) { felt = mood; }

  // These initial values are the defaults a written file is compared with: a field that still
  // holds its default is left out of the output.
  bool _awake = false;
  int _hitPoints = 3;
  float _speed = 1.5f;
  std::string _label = "bee";
  std::string _font;
  Mood _mood = Mood::Calm;
  Wings _wings = Wings::None;
  engine::Vector2 _offset;
  engine::Vector3 _target;
  engine::Color _tint = engine::Color::White();
  Flight _flight;
  std::vector<Point> _path;
  std::vector<int> _scores;
  std::vector<std::pair<Mood, int>> _table;
  // A path names an object, and the field's type decides what is taken from it: its transform
  // here, its Sampler for _friend, the object itself for _others, where JSON null gives nullptr.
  engine::Transform* _home = nullptr;
  engine::Ref<Sampler> _friend;
  std::vector<engine::GameObject*> _others;
  engine::PersistentCalls _onTap;

  // What the actions leave behind for the tests to check. They are not declared as fields, so
  // files neither set nor hold them.
  int hums = 0;
  int counted = 0;
  Mood felt = Mood::Calm;
};

void Sampler::Flight::DeclareFields(engine::Fields<Flight>& fields) {
  HF_FIELD(speed).Range(0, 10);
  HF_FIELD(loops).Min(0);
}

void Sampler::DeclareFields(engine::Fields<Sampler>& fields) {
  HF_FIELD(_awake);
  HF_FIELD(_hitPoints).Range(1, 10);
  HF_FIELD(_speed).Min(0);
  HF_FIELD(_label);
  HF_FIELD(_font).Font();
  HF_FIELD(_mood);
  HF_FIELD(_wings);
  HF_FIELD(_offset);
  HF_FIELD(_target);
  HF_FIELD(_tint);
  HF_FIELD(_flight);
  HF_FIELD(_path);
  // On a list the range holds for each element, so [5, 101] is refused at index 1 alone.
  HF_FIELD(_scores).Range(0, 100);
  HF_FIELD(_table);
  HF_FIELD(_home);
  HF_FIELD(_friend);
  HF_FIELD(_others);
  HF_FIELD(_onTap);
  // Files call an action by this text, and the argument is read as the method's parameter type: a
  // number for Count, the name of a Mood for Feel.
  fields.Action("Hum", &Sampler::Hum);
  fields.Action("Count", &Sampler::Count);
  fields.Action("Feel", &Sampler::Feel);
}

class FieldsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::ComponentRegistry::Global().Register<Sampler>();
    _type = engine::ComponentRegistry::Global().Find("Sampler");
    ASSERT_NE(_type, nullptr);
    _root = engine::GameObject::Create("Root");
    _child = engine::GameObject::Create("Child", _root->GetTransform());
    // The child carries a Sampler too, so that "Root/Child" can be the target of references and
    // calls while the root's Sampler takes the fields.
    _child->AddComponent<Sampler>();
    _sampler = _root->AddComponent<Sampler>();
    // Paths are looked up from this list of top objects, which is why they begin with "Root".
    _scope = std::make_shared<engine::ObjectPath>(std::vector<engine::GameObject*>{_root});
  }

  // Reads the fields onto the root's sampler; returns the problems' texts.
  std::vector<std::string> Read(const SceneJson& fields) {
    // Fresh for each call, so the problems of an earlier read do not show up in a later one.
    engine::ReadContext::Shared shared;
    engine::ReadContext context("scenes/Test.json", _assets, shared);
    context.SetScope(_scope);
    context.Enter("components");
    context.Enter(size_t{0});
    _type->fields.ReadObject(fields, _type->owner(_sampler), context, true);
    // Must come before the texts are collected, so that a path leading nowhere is among them.
    engine::ReadContext::ResolveReferences(shared);
    std::vector<std::string> texts;
    for (const auto& problem : shared.problems) texts.push_back(problem.Text());
    return texts;
  }

  engine::AssetResolver _assets;
  const engine::ComponentType* _type = nullptr;
  engine::GameObject* _root = nullptr;
  engine::GameObject* _child = nullptr;
  Sampler* _sampler = nullptr;
  std::shared_ptr<engine::ObjectPath> _scope;
};

TEST_F(FieldsTest, EveryKindIsReadAndWrittenBackTheSame) {
  const SceneJson fields = SceneJson::parse(R"({
    "_awake": true, "_hitPoints": 7, "_speed": 2.25, "_label": "queen", "_font": "fonts/DejaVuSans.ttf",
    "_mood": "Angry", "_wings": ["Left", "Right"], "_offset": [1, 2], "_target": [1, 2, 3],
    "_tint": "#FF800040", "_flight": {"loops": 4}, "_path": [{"x": 1}, {"y": 2}], "_scores": [5, 6],
    "_table": {"Busy": 2, "Calm": 1}, "_home": "Root/Child", "_friend": "Root/Child", "_others": ["Root", null],
    "_onTap": [{"target": "Root/Child", "component": "Sampler", "action": "Count", "argument": 3}]
  })");
  ASSERT_EQ(Read(fields), std::vector<std::string>{});

  EXPECT_TRUE(_sampler->_awake);
  EXPECT_EQ(_sampler->_hitPoints, 7);
  EXPECT_EQ(_sampler->_mood, Sampler::Mood::Angry);
  EXPECT_EQ(static_cast<int>(_sampler->_wings), 3);
  EXPECT_FLOAT_EQ(_sampler->_target.z, 3.0f);
  // The last pair of the colour text is alpha: hexadecimal 40 is 64, so alpha is 64 / 255, about
  // 0.25.
  EXPECT_NEAR(_sampler->_tint.a, 64.0f / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(_sampler->_flight.speed, 2.0f);  // a struct is read member by member
  EXPECT_EQ(_sampler->_flight.loops, 4);
  ASSERT_EQ(_sampler->_path.size(), 2u);
  EXPECT_FLOAT_EQ(_sampler->_path[1].y, 2.0f);
  ASSERT_EQ(_sampler->_table.size(), 2u);
  EXPECT_EQ(_sampler->_table[0].first, Sampler::Mood::Busy);  // the designer's order
  EXPECT_EQ(_sampler->_home, _child->GetTransform());
  EXPECT_EQ(_sampler->_friend.Get(), _child->GetComponent<Sampler>());
  EXPECT_EQ(_sampler->_others, (std::vector<engine::GameObject*>{_root, nullptr}));

  _sampler->_onTap.Invoke();
  EXPECT_EQ(_child->GetComponent<Sampler>()->counted, 3);

  // Written back against the class defaults, only what differs, and the same again.
  engine::WriteContext writing("scenes/Test.json", _scope.get(), _assets);
  Sampler defaults;
  const auto delta = _type->fields.Delta(_sampler, &defaults, writing, writing);
  ASSERT_TRUE(delta);
  // _flight comes back as {"loops": 4} because its speed is still the default 2, and the first
  // point as {"x": 1} because its y is still 0.
  EXPECT_EQ(*delta, fields);
  EXPECT_TRUE(writing.Problems().empty());
}

TEST_F(FieldsTest, MistakesNameThePlaceAndTheProblem) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Read enters "components" and 0, so each place begins with /components/0 and then follows field
  // names and indexes.
  const Case cases[] = {
      {R"({"_hitPonts": 2})", "/components/0/_hitPonts: unknown field \"_hitPonts\"; the fields here are _awake,"},
      {R"({"_hitPoints": "many"})", "/components/0/_hitPoints: should be a whole number, not \"many\""},
      {R"({"_hitPoints": 11})", "/components/0/_hitPoints: the value 11 is out of range: it must be from 1 to 10"},
      {R"({"_scores": [5, 101]})", "/components/0/_scores/1: the value 101 is out of range"},
      {R"({"_flight": {"speed": -1}})", "/components/0/_flight/speed: the value -1 is out of range"},
      {R"({"_mood": "Angy"})", "/components/0/_mood: \"Angy\" is not one of Calm, Busy, Angry"},
      {R"({"_wings": ["Left", "Middle"]})", "/components/0/_wings/1: \"Middle\" is not one of None, Left, Right"},
      {R"({"_tint": "#FF80"})", "/components/0/_tint: should be a colour"},
      {R"({"_tint": "#-1-1-1"})", "/components/0/_tint: should be a colour"},
      {R"({"_font": "fonts/Missing.ttf"})", "/components/0/_font: no font file \"fonts/Missing.ttf\""},
      {R"({"_home": "Root/Nobody"})", "/components/0/_home: no object at \"Root/Nobody\""},
      {R"({"_onTap": [{"target": "Root", "component": "Sampler", "action": "Sing"}]})",
       "/components/0/_onTap/0/action: \"Sampler\" has no action \"Sing\"; its actions are Hum, Count, Feel"},
      {R"({"_onTap": [{"target": "Root", "component": "Sampler", "action": "Feel", "argument": "Sad"}]})",
       "/components/0/_onTap/0/argument: \"Sad\" is not one of Calm, Busy, Angry"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> problems = Read(SceneJson::parse(c.json));
    ASSERT_EQ(problems.size(), 1u) << c.json;
    // rfind with position 0 matches at the start only, so the expected text may stop early, as
    // after "_awake," in the first case.
    EXPECT_EQ(problems[0].rfind(std::string("scenes/Test.json: ") + c.message, 0), 0u)
        << c.json << "\n  gave: " << problems[0];
  }
}

TEST_F(FieldsTest, PersistentCallsWithAndWithoutArgument) {
  ASSERT_EQ(Read(SceneJson::parse(R"({"_onTap": [
      {"target": "Root", "component": "Sampler", "action": "Hum"},
      {"target": "Root", "component": "Sampler", "action": "Feel", "argument": "Busy"}]})")),
            std::vector<std::string>{});
  _sampler->_onTap.Invoke();
  EXPECT_EQ(_sampler->hums, 1);
  EXPECT_EQ(_sampler->felt, Sampler::Mood::Busy);
}

TEST_F(FieldsTest, CopiesRePointReferencesIntoThemselves) {
  ASSERT_EQ(Read(SceneJson::parse(R"({"_home": "Root/Child", "_onTap": [
      {"target": "Root/Child", "component": "Sampler", "action": "Hum"}]})")),
            std::vector<std::string>{});
  engine::GameObject* copy = engine::GameObject::Instantiate(*_root);
  auto* copied = copy->GetComponent<Sampler>();
  engine::GameObject* copiedChild = copy->GetTransform()->GetChild(0)->GetGameObject();
  // The original points at its own child, inside the tree being copied, so the copy must point at
  // the copied child and not at the original one.
  EXPECT_EQ(copied->_home, copiedChild->GetTransform());
  copied->_onTap.Invoke();
  EXPECT_EQ(copiedChild->GetComponent<Sampler>()->hums, 1);
  EXPECT_EQ(_child->GetComponent<Sampler>()->hums, 0);
}

}  // namespace
