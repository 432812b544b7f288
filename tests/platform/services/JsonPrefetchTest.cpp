/*
 * Checks that JSON files parsed ahead by a worker are handed out at most once, and that Take
 * answers with nothing whenever the reader has to read a file itself. Take is static and finds the
 * living prefetch on its own, so the object's lifetime decides what it can return. Since the
 * worker runs alongside the test, a first Take may give a tree or nothing, and the tests accept
 * both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/JsonPrefetch.h"
#include "platform/services/JsonText.h"
#include "support/ScratchFolder.h"

namespace {

using engine::JsonPrefetch;
using Json = nlohmann::ordered_json;

// Binary mode keeps the bytes as given. The stream is a temporary that closes at the end of its
// statement, so the file is complete before a prefetch can open it.
std::filesystem::path Write(const std::filesystem::path& folder, const std::string& name, const std::string& text) {
  const std::filesystem::path file = folder / name;
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

TEST(JsonPrefetchTest, HandsOutEachListedFileOnceAsParsedAndLeavesFaultsToTheReader) {
  const std::filesystem::path folder = testing_support::ScratchFolder("json-prefetch");
  const std::string sceneText = R"({"children": [{"name": "Hive", "position": [1, 2.5]}], "about": "garden"})";
  const auto scene = Write(folder, "scene.json", sceneText);
  const auto broken = Write(folder, "broken.json", R"({"children": [)");
  const auto unlisted = Write(folder, "unlisted.json", "{}");
  const auto missing = folder / "missing.json";
  {
    JsonPrefetch prefetch({scene, broken, missing});
    const std::optional<Json> tree = JsonPrefetch::Take(scene);
    // The worker may not have reached the file yet: then the reader reads it itself.
    if (tree) {
      EXPECT_EQ(*tree, engine::JsonText::Parse(sceneText));
    }
    EXPECT_FALSE(JsonPrefetch::Take(scene)) << "handed out twice";
    EXPECT_FALSE(JsonPrefetch::Take(broken));
    EXPECT_FALSE(JsonPrefetch::Take(missing));
    EXPECT_FALSE(JsonPrefetch::Take(unlisted));
  }
  EXPECT_FALSE(JsonPrefetch::Take(scene)) << "no prefetch lives";
}

TEST(JsonPrefetchTest, ManyFilesTakenWhileTheWorkerRunsAreEachParsedOrLeftToTheReader) {
  const std::filesystem::path folder = testing_support::ScratchFolder("json-prefetch-many");
  std::vector<std::filesystem::path> files;
  for (int i = 0; i < 60; ++i)
    files.push_back(Write(folder, "t" + std::to_string(i) + ".json",
                          R"({"name": "Bee )" + std::to_string(i) + R"(", "hp": )" + std::to_string(i) + "}"));
  JsonPrefetch prefetch(files);
  // Taken from the back, so the reader meets files the worker has not reached yet as well
  // as files it is on or has done.
  for (int i = 59; i >= 0; --i)
    if (std::optional<Json> tree = JsonPrefetch::Take(files[static_cast<size_t>(i)])) {
      EXPECT_EQ((*tree)["hp"], i);
    }
  // Each file was asked for once above. Whether that gave a tree or left the file to the reader,
  // the worker must not offer it afterwards.
  for (const auto& file : files) EXPECT_FALSE(JsonPrefetch::Take(file));
}

}  // namespace
