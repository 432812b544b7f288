/*
 * Supplies the promise side of a routine: each await_transform records in `wait` what must happen
 * before the scheduler resumes it, then suspends. Frame memory comes from RoutineFrameAllocator,
 * and an exception that escapes the routine's body is logged here.
 */
#include "platform/core/Routine.h"

#include <exception>
#include <string>

#include "platform/core/LogStream.h"
#include "platform/core/RoutineFrameAllocator.h"
#include "platform/core/Time.h"

namespace engine {

void* Routine::promise_type::operator new(std::size_t size) { return RoutineFrameAllocator::Allocate(size); }

void Routine::promise_type::operator delete(void* pointer, std::size_t size) {
  RoutineFrameAllocator::Deallocate(pointer, size);
}

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrowing the current exception lets the handlers tell its type. Once it is logged the
    // coroutine goes on to final_suspend, so the scheduler sees a finished routine.
    throw;
  } catch (const std::exception& e) {
    LogStream::Emit(LogType::Exception, std::string("A routine stopped on an exception: ") + e.what());
  } catch (...) {
    LogStream::Emit(LogType::Exception, "A routine stopped on an unknown exception");
  }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait.kind = RoutineWait::Kind::NextFrame;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  wait.kind = RoutineWait::Kind::GameTime;
  // An absolute deadline on the game clock: 0.5 seconds asked for at 10.0 gives 10.5.
  wait.until = Time::GameTime() + w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait.kind = RoutineWait::Kind::RealTime;
  wait.until = Time::RealtimeSinceStartup() + w.seconds;
  return {};
}

}  // namespace engine
