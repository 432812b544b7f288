#pragma once

#include "platform/core/Object.h"

namespace game {

// How a lower floor asks a higher one without including it. The lower floor owns a small
// interface deriving from Provided<Interface>; the behaviour of the higher floor that
// answers implements it and provides itself while it is the one in charge (a controller
// from its creation steps until it is destroyed). The lower floor asks Current(), which
// reads null while nothing provides the interface, and once the provider's object is
// gone, as a controller's Instance() does.
//
//   class AudioScreens : public Provided<AudioScreens> { ... };             // audio/
//   class UIController : ..., public AudioScreens { ... Provide(*this) };    // ui/
template <class Interface>
class Provided {
 public:
  static Interface* Current() { return _owner ? _current : nullptr; }

 protected:
  Provided() = default;
  Provided(const Provided&) = default;
  Provided& operator=(const Provided&) = default;
  ~Provided() = default;

  // This implementation answers from now on; `owner` is the object it lives in.
  void Provide(engine::Object& owner) {
    _owner = &owner;
    _current = static_cast<Interface*>(this);
  }
  // Stops answering, unless another implementation took over in the meantime.
  void Withdraw() {
    if (_current != static_cast<Interface*>(this)) return;
    _owner.Reset();
    _current = nullptr;
  }

 private:
  static inline engine::Ref<engine::Object> _owner;
  static inline Interface* _current = nullptr;
};

}  // namespace game
