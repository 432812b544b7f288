#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Affine2D.h"
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

namespace engine {

class Scene;

// Place of a scene object: parent, children in sibling order, and local position,
// rotation (degrees; z turns the picture) and scale. Every scene object has one.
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
  void SetLocalPosition(const Vector3& p) { _localPosition = p; }
  const Vector3& LocalEulerAngles() const { return _localEulerAngles; }
  void SetLocalEulerAngles(const Vector3& e) { _localEulerAngles = e; }
  const Vector3& LocalScale() const { return _localScale; }
  void SetLocalScale(const Vector3& s) { _localScale = s; }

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

  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Vector3 _localPosition;
  Vector3 _localEulerAngles;
  Vector3 _localScale = Vector3::One();
};

}  // namespace engine
