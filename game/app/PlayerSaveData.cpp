/*
 * Updates the best score and run count in memory, converts the stored refill tick to a date, and
 * registers the members under their file names.
 */
#include "game/app/PlayerSaveData.h"

#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <limits>

namespace game {

engine::DateTime PlayerSaveData::GetLastRewardRefreshDateTime() const {
    return engine::DateTime::FromTicks(lastRewardsRefreshTick);
}

void PlayerSaveData::CountFinishedRun() {
    // Testing before the increment avoids signed overflow, which is undefined behaviour:
    // 2147483647 stays as it is.
    if (finishedCount < std::numeric_limits<int>::max()) ++finishedCount;
}

void PlayerSaveData::RecordScore(int score) { maxScore = std::max(maxScore, score); }

void PlayerSaveData::Reflect(engine::TypeBuilder<PlayerSaveData>& type) {
    type.Name("PlayerSaveData")
        .Field("maxScore", &PlayerSaveData::maxScore)
        .Field("metaCurrency", &PlayerSaveData::metaCurrency)
        .Field("rewardAdsLeft", &PlayerSaveData::rewardAdsLeft)
        .Field("lastRewardsRefreshTick", &PlayerSaveData::lastRewardsRefreshTick)
        .Field("finishedCount", &PlayerSaveData::finishedCount);
}

}  // namespace game
