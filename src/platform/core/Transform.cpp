/*
 * Keeps the tree of scene objects and converts between local and world placement. Outside of a
 * move, a transform sits in one sibling list, its parent's children or its scene's roots;
 * reparenting takes it out, carries the branch to another scene if needed, and enters it in the
 * new list. Structure and placement stamps tell the cached world matrix when it must be rebuilt,
 * while world angles and scale are gathered up the parent chain on each call.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogStream.h"
#include "platform/core/Scene.h"

namespace engine {

// Only local placement is copied: the copy starts with no parent, no children and fresh stamps.
Transform::Transform(const Transform& other)
    : Cloneable(other),
      _localPosition(other._localPosition),
      _localEulerAngles(other._localEulerAngles),
      _localScale(other._localScale) {}

namespace {
std::vector<Transform*>& SiblingsOf(Transform& t) {
  return t.Parent() ? const_cast<std::vector<Transform*>&>(t.Parent()->Children())
                    : const_cast<std::vector<Transform*>&>(t.GetGameObject()->GetScene()->Roots());
}
}  // namespace

int Transform::GetSiblingIndex() const {
  const auto& siblings = SiblingsOf(const_cast<Transform&>(*this));
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = SiblingsOf(*this);
  std::erase(siblings, this);
  // Clamped after the removal, so the limit is the count of the others: among four siblings,
  // SetAsLastSibling's huge index becomes 3 and the insert lands at the end.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  MarkStructureChanged();
  if (_parent) _parent->MarkStructureChanged();
}

// Walks one name per level, taking the first child that matches; a missing name ends the walk with
// null, and an empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->_children)
      if (child->GetGameObject()->Name() == name) {
        next = child;
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

// A transform counts as a child of itself, which is how SetParent also refuses to put one under
// itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

void Transform::DetachFromParent() {
  MarkStructureChanged();
  if (_parent) {
    std::erase(_parent->_children, this);
    _parent->MarkStructureChanged();
    _parent = nullptr;
  } else if (Scene* scene = GetGameObject()->GetScene()) {
    scene->RemoveRoot(this);
  }
}

// Expects a transform already taken out of its old list; an index out of range, such as -1,
// appends.
void Transform::AttachToParent(Transform* parent, int index) {
  MarkStructureChanged();
  parent->MarkStructureChanged();
  _parent = parent;
  auto& siblings = parent->_children;
  // Room for a few children from the first: containers that pooled objects move in and
  // out of (popups over the garden) then rarely grow in the middle of play.
  if (siblings.size() == siblings.capacity()) siblings.reserve(std::max<size_t>(8, siblings.size() * 2));
  if (index < 0 || index > static_cast<int>(siblings.size()))
    siblings.push_back(this);
  else
    siblings.insert(siblings.begin() + index, this);
}

// Moving under an object of another scene moves the whole branch into that scene. Pooled
// objects cross between the pools' scene and the game's many times a game, so the list
// of the branch is kept from one move to the next.
void Transform::MoveBranchToScene(Scene& target) {
  static std::vector<GameObject*> branch;
  static std::vector<std::unique_ptr<GameObject>> owned;
  branch.clear();
  branch.push_back(GetGameObject());
  // The list grows while it is walked, parents before their children, so it is indexed: push_back
  // may invalidate iterators.
  for (size_t i = 0; i < branch.size(); ++i)
    for (Transform* child : branch[i]->GetTransform()->Children()) branch.push_back(child->GetGameObject());
  Scene* from = GetGameObject()->GetScene();
  from->Release(branch, owned);
  for (auto& member : owned)
    if (member) target.Adopt(std::move(member));
  branch.clear();
  owned.clear();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  if (parent && parent->IsChildOf(this)) {
    LogStream::Emit(LogType::Error, "'" + GetGameObject()->Name() + "' cannot become a child of its own descendant");
    return;
  }
  Transform* const previousParent = _parent;
  // World values are read while the old parent is still linked, since they are worked out through
  // it.
  const Vector3 worldPosition = Position();
  const Vector3 worldAngles = EulerAngles();
  const Vector3 worldScale = LossyScale();

  // Detaching comes before the scene move, so that a root leaves the root list of the scene it
  // still belongs to.
  DetachFromParent();
  GameObject* go = GetGameObject();
  Scene* target = parent ? parent->GetGameObject()->GetScene() : go->GetScene();
  if (target != go->GetScene()) MoveBranchToScene(*target);
  if (parent)
    AttachToParent(parent, -1);
  else
    target->AddRoot(this);

  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetEulerAngles(worldAngles);
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    // A world scale of 6 under a parent scale of 2 gives a local 3; a zero parent scale cannot be
    // divided out, so the world value becomes the local one.
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)});
  }
  go->RefreshActiveInHierarchy();
  if (Engine::Exists()) Engine::Current().ReconcileHierarchy(*go);
  OnParentChanged(previousParent, worldPositionStays);
}

Affine2D Transform::LocalToWorld() const {
  // Kept until this transform or a parent moves or changes structure: a crowd under one
  // parent asks for that parent's matrix once per child, and each level costs a sine.
  if (!BranchMovedSince(_worldFoundAt)) return _world;
  Affine2D m = LocalMatrix();
  for (const Transform* p = _parent; p; p = p->_parent) m = p->LocalMatrix() * m;
  _world = m;
  // Any later change takes a higher stamp than this reading. Stamps start at 1 and this field at
  // 0, so the first call computes the matrix.
  _worldFoundAt = CurrentStamp();
  return m;
}

Vector3 Transform::Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::SetPosition(const Vector3& worldPosition) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(worldPosition) : worldPosition);
}

// Angles simply add up along the chain: 30 degrees under a parent turned by 90 reads 120, and sums
// past 360 are not wrapped.
Vector3 Transform::EulerAngles() const {
  Vector3 angles = _localEulerAngles;
  for (const Transform* p = _parent; p; p = p->_parent) angles += p->_localEulerAngles;
  return angles;
}

void Transform::SetEulerAngles(const Vector3& worldAngles) {
  SetLocalEulerAngles(_parent ? worldAngles - _parent->EulerAngles() : worldAngles);
}

Vector3 Transform::LossyScale() const {
  Vector3 scale = _localScale;
  for (const Transform* p = _parent; p; p = p->_parent) scale = Vector3::Scale(scale, p->_localScale);
  return scale;
}

Vector3 Transform::Right() const {
  const float r = EulerAngles().z * Mathf::Deg2Rad;
  return {std::cos(r), std::sin(r), 0.0f};
}

Vector3 Transform::Up() const {
  const float r = EulerAngles().z * Mathf::Deg2Rad;
  return {-std::sin(r), std::cos(r), 0.0f};
}

}  // namespace engine
