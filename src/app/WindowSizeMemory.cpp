/*
 * Keeps the window's width and height in a small JSON file, and treats content it cannot use as no
 * size at all, so the caller needs no error handling beyond an empty result.
 */
#include "app/WindowSizeMemory.h"

#include <nlohmann/json.hpp>

#include "platform/core/LogStream.h"
#include "platform/services/FileSystem.h"

namespace app {

namespace {

// The integer test comes first because get<int> throws on a string. It also refuses 1280.5. Both
// limits are themselves allowed.
bool IsUsableSide(const nlohmann::json& side) {
  return side.is_number_integer() && side.get<int>() >= RunOptions::kMinScreenSide &&
         side.get<int>() <= RunOptions::kMaxScreenSide;
}

}  // namespace

std::optional<RunOptions::ScreenSize> WindowSizeMemory::Load(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / kFileName;
  // No file is an ordinary case and logs nothing.
  if (!engine::FileSystem::Exists(path)) return std::nullopt;
  const std::optional<std::string> text = engine::FileSystem::ReadAllText(path);
  // The false argument turns a syntax error into a discarded value instead of an exception. That
  // value, like the null for unreadable text, fails the object test below, which must come first
  // because value() throws on anything else.
  const nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!j.is_object() || !IsUsableSide(j.value("width", nlohmann::json())) ||
      !IsUsableSide(j.value("height", nlohmann::json()))) {
    engine::LogStream::Emit(engine::LogType::Warning, "The window's size kept in " + path.string() +
                                                          " is not a width and height in pixels: the window opens at "
                                                          "its first size");
    return std::nullopt;
  }
  return RunOptions::ScreenSize{j["width"].get<int>(), j["height"].get<int>()};
}

bool WindowSizeMemory::Save(const std::filesystem::path& folder, const RunOptions::ScreenSize& size) {
  const nlohmann::json j{{"width", size.width}, {"height", size.height}};
  const std::filesystem::path path = folder / kFileName;
  if (engine::FileSystem::WriteAllText(path, j.dump(2) + "\n")) return true;
  engine::LogStream::Emit(engine::LogType::Warning, "The window's size cannot be kept in " + path.string());
  return false;
}

}  // namespace app
