/*
 * Captures the calling thread's stack as text, one readable frame a line, innermost first. Capture
 * gets the raw frames, DescribeFrame reshapes and demangles each, and IsRuntimeFrame drops the C++
 * runtime's frames from the top.
 */
#include "platform/services/StackTrace.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

#if __has_include(<execinfo.h>) && __has_include(<cxxabi.h>)
#include <cxxabi.h>
#include <execinfo.h>
#define HF_HAS_BACKTRACE 1
#endif

namespace engine {

#ifdef HF_HAS_BACKTRACE

namespace {

// Returns the symbol unchanged when it is not a mangled name, such as "main". The demangled buffer
// comes from malloc, hence free.
std::string Demangle(const std::string& symbol) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status),
                                                        &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : symbol;
}

// glibc writes a frame as "module(symbol+offset) [address]", the symbol optional.
std::string DescribeFrame(std::string_view raw) {
  const size_t open = raw.find('(');
  const size_t close = open == std::string_view::npos ? open : raw.find(')', open);
  if (close == std::string_view::npos) return std::string(raw);
  const std::string_view module = raw.substr(0, open);
  const std::string_view inside = raw.substr(open + 1, close - open - 1);
  const size_t plus = inside.rfind('+');
  const std::string symbol(inside.substr(0, plus == std::string_view::npos ? inside.size() : plus));
  const std::string_view offset = plus == std::string_view::npos ? std::string_view{} : inside.substr(plus);
  const std::string function = symbol.empty() ? "??" : Demangle(symbol);
  return function + " (" + std::string(module) + std::string(offset) + ")";
}

bool IsRuntimeFrame(std::string_view frame) {
  constexpr std::array<std::string_view, 6> kFunctions{"__cxa",   "__cxxabiv1",     "__gxx_personality",
                                                       "_Unwind", "std::terminate", "std::rethrow_exception"};
  constexpr std::array<std::string_view, 4> kModules{"libstdc++", "libgcc_s", "libasan", "libubsan"};
  for (std::string_view function : kFunctions)
    if (frame.starts_with(function)) return true;
  const size_t module = frame.rfind(" (");
  // Libraries are looked for only after the last " (", so a function whose name contains one is
  // not dropped.
  const std::string_view where = module == std::string_view::npos ? frame : frame.substr(module);
  for (std::string_view library : kModules)
    if (where.find(library) != std::string_view::npos) return true;
  return false;
}

}  // namespace

// A skipFrames of 1 also leaves out the direct caller; a negative value counts as 0.
std::string StackTrace::Capture(int skipFrames) {
  constexpr int kMaxFrames = 64;
  std::array<void*, kMaxFrames> addresses{};
  const int count = backtrace(addresses.data(), kMaxFrames);
  // The strings lie in the same malloc block as the array, so one free releases them all.
  std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(addresses.data(), count), &std::free);
  if (!symbols) return {};
  std::string trace;
  bool atTop = true;
  // Frame 0 is this function.
  for (int i = 1 + (skipFrames > 0 ? skipFrames : 0); i < count; ++i) {
    const std::string frame = DescribeFrame(symbols.get()[i]);
    // Runtime frames are dropped only until the first other frame; later ones stay, so the rest of
    // the call chain has no gaps.
    if (atTop && IsRuntimeFrame(frame)) continue;
    atTop = false;
    trace += frame;
    trace += '\n';
  }
  return trace;
}

#else

// Without the backtrace headers the trace is empty, so callers must accept that.
std::string StackTrace::Capture(int) { return {}; }

#endif

}  // namespace engine
