/*
 * Moves a scene object's own settings between JSON and a live GameObject. Read takes one key at a
 * time and sets the value through the object or its transform, sending what it cannot use to the
 * context; layer and rect have helpers with more rules. Write goes the other way by comparing the
 * object with a base, or with fixed defaults when there is none, and stores what differs. The
 * short forms match in both directions, so a layer name, a single rotation angle or a scale
 * without z that Write produces can be read back.
 */
#include "platform/scene/ObjectMembers.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
// ObjectReader asks IsMember about these keys before it calls Read, so a new entry also needs a
// branch in Read, and a place in NameList, which repeats the names by hand for messages.
constexpr std::string_view Members[] = {"name", "active", "tag", "layer", "position", "rotation", "scale", "rect"};
constexpr std::string_view RectMembers[] = {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"};

// Accepts a whole number from 0 to 31 or the name of a layer. A number such as 32 fails the first
// test and is no string either, so it ends at the last line with the message about the expected
// kinds.
void ReadLayer(const SceneJson& value, GameObject& object, ReadContext& context) {
  if (value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() < 32)
    return object.SetLayer(value.get<int>());
  if (value.is_string()) {
    const int layer = LayerMask::NameToLayer(value.get<std::string>());
    if (layer >= 0) return object.SetLayer(layer);
    // Layers with an empty name are skipped, so the message offers just the names a designer can
    // write.
    std::string names;
    for (int i = 0; i < 32; ++i)
      if (const std::string name = LayerMask::LayerToName(i); !name.empty())
        names += (names.empty() ? "" : ", ") + name;
    return context.Problem("no physics layer is named \"" + value.get<std::string>() + "\"; the layers are " + names);
  }
  scene_detail::Expected(context, "a layer name or a number 0..31", value);
}

void ReadRect(const SceneJson& value, GameObject& object, ReadContext& context) {
  auto* rect = dynamic_cast<RectTransform*>(object.GetTransform());
  if (!rect) return context.Problem("only a UI rectangle has a rect; give the object a \"rect\" where it is made");
  if (!value.is_object()) return scene_detail::Expected(context, "an object {\"anchorMin\", ...}", value);
  // The locals start with the rectangle's current values, and members left out of the file are set
  // back unchanged: {"pivot": [0, 1]} on a placed template moves the pivot and keeps the
  // template's anchors and size.
  Vector2 anchorMin = rect->AnchorMin(), anchorMax = rect->AnchorMax(), pivot = rect->Pivot();
  Vector2 anchoredPosition = rect->AnchoredPosition(), sizeDelta = rect->SizeDelta();
  const std::pair<std::string_view, Vector2*> parts[] = {{"anchorMin", &anchorMin},
                                                         {"anchorMax", &anchorMax},
                                                         {"pivot", &pivot},
                                                         {"anchoredPosition", &anchoredPosition},
                                                         {"sizeDelta", &sizeDelta}};
  for (const auto& [key, member] : value.items()) {
    PlaceGuard at(context, key);
    Vector2* target = nullptr;
    for (const auto& [name, slot] : parts)
      if (name == key) target = slot;
    if (!target) {
      context.Problem("unknown member \"" + key +
                      "\"; a rect has anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta");
      // Reading goes on after an unknown key, so one pass can report several mistakes.
      continue;
    }
    FieldCodec<Vector2>::Read(member, *target, context, {});
  }
  // Anchors and pivot first: the anchored position is measured from them.
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(sizeDelta);
  rect->SetAnchoredPosition(anchoredPosition);
}

SceneJson Vec(const Vector2& v) { return SceneJson::array({v.x, v.y}); }
// Leaves z out when it equals the default of the member being written: position {3, 4, 0} with
// defaultZ 0 gives [3, 4], and scale {2, 2, 1} with defaultZ 1 gives [2, 2], while scale {2, 2, 0}
// keeps all three.
SceneJson Vec3(const Vector3& v, float defaultZ) {
  if (v.z == defaultZ) return SceneJson::array({v.x, v.y});
  return SceneJson::array({v.x, v.y, v.z});
}
}  // namespace

bool ObjectMembers::IsMember(std::string_view key) {
  for (std::string_view member : Members)
    if (member == key) return true;
  return false;
}

const char* ObjectMembers::NameList() { return "name, active, tag, layer, position, rotation, scale, rect"; }

void ObjectMembers::Read(std::string_view key, const SceneJson& value, GameObject& object, ReadContext& context) {
  PlaceGuard at(context, key);
  Transform* transform = object.GetTransform();
  if (key == "name") {
    if (!value.is_string()) return scene_detail::Expected(context, "a text", value);
    object.SetName(value.get<std::string>());
  } else if (key == "active") {
    bool active = true;
    FieldCodec<bool>::Read(value, active, context, {});
    object.SetActive(active);
  } else if (key == "tag") {
    if (!value.is_string()) return scene_detail::Expected(context, "a text", value);
    object.SetTag(value.get<std::string>());
  } else if (key == "layer") {
    ReadLayer(value, object, context);
  } else if (key == "position") {
    // Write leaves out the position of a RectTransform for the same reason, so a written file does
    // not run into this refusal.
    if (dynamic_cast<RectTransform*>(transform))
      return context.Problem("a UI rectangle is placed by rect.anchoredPosition, not position");
    Vector3 position = transform->LocalPosition();
    FieldCodec<Vector3>::Read(value, position, context, {});
    transform->SetLocalPosition(position);
  } else if (key == "rotation") {
    // A single number is a turn about z and clears the other two axes: 90 gives {0, 0, 90} even if
    // the object was tilted before. Write chooses this form when x and y are both 0.
    Vector3 angles = transform->LocalEulerAngles();
    if (value.is_number())
      angles = {0.0f, 0.0f, value.get<float>()};
    else
      FieldCodec<Vector3>::Read(value, angles, context, {});
    transform->SetLocalEulerAngles(angles);
  } else if (key == "scale") {
    // A scale replaces all three axes instead of merging with the current ones. [2, 3] on an
    // object whose z scale is 5 gives {2, 3, 1}, which is why Write may drop z only when it is 1.
    if (!scene_detail::IsNumberArray(value, 2, 3)) return scene_detail::Expected(context, "[x, y] or [x, y, z]", value);
    transform->SetLocalScale(
        {value[0].get<float>(), value[1].get<float>(), value.size() > 2 ? value[2].get<float>() : 1.0f});
  } else if (key == "rect") {
    ReadRect(value, object, context);
  } else {
    context.Problem("unknown member \"" + std::string(key) + "\"");
  }
}

// Without a base the comparison is with active, tag "Untagged", layer 0, no offset or turn, and
// scale one. These must agree with what GameObject::Create gives, because a member left out of the
// file is not set by the reader at all.
void ObjectMembers::Write(const GameObject& object, const GameObject* base, SceneJson& out) {
  const std::string baseName = base ? base->Name() : "";
  const bool baseActive = base ? base->ActiveSelf() : true;
  const std::string baseTag = base ? base->Tag() : "Untagged";
  const int baseLayer = base ? base->Layer() : 0;
  // An object without a base is always named, since the reader would otherwise leave it with the
  // placeholder name it was created under.
  if (!base || object.Name() != baseName) out["name"] = object.Name();
  if (object.ActiveSelf() != baseActive) out["active"] = object.ActiveSelf();
  if (object.Tag() != baseTag) out["tag"] = object.Tag();
  if (object.Layer() != baseLayer) {
    // The name is preferred; a layer without one is written as its number, which ReadLayer accepts
    // too.
    const std::string name = LayerMask::LayerToName(object.Layer());
    out["layer"] = name.empty() ? SceneJson(object.Layer()) : SceneJson(name);
  }
  const Transform* t = object.GetTransform();
  const Transform* bt = base ? base->GetTransform() : nullptr;
  const auto* rect = dynamic_cast<const RectTransform*>(t);
  if (!rect && t->LocalPosition() != (bt ? bt->LocalPosition() : Vector3{}))
    out["position"] = Vec3(t->LocalPosition(), 0.0f);
  const Vector3 angles = t->LocalEulerAngles();
  if (angles != (bt ? bt->LocalEulerAngles() : Vector3{}))
    out["rotation"] =
        angles.x == 0.0f && angles.y == 0.0f ? SceneJson(angles.z) : SceneJson::array({angles.x, angles.y, angles.z});
  if (t->LocalScale() != (bt ? bt->LocalScale() : Vector3::One())) out["scale"] = Vec3(t->LocalScale(), 1.0f);
  if (!rect) return;
  // Used for comparison when there is no base or when the base has a plain transform.
  const RectTransform defaults;
  const auto* baseRect = dynamic_cast<const RectTransform*>(bt);
  const RectTransform& b = baseRect ? *baseRect : defaults;
  SceneJson written = SceneJson::object();
  if (rect->AnchorMin() != b.AnchorMin()) written["anchorMin"] = Vec(rect->AnchorMin());
  if (rect->AnchorMax() != b.AnchorMax()) written["anchorMax"] = Vec(rect->AnchorMax());
  if (rect->Pivot() != b.Pivot()) written["pivot"] = Vec(rect->Pivot());
  if (rect->AnchoredPosition() != (baseRect ? baseRect->AnchoredPosition() : Vector2{}))
    written["anchoredPosition"] = Vec(rect->AnchoredPosition());
  if (rect->SizeDelta() != b.SizeDelta()) written["sizeDelta"] = Vec(rect->SizeDelta());
  // A UI rectangle made by the file always says so, even with every member at its default.
  if (!base || !written.empty()) out["rect"] = std::move(written);
}

}  // namespace engine
