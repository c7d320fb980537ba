#pragma once

namespace game {

// The two scenes the interface moves between.
inline constexpr const char* kMenuSceneName = "MenuScene";
inline constexpr const char* kGameSceneName = "GameScene";

}  // namespace game
