#pragma once

#include "engine/platform/DateTime.h"

#include <cstdint>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// What the player keeps between runs. The members are the save file's, in its order.
struct PlayerSaveData {
    int maxScore = 0;
    int metaCurrency = 0;  // kept for a currency that nothing spends yet
    int rewardAdsLeft = 0;
    // Ticks (see UtcTicks.h) of the last daily refill of rewardAdsLeft; 0 = never.
    std::int64_t lastRewardsRefreshTick = 0;
    int finishedCount = 0;

    engine::DateTime GetLastRewardRefreshDateTime() const;
    // A count read from a file may already stand at the largest int; it stays there.
    void CountFinishedRun();
    // Keeps the score as the best one when it beats it, whether the run was won or lost.
    void RecordScore(int score);

    static void Reflect(engine::TypeBuilder<PlayerSaveData>& type);
};

}  // namespace game
