#pragma once

#include <memory>

namespace engine {

class Object;

// Shared by an object and every weak reference to it; cleared when the object dies,
// so a reference held by a tween or a routine can tell that its target is gone.
struct LifeCell {
  Object* object = nullptr;
};

// Base of scene objects and components: identity and a life cell for weak references.
class Object {
 public:
  Object() : _life(std::make_shared<LifeCell>(LifeCell{this})) {}
  // A copy is a new object with a life of its own.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) = delete;
  virtual ~Object() { _life->object = nullptr; }

  const std::shared_ptr<LifeCell>& Life() const { return _life; }

 private:
  std::shared_ptr<LifeCell> _life;
};

// A weak reference that reads as null once its object has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _cell(object ? object->Life() : nullptr), _object(object) {}

  T* Get() const { return (_cell && _cell->object) ? _object : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  void Reset() {
    _cell.reset();
    _object = nullptr;
  }

 private:
  std::shared_ptr<LifeCell> _cell;
  T* _object = nullptr;
};

}  // namespace engine
