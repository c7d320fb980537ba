/*
 * Checks a save path by its text alone, without touching the disk.
 */
#include "game/app/SaveFilePathRule.h"

#include <filesystem>

namespace game {

std::optional<std::string> SaveFilePathRule::Problem(SaveFilePathType type, const std::string& filePath) {
    const std::filesystem::path path(filePath);
    const std::filesystem::path name = path.lexically_normal().filename();
    // A path such as "saves/" has an empty last part and is refused here.
    if (name.empty() || name == "." || name == "..")
        return "expected a path that ends in a file name, found '" + filePath + "'";
    if (type == SaveFilePathType::Absolute) return std::nullopt;
    const std::filesystem::path normal = path.lexically_normal();
    // Normalizing first exposes hidden climbs: "a/../../b.json" becomes "../b.json" and is
    // refused, while "a/../b.json" becomes "b.json" and passes.
    if (path.has_root_path() || normal.begin()->string() == "..")
        return "expected a path inside the save file's directory, found '" + filePath + "'";
    return std::nullopt;
}

}  // namespace game
