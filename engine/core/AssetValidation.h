#pragma once

#include <string>
#include <vector>

namespace engine {

// A value that an asset's validation step repaired, doubts or refuses.
struct AssetWarning {
    std::string pointer;  // JSON Pointer of the value in the asset's file
    std::string message;  // what was found and, for a repair, what it became
};

// Collects what one asset's validation step has to say, so that the loader can
// tell the designer which file and value it concerns.
class AssetValidation {
public:
    void Warn(std::string pointer, std::string message) {
        warnings_.push_back({std::move(pointer), std::move(message)});
    }
    // A value the game cannot run with and that nothing could repair: a content error.
    void Reject(std::string pointer, std::string message) {
        rejections_.push_back({std::move(pointer), std::move(message)});
    }
    const std::vector<AssetWarning>& Warnings() const { return warnings_; }
    const std::vector<AssetWarning>& Rejections() const { return rejections_; }

private:
    std::vector<AssetWarning> warnings_;
    std::vector<AssetWarning> rejections_;
};

}  // namespace engine
