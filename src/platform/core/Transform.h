#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/core/Affine2D.h"
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

namespace engine {

class Scene;

// Place of a scene object: parent, children in sibling order, and local position,
// rotation (degrees; z turns the picture) and scale. Every scene object has one.
//
// Two change stamps let what is worked out from the hierarchy (the interface's layout,
// the canvas a label is drawn on) be worked out again only when something it reads has
// changed. Each is the reading of one engine-wide clock at the last change of
//   PlacementStamp  the local position, rotation or scale
//   StructureStamp  the parent, the children or their order, the object's activation,
//                   its components (added, removed, enabled, disabled), or whatever a
//                   component reports through Component::MarkChanged (a rectangle's
//                   size, a label's text)
// Something worked out at clock reading R is still current while every stamp it
// depends on is at most R.
class Transform : public Cloneable<Transform, Component> {
 public:
  Transform() = default;
  Transform(const Transform& other);
  ~Transform() override = default;

  // Hierarchy
  Transform* Parent() const { return _parent; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const { return _children.at(static_cast<size_t>(index)); }
  const std::vector<Transform*>& Children() const { return _children; }
  // Room for that many children, so that parenting pooled objects here later makes nothing.
  void ReserveChildren(size_t count) { _children.reserve(count); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // Finds a descendant by a path of names separated by '/', such as "Panel/Play Button".
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;
  Transform* Root();

  // Local space
  const Vector3& LocalPosition() const { return _localPosition; }
  void SetLocalPosition(const Vector3& p) { Place(_localPosition, p); }
  const Vector3& LocalEulerAngles() const { return _localEulerAngles; }
  void SetLocalEulerAngles(const Vector3& e) { Place(_localEulerAngles, e); }
  const Vector3& LocalScale() const { return _localScale; }
  void SetLocalScale(const Vector3& s) { Place(_localScale, s); }

  // World space
  Vector3 Position() const;
  void SetPosition(const Vector3& worldPosition);
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& worldAngles);
  Vector3 LossyScale() const;
  Vector3 Right() const;
  Vector3 Up() const;
  Vector3 TransformPoint(const Vector3& local) const { return LocalToWorld().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(const Vector3& world) const { return LocalToWorld().Inverse().MultiplyPoint(world); }
  Vector3 TransformDirection(const Vector3& local) const { return LocalToWorld().MultiplyVector(local); }

  Affine2D LocalMatrix() const { return Affine2D::TRS(_localPosition, _localEulerAngles.z, _localScale); }
  Affine2D LocalToWorld() const;

  void RemapReferences(const ReferenceMap&) override {}

  // Change stamps (see above).
  std::uint64_t PlacementStamp() const { return _placementStamp; }
  std::uint64_t StructureStamp() const { return _structureStamp; }
  void MarkStructureChanged() { _structureStamp = NextStamp(); }
  // Whether the structure of this transform or of any of its parents changed after `stamp`.
  bool BranchChangedSince(std::uint64_t stamp) const {
    for (const Transform* t = this; t; t = t->_parent)
      if (t->_structureStamp > stamp) return true;
    return false;
  }
  // Whether this transform or any of its parents moved, turned, scaled or changed
  // structure after `stamp`.
  bool BranchMovedSince(std::uint64_t stamp) const {
    for (const Transform* t = this; t; t = t->_parent)
      if (t->_placementStamp > stamp || t->_structureStamp > stamp) return true;
    return false;
  }
  // The clock's reading now: every stamp made so far is at most this.
  static std::uint64_t CurrentStamp() { return _stampClock; }

 protected:
  // Lets subclasses such as the UI rectangle react when they move under a new parent
  // (the UI rectangle keeps its anchored position unless the world position stays).
  virtual void OnParentChanged(Transform* /*previousParent*/, bool /*worldPositionStays*/) {}

 private:
  friend class GameObject;
  friend class Engine;
  void DetachFromParent();
  void AttachToParent(Transform* parent, int index);
  void MoveBranchToScene(Scene& target);
  static std::uint64_t NextStamp() { return ++_stampClock; }
  // Writes a local placement value, stamping it when it differs.
  // Compared bit for bit, so that even a zero turned to minus zero is a change for
  // whatever was worked out from the old value.
  void Place(Vector3& field, const Vector3& value) {
    if (std::memcmp(&field, &value, sizeof field) != 0) _placementStamp = NextStamp();
    field = value;
  }

  static inline std::uint64_t _stampClock = 0;
  std::uint64_t _placementStamp = NextStamp();
  std::uint64_t _structureStamp = _placementStamp;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Vector3 _localPosition;
  Vector3 _localEulerAngles;
  Vector3 _localScale = Vector3::One();
  mutable Affine2D _world;
  mutable std::uint64_t _worldFoundAt = 0;
};

}  // namespace engine
