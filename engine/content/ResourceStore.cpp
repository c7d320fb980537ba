/*
 * Looks up content by exact name, giving null for an unknown one. The maps compare transparently,
 * so a string_view is searched without building a string.
 */
#include "engine/content/ResourceStore.h"

namespace engine {

GameObject* ResourceStore::FindTemplate(std::string_view name) const {
    const auto found = templates_.find(name);
    return found == templates_.end() ? nullptr : found->second;
}

std::shared_ptr<Asset> ResourceStore::FindAsset(std::string_view name) const {
    const auto found = assets_.find(name);
    return found == assets_.end() ? nullptr : found->second;
}

const SceneDescription* ResourceStore::FindScene(std::string_view name) const {
    const auto found = scenes_.find(name);
    // Points into the map, where adding other scenes does not move it.
    return found == scenes_.end() ? nullptr : &found->second;
}

}  // namespace engine
