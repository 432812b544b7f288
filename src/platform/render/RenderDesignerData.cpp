/*
 * Turns designer data into settings for particle systems, clips and animators. The readers keep no
 * state: each fills a default-made target, or the animator it is handed, one key at a time through
 * the small helpers below. Names of enum values become positions in a list and are then cast, so
 * those lists must follow the order of the enums. An animator's states go through the clip reader,
 * which fills each track's channels from lists of timed keys, while particle settings draw on the
 * gradient and curve readers.
 */
#include "platform/render/RenderDesignerData.h"

#include <initializer_list>
#include <string>

namespace engine {

namespace {

// Joins the path and the key with no separator, so the path has to bring its own. Being
// [[noreturn]], it lets ChoiceAt end without a return value.
[[noreturn]] void Fail(const DesignerData& data, std::string_view key, std::string_view problem) {
  throw DesignerDataError("Designer data " + data.FileName() + ": key '" + data.Path() + std::string(key) + "' " +
                          std::string(problem));
}

// A number, or [min, max].
ParticleSystem::Range RangeAt(const DesignerData& data, std::string_view key, ParticleSystem::Range fallback) {
  if (!data.Has(key)) return fallback;
  if (data.Json().at(std::string(key)).is_array()) {
    // [0.4, 0.6] becomes min 0.4 and max 0.6. The order is not checked here; ParticleSettings
    // checks it for startLifetime.
    const Vector2 range = data.Vec2(key);
    return {range.x, range.y};
  }
  return data.Float(key);
}

// One of the names, as its position in the list.
int ChoiceAt(const DesignerData& data, std::string_view key, std::initializer_list<std::string_view> names,
             int fallback) {
  if (!data.Has(key)) return fallback;
  const std::string value = data.String(key);
  int index = 0;
  std::string choices;
  // With World, Local and the value "Local", the first name fails and moves index to 1, then the
  // second matches and returns 1. The match is exact, case included. Names passed over collect in
  // choices, so the error can list them all.
  for (std::string_view name : names) {
    if (value == name) return index;
    choices += (index++ ? ", " : "") + std::string(name);
  }
  Fail(data, key, "should be one of " + choices + " but is \"" + value + "\"");
}

Color ColourAt(const DesignerData& data, std::string_view key, const Color& fallback) {
  return data.Has(key) ? data.Colour(key) : fallback;
}

// The caller names T and passes a reader for the part of an entry that differs by channel; the
// time is read the same way for all. Keys stay in file order, and a missing list gives no keys.
template <class T, class Read>
std::vector<AnimationClip::Key<T>> KeysAt(const DesignerData& track, std::string_view key, Read read) {
  std::vector<AnimationClip::Key<T>> keys;
  if (!track.Has(key)) return keys;
  for (const DesignerData& entry : track.List(key)) keys.push_back({entry.Float("time"), read(entry)});
  return keys;
}

}  // namespace

Gradient RenderDesignerData::GradientAt(const DesignerData& data, std::string_view key) {
  std::vector<Gradient::ColorKey> keys;
  if (data.Has(key))
    for (const DesignerData& entry : data.List(key)) keys.push_back({entry.Colour("color"), entry.Float("time")});
  Gradient gradient;
  // Runs for a missing key too, with an empty list, so the gradient's keys come from the data
  // alone.
  gradient.SetKeys(std::move(keys));
  return gradient;
}

Curve RenderDesignerData::CurveAt(const DesignerData& data, std::string_view key) {
  Curve curve;
  if (data.Has(key))
    for (const DesignerData& entry : data.List(key)) curve.AddKey({entry.Float("time"), entry.Float("value")});
  return curve;
}

// Each fallback is the value already in s, so the defaults live in Settings and not here.
ParticleSystem::Settings RenderDesignerData::ParticleSettings(const DesignerData& data) {
  ParticleSystem::Settings s;
  // The limits keep a slip of the keyboard from asking for minutes of start-up or more
  // memory than a phone has.
  constexpr int kMostParticles = 100000;
  constexpr float kLongest = 3600.0f;
  s.duration = data.Has("duration") ? data.FloatIn("duration", 0.0001f, kLongest) : s.duration;
  s.looping = data.Bool("looping", s.looping);
  s.prewarm = data.Bool("prewarm", s.prewarm);
  s.playOnAwake = data.Bool("playOnAwake", s.playOnAwake);
  s.useUnscaledTime = data.Bool("useUnscaledTime", s.useUnscaledTime);
  s.startLifetime = RangeAt(data, "startLifetime", s.startLifetime);
  // Together the three tests bound both ends: once min <= max holds, min >= 0 covers max and max
  // <= 3600 covers min. [0.6, 0.4] fails on the last one.
  if (s.startLifetime.min < 0 || s.startLifetime.max > kLongest || s.startLifetime.min > s.startLifetime.max)
    Fail(data, "startLifetime", "should be seconds from 0 to 3600, the smaller first");
  s.startSpeed = RangeAt(data, "startSpeed", s.startSpeed);
  s.startSize = RangeAt(data, "startSize", s.startSize);
  s.startRotation = RangeAt(data, "startRotation", s.startRotation);
  s.angularVelocity = RangeAt(data, "angularVelocity", s.angularVelocity);
  s.startColor = ColourAt(data, "startColor", s.startColor);
  // Falls back to the startColor just read, not to a default of its own, so this must stay below
  // that line. Data with only startColor gets the same colour twice.
  s.startColorAlt = ColourAt(data, "startColorAlt", s.startColor);
  s.gravityModifier = data.Float("gravityModifier", s.gravityModifier);
  s.drag = data.Float("drag", s.drag);
  s.maxParticles = data.IntIn("maxParticles", 0, kMostParticles, s.maxParticles);
  // World is position 0 and Local position 1; a reordered enum needs the same change in this list.
  s.simulationSpace =
      static_cast<ParticleSystem::SimulationSpace>(ChoiceAt(data, "simulationSpace", {"World", "Local"}, 0));
  s.rateOverTime = data.FloatIn("rateOverTime", 0.0f, static_cast<float>(kMostParticles), s.rateOverTime);
  if (data.Has("bursts"))
    for (const DesignerData& burst : data.List("bursts"))
      s.bursts.push_back({burst.FloatIn("time", 0.0f, kLongest, 0.0f), burst.IntIn("count", 0, kMostParticles)});
  s.shape = static_cast<ParticleSystem::ShapeType>(ChoiceAt(data, "shape", {"Circle", "Cone"}, 0));
  s.radius = data.FloatIn("radius", 0.0f, 1000.0f, s.radius);
  s.coneAngle = data.Float("coneAngle", s.coneAngle);
  s.colorOverLifetime = GradientAt(data, "colorOverLifetime");
  s.sizeOverLifetime = CurveAt(data, "sizeOverLifetime");
  // pixelsPerUnit is read only along with a sprite; on its own it has no effect.
  if (data.Has("sprite")) s.sprite = Sprite(data.String("sprite"), data.Float("pixelsPerUnit", 100.0f));
  s.sortingOrder = data.Int("sortingOrder", s.sortingOrder);
  // A negative seed wraps round: -1 becomes 4294967295.
  s.randomSeed = static_cast<std::uint32_t>(data.Int("randomSeed", 0));
  if (s.maxParticles < 0) Fail(data, "maxParticles", "should not be negative");
  return s;
}

AnimationClip RenderDesignerData::Clip(const DesignerData& data) {
  AnimationClip clip(data.String("name"), data.Float("length", 1.0f), data.Bool("loop", false));
  if (clip.length <= 0) Fail(data, "length", "should be above 0");
  // A clip without tracks is valid: it animates nothing but still has a name and a length.
  if (!data.Has("tracks")) return clip;
  for (const DesignerData& track : data.List("tracks")) {
    AnimationClip::Channel& channel = clip.Track(track.String("path", ""));
    channel.position = KeysAt<Vector3>(track, "position", [](const DesignerData& k) { return k.Vec3("value"); });
    channel.rotation = KeysAt<float>(track, "rotation", [](const DesignerData& k) { return k.Float("value"); });
    // A two-number scale gets z = 1, so [2, 3] reads as (2, 3, 1), while [2, 3, 0.5] keeps its own
    // z.
    channel.scale = KeysAt<Vector3>(track, "scale", [](const DesignerData& k) {
      Vector3 scale = k.Vec3("value");
      if (k.Json().at("value").size() == 2) scale.z = 1.0f;  // [x, y] leaves z alone
      return scale;
    });
    // Sprite entries carry "file" and "pixelsPerUnit" beside the time, where the other channels
    // have "value".
    channel.sprite = KeysAt<Sprite>(track, "sprite", [](const DesignerData& k) {
      return Sprite(k.String("file"), k.Float("pixelsPerUnit", 100.0f));
    });
  }
  return clip;
}

// Adds to whatever the animator already holds, but sets the update mode outright: without the key
// it becomes Normal. Transitions refer to states and parameters by name, so they are added last.
void RenderDesignerData::DefineAnimator(Animator& animator, const DesignerData& data) {
  animator.SetUpdateMode(
      static_cast<Animator::UpdateMode>(ChoiceAt(data, "updateMode", {"Normal", "UnscaledTime"}, 0)));
  if (data.Has("parameters"))
    for (const DesignerData& parameter : data.List("parameters")) {
      const auto type = static_cast<Animator::ParameterType>(ChoiceAt(parameter, "type", {"Bool", "Trigger"}, 0));
      animator.AddParameter(parameter.String("name"), type, parameter.Bool("default", false));
    }
  if (data.Has("states"))
    for (const DesignerData& state : data.List("states")) animator.AddState(Clip(state));
  if (data.Has("transitions"))
    for (const DesignerData& entry : data.List("transitions")) {
      Animator::Transition transition;
      transition.from = entry.String("from", "");
      transition.to = entry.String("to");
      // Presence of the key decides, not its value: "exitTime": 0 still turns the wait on. Without
      // the key, the 1.0 below is stored with hasExitTime false.
      transition.hasExitTime = entry.Has("exitTime");
      transition.exitTime = entry.Float("exitTime", 1.0f);
      if (entry.Has("conditions"))
        for (const DesignerData& condition : entry.List("conditions"))
          transition.conditions.push_back(
              {condition.String("parameter"),
               static_cast<Animator::Condition::Mode>(ChoiceAt(condition, "mode", {"If", "IfNot"}, 0))});
      animator.AddTransition(std::move(transition));
    }
}

}  // namespace engine
