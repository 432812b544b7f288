/*
 * Plays whole games with scripted players and compares how long they last. For each seed the
 * garden is restarted, a fresh player is made, and a loop alternates between showing it a snapshot
 * of the garden and turning its answer into pointer events. The game lengths of both kinds of
 * player then meet in one test that bounds their medians.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/StateSnapshot.h"
#include "game/world/GardenSceneFixture.h"
#include "game/world/ScriptedPlayer.h"

namespace world_test {
namespace {

// Median averages the two middle values, so this count has to stay even and above zero.
constexpr int Seeds = 20;
constexpr int FramesPerDecision = 30;  // a flick every half second
constexpr float LongestGame = 900.0f;

// Whole games played by a scripted player through the screen, as a player would: it
// sees the garden (GardenView) every half second and flicks.
class ScriptedPlayersTest : public GardenSceneFixture {
 protected:
  // Seconds from the first playing frame to the end of the game.
  template <class Player>
  float Play(Player& player) {
    StartGame();
    int frames = 0;
    while (World().CurrentGameState() == State::GamePlaying && frames < LongestGame * 60) {
      const Gesture gesture = player.Decide(GardenView::Of(app::StateSnapshot::BuildOfRoot("World")));
      int used = 0;
      if (gesture.flick) {
        Push(engine::RawInputEvent::Kind::PointerDown, gesture.from);
        Step();
        Push(engine::RawInputEvent::Kind::PointerMove, gesture.to);
        Step();
        Push(engine::RawInputEvent::Kind::PointerUp, gesture.to);
        Step();
        used = 3;
      }
      // Fills the decision up to 30 frames: 27 after a flick, all 30 without one. Stopping when
      // the game ends keeps idle frames out of the length.
      for (; used < FramesPerDecision && World().CurrentGameState() == State::GamePlaying; ++used) Step();
      frames += used;
    }
    // Time left on the timer counts the game as ended by a bomb.
    if (World().GameTimer() > 0.0f) ++_bombed;
    return static_cast<float>(frames) / 60.0f;
  }

  // Runs on across calls of Games, so the second player's share is the total less the first's.
  int _bombed = 0;

  template <class MakePlayer>
  std::vector<float> Games(MakePlayer makePlayer) {
    std::vector<float> lengths;
    for (uint32_t seed = 1; seed <= Seeds; ++seed) {
      Restart(seed);
      auto player = makePlayer(seed);
      lengths.push_back(Play(player));
    }
    return lengths;
  }
};

// Takes a copy, so the caller's list stays in seed order for printing. With 20 values it averages
// those at indexes 9 and 10.
float Median(std::vector<float> values) {
  std::sort(values.begin(), values.end());
  return (values[values.size() / 2 - 1] + values[values.size() / 2]) / 2.0f;
}

std::string List(const std::vector<float>& values) {
  std::string text;
  for (float v : values) text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(std::lround(v)));
  return text;
}

TEST_F(ScriptedPlayersTest, ANovicesMedianGameLastsHalfAMinuteToAMinuteAnAimersAtLeastHalfAsLongAgain) {
  const std::vector<float> novice = Games([](uint32_t seed) { return NovicePlayer(seed * 7919u); });
  const int noviceBombed = _bombed;
  const std::vector<float> aimer = Games([](uint32_t) { return AimingPlayer(); });
  std::printf("ended by a bomb: novice %d, aimer %d\n", noviceBombed, _bombed - noviceBombed);
  const float noviceMedian = Median(novice);
  const float aimerMedian = Median(aimer);
  std::printf("novice games (s): %s\naimer games (s): %s\nnovice median %.1f s, aimer median %.1f s (%.2fx)\n",
              List(novice).c_str(), List(aimer).c_str(), noviceMedian, aimerMedian, aimerMedian / noviceMedian);
  EXPECT_GE(noviceMedian, 30.0f);
  EXPECT_LE(noviceMedian, 60.0f);
  EXPECT_GE(aimerMedian, 1.5f * noviceMedian);
}

}  // namespace
}  // namespace world_test
