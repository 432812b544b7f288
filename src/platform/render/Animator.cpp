/*
 * Plays animation clips as the states of a small state machine and writes the resulting pose to
 * the object and its children. Each Step advances the state's time, takes at most one transition
 * whose conditions hold, and then applies the current clip on top of a rest pose. Bind records
 * that rest pose on the first Step and again after states are added, and works out which channel
 * of each state drives which target. Transitions refer to states by index, so a transition's
 * states must be added before it.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/LogStream.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

// CurrentStateName returns a reference, so it needs a string that outlives the call when there are
// no states.
const std::string kNoState;

template <class T>
T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}
template <>
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// The value of a channel at `time`: linear between keys, held outside them.
template <class T>
T Sample(const std::vector<AnimationClip::Key<T>>& keys, float time) {
  // The keys must not be empty, which ApplyPose checks before calling, and must be in time order.
  // With keys 0 at 0.1 s and 10 at 0.3 s, time 0.15 is a quarter of the way along and gives 2.5.
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    // Stops at the first key not earlier than the time. Two keys at the same time therefore make a
    // jump: at exactly that time the first one's value is given, just after it the blend starts
    // from the second.
    if (time > keys[i].time) continue;
    const float span = keys[i].time - keys[i - 1].time;
    return span <= 0 ? keys[i].value : Lerp(keys[i - 1].value, keys[i].value, (time - keys[i - 1].time) / span);
  }
  return keys.back().value;
}

// Sprites switch, they do not blend: the last key at or before `time`.
const Sprite& SampleSprite(const std::vector<AnimationClip::Key<Sprite>>& keys, float time) {
  // Starting from the first key means that a time before it shows the first sprite too.
  const Sprite* current = &keys.front().value;
  for (const auto& key : keys) {
    if (key.time > time) break;
    current = &key.value;
  }
  return *current;
}

Vector3 Multiply(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

void LogUnknown(std::string_view what, std::string_view name, const GameObject* object) {
  LogStream::Emit(LogType::Warning, "Animator on \"" + (object ? object->Name() : std::string("?")) + "\": no " +
                                        std::string(what) + " named \"" + std::string(name) + "\"");
}

}  // namespace

// ---- set-up -------------------------------------------------------------------

void Animator::DeclareFields(Fields<Animator>& fields) {
  HF_FIELD(_updateMode);
  HF_FIELD(_parameters);
  HF_FIELD(_states);
  HF_FIELD(_transitions);
}

void Animator::OnFieldsRead(std::string& problem) {
  // The target and source indexes are not declared as fields, so they are built again by passing
  // each transition through AddTransition. The list is moved out first because AddTransition
  // appends to _transitions.
  std::vector<Transition> transitions = std::move(_transitions);
  _transitions.clear();
  _transitionTargets.clear();
  _transitionSources.clear();
  // A trigger is a passing signal, so one that was stored as set must not fire a transition after
  // loading.
  for (Parameter& parameter : _parameters)
    if (parameter.type == ParameterType::Trigger) parameter.value = false;
  for (Transition& transition : transitions) {
    // Checked here as well as in AddTransition, which only logs, so that the reader of the fields
    // gets the problem back.
    const bool known = FindState(transition.to) >= 0 && (transition.from.empty() || FindState(transition.from) >= 0);
    if (!known) {
      problem = "a transition from \"" + transition.from + "\" to \"" + transition.to +
                "\" names a state the animator has not";
      return;
    }
    for (const Condition& condition : transition.conditions)
      if (!FindParameter(condition.parameter)) {
        problem =
            "a transition's condition names the parameter \"" + condition.parameter + "\", which the animator has not";
        return;
      }
    AddTransition(std::move(transition));
  }
  _bound = false;
}

void Animator::AddParameter(const std::string& name, ParameterType type, bool defaultValue) {
  if (Parameter* existing = FindParameter(name)) {
    existing->type = type;
    existing->value = defaultValue;
    return;
  }
  _parameters.push_back({name, type, type == ParameterType::Bool && defaultValue});
}

void Animator::AddState(AnimationClip clip) {
  // The length is a divisor in NormalizedTime and ApplyPose. A clip added with no length gets a
  // tiny one, so it counts as finished after the first frame in which time passes.
  if (clip.length <= 0) clip.length = 0.0001f;
  _states.push_back({std::move(clip), {}});
  // The new clip may animate other children or channels, so the next Step has to bind again.
  _bound = false;
}

void Animator::AddTransition(Transition transition) {
  const int target = FindState(transition.to);
  // An empty source name means the transition may start from any state, kept as index -1.
  const int source = transition.from.empty() ? -1 : FindState(transition.from);
  if (target < 0 || (!transition.from.empty() && source < 0)) {
    LogUnknown("state", target < 0 ? transition.to : transition.from, GetGameObject());
    return;
  }
  for (const Condition& condition : transition.conditions)
    if (!FindParameter(condition.parameter)) LogUnknown("parameter", condition.parameter, GetGameObject());
  // A transition with nothing to wait for would fire every frame: it waits for its clip.
  if (transition.conditions.empty()) transition.hasExitTime = true;
  // The three lists run side by side: entry i of each belongs to the same transition. The stored
  // indexes stay right because AddState only appends.
  _transitions.push_back(std::move(transition));
  _transitionTargets.push_back(target);
  _transitionSources.push_back(source);
}

// ---- parameters ---------------------------------------------------------------

Animator::Parameter* Animator::FindParameter(std::string_view name) {
  for (Parameter& parameter : _parameters)
    if (parameter.name == name) return &parameter;
  return nullptr;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
  return const_cast<Animator*>(this)->FindParameter(name);
}

void Animator::SetBool(std::string_view name, bool value) {
  Parameter* parameter = FindParameter(name);
  if (parameter == nullptr || parameter->type != ParameterType::Bool) return LogUnknown("bool", name, GetGameObject());
  parameter->value = value;
}

bool Animator::GetBool(std::string_view name) const {
  const Parameter* parameter = FindParameter(name);
  // Reading a name that is missing or belongs to a trigger gives false without a log line, unlike
  // SetBool.
  return parameter != nullptr && parameter->type == ParameterType::Bool && parameter->value;
}

void Animator::SetTrigger(std::string_view name) {
  Parameter* parameter = FindParameter(name);
  if (parameter == nullptr || parameter->type != ParameterType::Trigger)
    return LogUnknown("trigger", name, GetGameObject());
  // Stays set until a transition that has it as a condition fires or ResetTrigger clears it, so it
  // may be set well before the state that waits for it is reached.
  parameter->value = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (Parameter* parameter = FindParameter(name); parameter && parameter->type == ParameterType::Trigger)
    parameter->value = false;
}

// ---- state --------------------------------------------------------------------

int Animator::FindState(std::string_view name) const {
  for (size_t i = 0; i < _states.size(); ++i)
    if (_states[i].clip.name == name) return static_cast<int>(i);
  return -1;
}

const std::string& Animator::CurrentStateName() const {
  return _states.empty() ? kNoState : _states[static_cast<size_t>(_current)].clip.name;
}

float Animator::NormalizedTime() const {
  // Not wrapped for looping clips: after 1.25 s in a state whose clip lasts 0.5 s this is 2.5.
  return _states.empty() ? 0.0f : _stateTime / _states[static_cast<size_t>(_current)].clip.length;
}

void Animator::Play(std::string_view state) {
  const int index = FindState(state);
  if (index < 0) return LogUnknown("state", state, GetGameObject());
  // Skips the transitions and their conditions, and starts the clip over even when the state is
  // already playing. Parameters keep their values.
  _current = index;
  _stateTime = 0.0f;
}

bool Animator::ConditionsHold(const Transition& transition) const {
  for (const Condition& condition : transition.conditions) {
    const Parameter* parameter = FindParameter(condition.parameter);
    const bool value = parameter != nullptr && parameter->value;
    // Mode If needs the parameter true, the other mode needs it false; one mismatch is enough to
    // refuse the transition.
    if (value != (condition.mode == Condition::Mode::If)) return false;
  }
  // Since normalized time keeps growing, an exit time stays passed once reached, also in a looping
  // clip. With a 2 s clip and an exit time of 0.5, this holds from 1 s on.
  return !transition.hasExitTime || NormalizedTime() >= transition.exitTime;
}

bool Animator::TryTransitions() {
  // The order in which transitions were added is their priority: the first that can fire wins.
  for (size_t i = 0; i < _transitions.size(); ++i) {
    const int source = _transitionSources[i], target = _transitionTargets[i];
    // A transition with a source needs that state to be current. One from any state is skipped
    // while its target is current, or a bool that stays true would restart the target every frame.
    if (source >= 0 ? source != _current : target == _current) continue;
    const Transition& transition = _transitions[i];
    if (!ConditionsHold(transition)) continue;
    // Only the triggers of the transition that fired are cleared. Bools keep their value, and
    // triggers that other transitions wait for stay set.
    for (const Condition& condition : transition.conditions)
      if (Parameter* parameter = FindParameter(condition.parameter); parameter->type == ParameterType::Trigger)
        parameter->value = false;  // used up
    _current = target;
    // Time beyond the exit point is not carried over; the new state begins at its start.
    _stateTime = 0.0f;
    return true;
  }
  return false;
}

void Animator::Step(float deltaTime) {
  if (_states.empty()) return;
  if (!_bound) Bind();
  // Time advances before the transitions are tried and the pose comes last, so a state entered in
  // this frame is shown at time 0 in the same frame. A negative delta counts as none.
  _stateTime += std::max(0.0f, deltaTime);
  TryTransitions();  // one transition per frame, so every state shows at least once
  ApplyPose();
}

void Animator::LateUpdate() {
  Step(_updateMode == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::OnEnable() {
  // Enabling starts again from the first state added. The parameters and the bindings stay, so the
  // rest pose recorded earlier is still the one used.
  _current = 0;
  _stateTime = 0.0f;
}

void Animator::OnDisable() {
  // Puts the targets back so they are not left in the middle of a clip. Before the first Step
  // there is no recorded pose to put back.
  if (_bound) ApplyRest();
}

// ---- the pose -----------------------------------------------------------------

void Animator::Bind() {
  // Makes one binding per distinct path across all states, not just the current one, because a
  // state must also be able to undo what another state animated.
  _bindings.clear();
  Transform* root = GetTransform();
  for (const State& state : _states)
    for (const AnimationClip::Channel& channel : state.clip.channels) {
      auto it =
          std::find_if(_bindings.begin(), _bindings.end(), [&](const Binding& b) { return b.path == channel.path; });
      if (it == _bindings.end()) {
        Transform* target = channel.path.empty() ? root : root->Find(channel.path);
        // A path with no matching child is logged and left out; the remaining channels still play.
        if (target == nullptr) {
          LogUnknown("child", channel.path, GetGameObject());
          continue;
        }
        Binding binding;
        binding.path = channel.path;
        binding.transform = target;
        binding.spriteRenderer = target->GetGameObject()->GetComponent<SpriteRenderer>();
        binding.restPosition = target->LocalPosition();
        binding.restRotation = target->LocalEulerAngles().z;
        binding.restScale = target->LocalScale();
        if (binding.spriteRenderer) binding.restSprite = binding.spriteRenderer->GetSprite();
        _bindings.push_back(std::move(binding));
        // The push_back may have moved the vector's storage, so the iterator is taken anew.
        it = std::prev(_bindings.end());
      }
      // The flags gather over all states: if one state moves the target and another scales it,
      // both position and scale are marked.
      it->position |= !channel.position.empty();
      it->rotation |= !channel.rotation.empty();
      it->scale |= !channel.scale.empty();
      it->sprite |= !channel.sprite.empty();
    }
  for (State& state : _states) {
    // Done once all bindings are known. For each binding a state holds the index of its channel
    // for that path, or -1 if it has none, which spares ApplyPose comparing paths each frame.
    state.channelForBinding.assign(_bindings.size(), -1);
    for (size_t b = 0; b < _bindings.size(); ++b)
      for (size_t c = 0; c < state.clip.channels.size(); ++c)
        if (state.clip.channels[c].path == _bindings[b].path) state.channelForBinding[b] = static_cast<int>(c);
  }
  _bound = true;
}

void Animator::ApplyPose() {
  const State& state = _states[static_cast<size_t>(_current)];
  const float length = state.clip.length;
  // A looping clip wraps, so 1.25 s into a 0.5 s clip samples at 0.25 s. Any other clip holds its
  // end pose once its length has passed.
  const float time = state.clip.loop ? std::fmod(_stateTime, length) : std::min(_stateTime, length);
  for (size_t b = 0; b < _bindings.size(); ++b) {
    Binding& binding = _bindings[b];
    Transform* transform = binding.transform.Get();
    // The target may have been destroyed since Bind; the other bindings still get their pose.
    if (transform == nullptr) continue;
    const int c = state.channelForBinding[b];
    const AnimationClip::Channel* channel = c >= 0 ? &state.clip.channels[static_cast<size_t>(c)] : nullptr;
    // What any state animates is written in every state. Where the current clip has no keys for
    // it, the rest value is written, so the previous state's pose does not linger.
    if (binding.position)
      transform->SetLocalPosition(channel && !channel->position.empty()
                                      ? binding.restPosition + Sample(channel->position, time)
                                      : binding.restPosition);
    if (binding.rotation) {
      // Only z is animated; x and y are read back so that they keep whatever they hold now.
      Vector3 euler = transform->LocalEulerAngles();
      euler.z = binding.restRotation + (channel && !channel->rotation.empty() ? Sample(channel->rotation, time) : 0.0f);
      transform->SetLocalEulerAngles(euler);
    }
    // Scale keys are factors: a rest scale of 2 with a key of 1.5 gives 3.
    if (binding.scale)
      transform->SetLocalScale(channel && !channel->scale.empty()
                                   ? Multiply(binding.restScale, Sample(channel->scale, time))
                                   : binding.restScale);
    if (binding.sprite)
      if (SpriteRenderer* renderer = binding.spriteRenderer.Get())
        renderer->SetSprite(channel && !channel->sprite.empty() ? SampleSprite(channel->sprite, time)
                                                                : binding.restSprite);
  }
}

void Animator::ApplyRest() {
  // Restores only what some clip animates, so other values changed on the targets in the meantime
  // are kept.
  for (Binding& binding : _bindings) {
    Transform* transform = binding.transform.Get();
    if (transform == nullptr) continue;
    if (binding.position) transform->SetLocalPosition(binding.restPosition);
    if (binding.rotation) {
      Vector3 euler = transform->LocalEulerAngles();
      euler.z = binding.restRotation;
      transform->SetLocalEulerAngles(euler);
    }
    if (binding.scale) transform->SetLocalScale(binding.restScale);
    if (binding.sprite)
      if (SpriteRenderer* renderer = binding.spriteRenderer.Get()) renderer->SetSprite(binding.restSprite);
  }
}

}  // namespace engine
