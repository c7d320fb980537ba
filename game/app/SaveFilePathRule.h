#pragma once

#include "game/app/SaveFilePathType.h"

#include <optional>
#include <string>

namespace game {

// Where content may place a save file: a path that names a file, and for every path type but
// Absolute one that stays inside its directory, so that no content writes over files elsewhere.
class SaveFilePathRule {
public:
    // What is wrong with the path, or nothing.
    static std::optional<std::string> Problem(SaveFilePathType type, const std::string& filePath);
};

}  // namespace game
