#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>

#include "SaveFixture.h"

namespace save_test {
namespace {

using game::SaveGameData;

// The k-th state the saving child writes. Every member that can tell states apart
// follows k, and the texts differ in length, so a file mixed from two saves or cut short
// cannot pass for one of them.
// The 0th is the new record of the first launch.
SaveGameData State(int k) {
  SaveGameData d;
  d.Version = std::string(engine::Application::Version());
  if (k == 0) return d;
  d.Score = k;
  d.Coin = k;
  d.HighScore = 3 * k;
  d.GamePlayCounter = k % 1000;
  d.GameOverScoreList.assign(static_cast<size_t>(k % 11), k);
  d.BackgroundMusicVolume = static_cast<float>(k % 101) / 100.0f;
  d.OwnShopItemArray[static_cast<size_t>(k % 50)] = true;
  d.CurrentEquippedShopItem = k % 50;
  d.AdAction = std::string(static_cast<size_t>(k % 257), static_cast<char>('a' + k % 26));
  return d;
}

class SaveCrashTest : public SaveFixture {
 protected:
  // The child: loads the save, then saves the states after the one it found, one after
  // another, until it is killed. It tells the parent through `ready` when it saves.
  [[noreturn]] void SaveUntilKilled(int ready) {
    game::SaveGameController& save = Launch();
    int k = save.GetSaveGameData().Coin;
    const char byte = 'R';
    if (::write(ready, &byte, 1) != 1) std::_Exit(2);
    for (;;) {
      save.GetSaveGameData() = State(++k);
      save.SaveGame();
    }
  }

  // Starts a saving child and kills it after `delay` microseconds of saving.
  void KillChildAfter(int delay) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe[0]);
      SaveUntilKilled(pipe[1]);
    }
    ::close(pipe[1]);
    pollfd wait = {pipe[0], POLLIN, 0};
    char byte = 0;
    const bool started = ::poll(&wait, 1, 20000) == 1 && ::read(pipe[0], &byte, 1) == 1;
    ::close(pipe[0]);
    if (started) ::usleep(static_cast<useconds_t>(delay));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(started) << "the saving child did not start";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
  }
};

TEST_F(SaveCrashTest, AGameKilledWhileSavingAlwaysLeavesOneWholeSealedSave) {
  constexpr int kKills = 250;
  std::mt19937 random(20261224);
  std::uniform_int_distribution<int> delay(0, 8000);
  int previous = 0;
  int leftTemporaryFiles = 0;
  std::set<int> seen;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    _engine.reset();  // the child starts from a process with no engine running
    KillChildAfter(delay(random));
    if (engine::FileSystem::Exists(TemporaryFile())) ++leftTemporaryFiles;

    const game::SaveGameController& save = Launch();
    ASSERT_FALSE(save.Hacked());
    ASSERT_FALSE(engine::FileSystem::Exists(KeptUnreadableFile())) << "the save was found unreadable";
    const int k = save.GetSaveGameData().Coin;
    SaveGameData expected = State(k);
    expected.HashOfContents = save.GetSaveGameData().HashOfContents;
    ASSERT_EQ(save.GetSaveGameData(), expected) << "not one of the saved states:\n" << FileText();
    ASSERT_GE(k, previous) << "a save went missing";
    previous = k;
    seen.insert(k);
  }
  EXPECT_GT(previous, 0) << "the children never saved before they were killed";
  std::cout << "[          ] " << kKills << " kills, " << previous << " saves, " << seen.size()
            << " different states found, " << leftTemporaryFiles << " kills left a temporary file behind\n";
}

}  // namespace
}  // namespace save_test
