#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"

namespace engine {

// A small animation state machine. States each play a clip; transitions move between
// them when their conditions on the parameters hold (and, if they wait for it, when
// the state's clip has played to its exit time). Bool parameters keep their value; a
// trigger stays set until a transition uses it, which consumes it, so one SetTrigger
// fires at most one transition. It runs after every Update (LateUpdate), on game time
// or on real time.
//
// Every property that any state animates is written each frame: by the current state's
// clip, or with the object's starting value when that clip leaves it alone. Enabling
// the animator starts again from the default state (the first one added); disabling it
// puts the animated properties back to their starting values.
class Animator : public Cloneable<Animator, Behaviour> {
 public:
  HF_DESIGNER_FIELDS(Animator);

  enum class UpdateMode { Normal, UnscaledTime };
  HF_DESCRIBE_NESTED_ENUM(UpdateMode, Normal, UnscaledTime)
  enum class ParameterType { Bool, Trigger };
  HF_DESCRIBE_NESTED_ENUM(ParameterType, Bool, Trigger)

  struct Condition {
    enum class Mode { If, IfNot };  // If: the bool is true or the trigger is set
    HF_DESCRIBE_NESTED_ENUM(Mode, If, IfNot)
    std::string parameter;
    Mode mode = Mode::If;
    BOOST_DESCRIBE_CLASS(Condition, (), (parameter, mode), (), ())
  };
  struct Transition {
    std::string from;  // "" = from any state (never to the state it is in)
    std::string to;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // in plays of the clip (1 = when it has played once)
    BOOST_DESCRIBE_CLASS(Transition, (), (from, to, conditions, hasExitTime, exitTime), (), ())
  };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    bool value = false;  // a bool's value (its default in a file); a trigger's "set"
    BOOST_DESCRIBE_CLASS(Parameter, (), (name, type, value), (), ())
  };
  // A state plays its clip; designer files write a state as its clip.
  struct State {
    AnimationClip clip;
    std::vector<int> channelForBinding;  // index into clip.channels per binding, or -1
  };

  Animator() = default;
  Animator(const Animator&) = default;

  // ---- set-up (code or data) --------------------------------------------------
  void AddParameter(const std::string& name, ParameterType type, bool defaultValue = false);
  // The first state added is the default state.
  void AddState(AnimationClip clip);
  void AddTransition(Transition transition);
  UpdateMode GetUpdateMode() const { return _updateMode; }
  void SetUpdateMode(UpdateMode mode) { _updateMode = mode; }

  // ---- parameters (an unknown name is logged and ignored) ---------------------
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // ---- state ------------------------------------------------------------------
  const std::string& CurrentStateName() const;
  bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
  // Seconds spent in the current state, and the same in plays of its clip.
  float StateTime() const { return _stateTime; }
  float NormalizedTime() const;
  // Jumps to a state now, from its start.
  void Play(std::string_view state);
  // Advances by `deltaTime` seconds and applies the pose (LateUpdate calls it).
  void Step(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // A copy binds to its own hierarchy at once, so a pooled copy's first play makes nothing.
  void RemapReferences(const ReferenceMap&) override { Bind(); }
  // Finds the states and parameters the file's transitions name.
  void OnFieldsRead(std::string& problem) override;

 private:
  // One animated object and the values it started with.
  struct Binding {
    std::string path;
    Ref<Transform> transform;
    Ref<SpriteRenderer> spriteRenderer;
    Vector3 restPosition, restScale;
    float restRotation = 0.0f;
    Sprite restSprite;
    bool position = false, rotation = false, scale = false, sprite = false;
  };

  Parameter* FindParameter(std::string_view name);
  const Parameter* FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
  bool TryTransitions();
  bool ConditionsHold(const Transition& transition) const;
  void Bind();
  void ApplyPose();
  void ApplyRest();

  std::vector<Parameter> _parameters;
  std::vector<State> _states;
  std::vector<Transition> _transitions;
  std::vector<int> _transitionTargets;  // state index of each transition's `to`
  std::vector<int> _transitionSources;  // state index of `from`, -1 for any state
  std::vector<Binding> _bindings;
  UpdateMode _updateMode = UpdateMode::Normal;
  int _current = 0;
  float _stateTime = 0.0f;
  bool _bound = false;
};

template <>
struct FieldCodec<Animator::State> : PlainValueCodec {
  static void Read(const SceneJson& j, Animator::State& v, ReadContext& c, const FieldOptions& o) {
    FieldCodec<AnimationClip>::Read(j, v.clip, c, o);
    if (v.clip.length <= 0) v.clip.length = 0.0001f;
  }
  static SceneJson Write(const Animator::State& v, WriteContext& c) {
    return FieldCodec<AnimationClip>::Write(v.clip, c);
  }
};

}  // namespace engine
