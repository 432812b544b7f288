/*
 * Defines the coroutine type for timed routines and the waits they can co_await. Awaiting one
 * fills the promise's RoutineWait, which the scheduler reads to decide when to resume. A Routine
 * owns its suspended frame until Release passes that duty to the caller.
 */
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>

namespace engine {

class Behaviour;

// What a routine waits for before it runs on.
struct NextFrame {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
// Waits until the predicate holds; checked once per frame.
template <class Predicate>
struct WaitUntil {
  Predicate predicate;
};
template <class Predicate>
WaitUntil(Predicate) -> WaitUntil<Predicate>;

struct RoutineWait {
  enum class Kind { None, NextFrame, GameTime, RealTime, Condition };
  Kind kind = Kind::None;
  double until = 0.0;
  // Stamped by the scheduler after each resume, so that a routine cannot run on twice in one
  // frame.
  int64_t suspendedFrame = 0;
  // A plain function and a context pointer stand in for any predicate type without an allocation.
  bool (*condition)(void*) = nullptr;
  void* conditionContext = nullptr;
};

// The return type of a timed routine:
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds{0.5f}; } }
// A behaviour starts it with StartCoroutine(Blink()).
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;

    static void* operator new(std::size_t size);
    static void operator delete(void* pointer, std::size_t size);

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    // Calling a routine function only creates the frame; its body waits for the scheduler's first
    // resume.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Suspending at the end keeps the frame alive so that done() can still be asked; the owner
    // must then destroy it.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    template <class Predicate>
    auto await_transform(WaitUntil<Predicate>& w);
    // A temporary is passed on as an lvalue. It lives in the coroutine frame until the co_await
    // expression ends, so the stored pointer to it stays valid across the suspension.
    template <class Predicate>
    auto await_transform(WaitUntil<Predicate>&& w) {
      return await_transform(w);
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (_handle) _handle.destroy();
  }
  Handle Release() {
    Handle h = _handle;
    _handle = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : _handle(h) {}
  Handle _handle;
};

// Names a running routine so it can be stopped; empty when nothing runs.
struct RoutineHandle {
  // The scheduler numbers routines from 1, which leaves 0 free to mean none.
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

template <class Predicate>
auto Routine::promise_type::await_transform(WaitUntil<Predicate>& w) {
  struct Awaiter {
    promise_type* promise;
    WaitUntil<Predicate>* waitUntil;
    // A predicate that already holds skips the suspension, and the routine runs straight on in the
    // same frame.
    bool await_ready() { return waitUntil->predicate(); }
    void await_suspend(std::coroutine_handle<>) {
      promise->wait.kind = RoutineWait::Kind::Condition;
      promise->wait.condition = [](void* ctx) { return static_cast<WaitUntil<Predicate>*>(ctx)->predicate(); };
      promise->wait.conditionContext = waitUntil;
    }
    void await_resume() {}
  };
  return Awaiter{this, &w};
}

}  // namespace engine
