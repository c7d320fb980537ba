#include "game/app/PlayerSave.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace game::test {
namespace {

using Clock = std::chrono::steady_clock;

// A process that saves ever higher scores until it is killed; it gives up by itself after a
// while so that a broken test never leaves it behind.
[[noreturn]] void SaveUntilKilled(engine::Engine& engine, PlayerSave& save) {
    save.Load(engine);
    const auto giveUp = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < giveUp) {
        ++save.CurrentValue().maxScore;
        save.Save(engine);
    }
    _exit(0);
}

// Kills a saving process at random moments, hundreds of times: after every kill the file must
// read back as a whole record, the one before the last save or the one after it.
TEST(SaveKillTest, AKillAtAnyMomentLeavesTheLastOrThePreviousRecord) {
    constexpr int kKills = 300;
    GameTestEngine game;
    PlayerSave save;
    save.filePath = "player-save.json";
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);

    int lastScore = 0;
    for (int round = 0; round < kKills; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0) << "fork failed";
        if (saver == 0) SaveUntilKilled(game.engine, save);
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);

        PlayerSave reader;
        reader.filePath = save.filePath;
        if (lastScore > 0) {
            ASSERT_TRUE(reader.CheckValidSave(game.engine)) << "after kill " << round;
        }
        reader.Load(game.engine);
        const int score = reader.CurrentValue().maxScore;
        ASSERT_GE(score, lastScore) << "after kill " << round << " an older record came back";
        lastScore = score;
    }
    EXPECT_GT(lastScore, 0) << "the saving processes never got to save";
    EXPECT_EQ(game.Problems(), std::vector<std::string>{}) << "no file was ever unreadable";
}

}  // namespace
}  // namespace game::test
