#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/LogStream.h"
#include "platform/services/DesignerData.h"

namespace {

using engine::DesignerData;

// Values that do not fit the field's type are designer errors naming the file and key,
// never wrapped, rounded to infinity or half read.
TEST(DesignerDataTest, ValuesThatDoNotFitTheirTypeAreRefused) {
  const struct {
    const char* json;
    std::function<void(const DesignerData&)> read;
    const char* message;  // empty: accepted
  } cases[] = {
      {R"({"amount": 2147483648})", [](const DesignerData& d) { d.Int("amount"); },
       "key 'amount' is 2147483648, outside the whole numbers from -2147483648 to 2147483647"},
      {R"({"amount": 4294967298})", [](const DesignerData& d) { d.Int("amount"); }, "is 4294967298, outside"},
      {R"({"amount": -2147483649})", [](const DesignerData& d) { d.Int("amount"); }, "is -2147483649, outside"},
      {R"({"amount": 2147483647})", [](const DesignerData& d) { EXPECT_EQ(d.Int("amount"), 2147483647); }, ""},
      {R"({"amount": 2.5})", [](const DesignerData& d) { d.Int("amount"); }, "should be a whole number"},
      {R"({"speed": 1e300})", [](const DesignerData& d) { d.Float("speed"); }, "too large for a number here"},
      {R"({"at": [1e300, 0]})", [](const DesignerData& d) { d.Vec2("at"); }, "should be an array [x, y]"},
      {R"({"tint": "#-1-1-1"})", [](const DesignerData& d) { d.Colour("tint"); }, "key 'tint' should be a colour"},
      {R"({"tint": "#GG0000"})", [](const DesignerData& d) { d.Colour("tint"); }, "should be a colour"},
      {R"({"tint": [2, 0, 0]})", [](const DesignerData& d) { d.Colour("tint"); }, "of 0 to 1"},
      {R"({"tint": "#F2B01E80"})", [](const DesignerData& d) { EXPECT_NEAR(d.Colour("tint").a, 0.502f, 0.001f); }, ""},
  };
  for (const auto& c : cases) {
    const DesignerData data = DesignerData::FromJson(nlohmann::ordered_json::parse(c.json), "data/test.json");
    std::string error;
    try {
      c.read(data);
    } catch (const engine::DesignerDataError& e) {
      error = e.what();
    }
    if (std::string(c.message).empty()) {
      EXPECT_EQ(error, "") << c.json;
    } else {
      EXPECT_NE(error.find(c.message), std::string::npos) << c.json << " -> " << error;
      EXPECT_NE(error.find("data/test.json"), std::string::npos) << error;
    }
  }
}

// A key that no read asked for is named with its place: a misspelt name would
// otherwise leave its default silently in place.
TEST(DesignerDataTest, KeysNothingReadAreNamed) {
  const auto json = nlohmann::ordered_json::parse(
      R"({"speed": 2, "scene": "Game", "timer": {"color": "#FFFFFF", "colour": "#000000"},
          "hives": [{"minHP": 1}, {"minHP": 2, "maxHp": 3}], "raw": {"anything": 1}, "points": [[0, 1]]})");
  const DesignerData data = DesignerData::FromJson(json, "data/test.json");
  data.Float("speed");
  data.Section("timer").Colour("color");
  for (const DesignerData& hive : data.List("hives")) hive.Int("minHP");
  data.Section("raw").Json();  // read raw: all of it counts as read
  data.List("points");
  EXPECT_EQ(data.UnreadKeys(), (std::vector<std::string>{"scene", "timer.colour", "hives[1].maxHp"}));
  try {
    data.RefuseUnreadKeys();
    ADD_FAILURE() << "not refused";
  } catch (const engine::DesignerDataError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Designer data data/test.json: the game reads no key 'scene', 'timer.colour', 'hives[1].maxHp' "
              "(misspelt, or left over?)");
  }
}

// Warnings and errors reach the console even while a listener (the log file) takes
// the stream; plain messages do not.
TEST(LogStreamTest, WarningsAndErrorsAlwaysReachTheConsole) {
  const int token = engine::LogStream::Subscribe([](engine::LogType, std::string_view, std::string_view) {});
  ::testing::internal::CaptureStderr();
  engine::LogStream::Emit(engine::LogType::Log, "just so");
  engine::LogStream::Emit(engine::LogType::Warning, "a click missed");
  engine::LogStream::Emit(engine::LogType::Error, "a dump failed");
  const std::string console = ::testing::internal::GetCapturedStderr();
  engine::LogStream::Unsubscribe(token);
  EXPECT_EQ(console, "[warning] a click missed\n[error] a dump failed\n");
}

}  // namespace
