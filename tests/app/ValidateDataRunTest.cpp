/*
 * Runs the validate-data command on a small project written to disk and judges it only by its exit
 * code and the text it prints. The project is first checked whole, which must give exit code 0.
 * Then each case rebuilds it, makes one change and expects exit code 1 together with its messages.
 * A case therefore depends on nothing an earlier one did.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "HoneyflickRun.h"

namespace {

namespace fs = std::filesystem;

// `honeyflick validate-data` on a small project made for it: one scene with one picture,
// a sound table of one effect and its mixer, a shop of one basket, the store addresses
// and the credits. Each case breaks one thing the game would stumble on.
class ValidateDataRunTest : public app_test::HoneyflickRunTest {
 protected:
  // Runs before the test and again before each case. Clearing the folder first matters as much as
  // writing the files: a case may add a file, such as an extra sound or table, that the writes
  // below would not replace and that would then show up in later cases.
  void SetUp() override {
    HoneyflickRunTest::SetUp();
    _assets = _dir / "assets";
    fs::remove_all(_assets);
    Write("data/physics.json", R"({"layers": {"Default": 0}, "ignoreCollisions": []})");
    Write("data/mixer.json", R"({"name": "Main", "groups": [{"name": "Effects"}]})");
    Write("data/sounds.json", SoundTable);
    Write("data/shop.json", R"({"ShopItemDictionary": {"ShopItem1": {"Title": "Wicker", "Sprite": "dot.svg"}}})");
    Write("data/store.json",
          R"({"androidStoreAddress": "https://play.example", "iOSStoreAddress": "https://apps.example",)"
          R"( "packagePrefix": "com.maker."})");
    Write("data/credits.json", R"({"DeveloperFullName": "The team"})");
    // The manifest, the shop and the scene all name dot.svg, so deleting that one picture has to
    // bring three messages, one from each place.
    Write("sprites/manifest.json",
          R"({"sprites": [{"file": "dot.svg", "pixelsPerUnit": 100, "pivot": [0.5, 0.5]}], "animations": {}})");
    Write("sprites/dot.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><circle cx="5" cy="5" r="4"/></svg>)");
    Write("scenes/Mini.json", Scene);
    fs::create_directories(_assets / "prefabs");
    WriteTone("audio/Coin.wav");
  }

  static constexpr const char* SoundTable =
      R"({"mixer": "data/mixer.json", "backgroundMusic": {}, "soundEffects": {"Coin": {"clip": "Coin", "group": "Effects"}}})";
  static constexpr const char* Scene =
      R"({"children": [{"name": "Dot", "components": [{"type": "SpriteRenderer", "_sprite": "dot.svg"}]}]})";

  // Creates the folders on the way and replaces the file if it exists. The stream is a temporary
  // that closes at the end of the statement, so the text is on disk before the command starts.
  void Write(const std::string& file, const std::string& text) const {
    fs::create_directories((_assets / file).parent_path());
    std::ofstream(_assets / file, std::ios::trunc) << text;
  }
  // A tenth of a second of a quiet tone, as a 16-bit mono WAV.
  void WriteTone(const std::string& file) const {
    // 22050 / 10 gives 2205 samples, and at two bytes each 4410 bytes of sound.
    const uint32_t rate = 22050, samples = rate / 10, bytes = samples * 2;
    fs::create_directories((_assets / file).parent_path());
    std::ofstream out(_assets / file, std::ios::binary | std::ios::trunc);
    // Writes the lowest byte first, as WAV needs, whatever the byte order of the machine. The rate
    // 22050 is 0x5622 and goes out as 22 56 00 00.
    const auto put = [&out](uint32_t value, int size) {
      for (int i = 0; i < size; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    out << "RIFF";
    // The RIFF size leaves out the first eight bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, so here it is 36 + 4410 = 4446.
    put(36 + bytes, 4);
    out << "WAVEfmt ";
    // In order: the chunk's length of 16, format 1 for plain PCM, one channel, samples a second,
    // bytes a second (44100), bytes per sample frame and bits per sample. The last four must agree
    // with the two-byte samples written below.
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    out << "data";
    put(bytes, 4);
    // A square wave that changes sign every 25 samples, so a full wave takes 50 and sounds at
    // 22050 / 50 = 441 Hz. The mask keeps the low 16 bits, so -2000 is stored as 0xF830.
    for (uint32_t i = 0; i < samples; ++i) put(static_cast<uint32_t>((i / 25) % 2 ? 2000 : -2000) & 0xFFFF, 2);
  }

  app_test::RunResult Validate() const { return Run("validate-data --assets " + _assets.string()); }

  fs::path _assets;
};

TEST_F(ValidateDataRunTest, EveryTableSoundPictureAndKeyIsChecked) {
  // If the untouched project already failed, the exit code 1 expected below would prove nothing,
  // so the test stops here.
  const app_test::RunResult whole = Validate();
  ASSERT_EQ(whole.exitCode, 0) << "the project as made is sound\n" << whole.output;

  // The changes are stored as functions and run later, one at a time, in the loop. The messages
  // are parts of the output, to be found in any order; other lines may stand beside them.
  const struct {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> messages;
  } cases[] = {
      {"a sound table that is not JSON",
       [&] { Write("data/sounds.json", R"({"mixer": )"); },
       {"data/sounds.json is not valid JSON"}},
      {"a volume of the wrong kind",
       [&] {
         // The file is valid JSON and has every key, so this reaches the check of a value's kind,
         // reported by its dotted path.
         Write("data/sounds.json", R"({"mixer": "data/mixer.json", "backgroundMusic": {}, "soundEffects": )"
                                   R"({"Coin": {"clip": "Coin", "volume": "loud", "group": "Effects"}}})");
       },
       {"data/sounds.json: key 'soundEffects.Coin.volume' should be a number"}},
      {"a mixer that is a list",
       [&] { Write("data/mixer.json", "[]"); },
       {"data/mixer.json: key 'name' is missing", "data/sounds.json: key 'mixer' names a mixer that cannot be used"}},
      {"a sound that does not decode",
       [&] { Write("audio/Coin.wav", "RIFF, but nothing after"); },
       {"audio/Coin.wav: the sound cannot be decoded", "key 'soundEffects.Coin' names the clip \"Coin\""}},
      {"a sound nothing names",
       [&] { WriteTone("audio/Unused.wav"); },
       {"audio/Unused.wav: neither the sound table nor a designer file names this sound"}},
      {"a negative price",
       [&] { Write("data/shop.json", R"({"ShopItemDictionary": {"ShopItem1": {"Sprite": "dot.svg", "Price": -5}}})"); },
       {"data/shop.json: /ShopItemDictionary/ShopItem1/Price: the value -5 is out of range"}},
      {"a store table that is not JSON",
       [&] { Write("data/store.json", "{\"androidStoreAddress\": 3"); },
       {"data/store.json is not valid JSON"}},
      {"a misspelt store key",
       [&] {
         // The misspelt key lacks one d. What is reported is the correctly spelt key that is now
         // missing.
         Write("data/store.json", R"({"androidStoreAddress": "https://play.example", "iOSStoreAdress": "x", )"
                                  R"("packagePrefix": "com.maker."})");
       },
       {"data/store.json: key 'iOSStoreAddress' is missing"}},
      {"credits that are not JSON",
       [&] { Write("data/credits.json", "{\"DeveloperFullName\": "); },
       {"data/credits.json: /: not valid JSON"}},
      {"a table nothing reads",
       [&] { Write("data/sound.json", "{}"); },
       {"data/sound.json: no part of the game reads this table"}},
      {"a deleted picture",
       [&] { fs::remove(_assets / "sprites/dot.svg"); },
       {"scenes/Mini.json: /children/0/components/0/_sprite: no sprite file \"dot.svg\" under assets/sprites",
        "data/shop.json: /ShopItemDictionary/ShopItem1/Sprite: no sprite file \"dot.svg\"",
        "sprites/manifest.json: \"dot.svg\" is listed, but there is no such file"}},
      {"a key written twice",
       [&] {
         // Both entries hold the same good value, so the repetition itself is the only thing to
         // report.
         Write("scenes/Mini.json", R"({"children": [{"name": "Dot", "components": [{"type": "SpriteRenderer",)"
                                   R"( "_sprite": "dot.svg", "_sprite": "dot.svg"}]}]})");
       },
       {"scenes/Mini.json: /children/0/components/0/_sprite: the key is written twice in one object"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Must come before the change, or the break of the previous case would still be there.
    SetUp();  // the project whole again
    c.change();
    const app_test::RunResult run = Validate();
    // Exactly 1, not just any failure, so a run that ends in another way does not pass.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    for (const std::string& message : c.messages)
      EXPECT_NE(run.output.find(message), std::string::npos) << message << "\n" << run.output;
    // The GNU C++ library prints these words when an exception is left uncaught. Bad data has to
    // end in a message, not in an abort.
    EXPECT_EQ(run.output.find("terminate called"), std::string::npos) << run.output;
  }
}

}  // namespace
