#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Scene.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SceneDescription {
    std::string name;
    std::vector<GameObject*> roots;  // prototypes, in document order
};

// Templates, assets and scenes by name. Templates and scenes are prototype
// objects in a scene of their own that never steps.
class ResourceStore {
public:
    explicit ResourceStore(CoreServices& core) : prototypes_(core, "prototypes", true) {}

    Scene& Prototypes() { return prototypes_; }

    void AddTemplate(std::string name, GameObject& root) { templates_[std::move(name)] = &root; }
    void AddAsset(std::string name, std::shared_ptr<Asset> asset) { assets_[std::move(name)] = std::move(asset); }
    void AddScene(SceneDescription scene) {
        auto name = scene.name;
        scenes_[std::move(name)] = std::move(scene);
    }

    GameObject* FindTemplate(std::string_view name) const;
    template <class T>
    T* FindTemplate(std::string_view name) const {
        GameObject* root = FindTemplate(name);
        return root ? root->GetComponent<T>() : nullptr;
    }
    std::shared_ptr<Asset> FindAsset(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> FindAsset(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(FindAsset(name));
    }
    // The first asset of kind T in the order of the assets' names.
    template <class T>
    std::shared_ptr<T> FindAssetOfType() const {
        for (const auto& [name, asset] : assets_) {
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
        }
        return nullptr;
    }
    // Every asset of kind T, in the order of the assets' names.
    template <class T>
    std::vector<std::shared_ptr<T>> AssetsOfType() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& [name, asset] : assets_) {
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) found.push_back(std::move(typed));
        }
        return found;
    }
    const SceneDescription* FindScene(std::string_view name) const;

    std::size_t TemplateCount() const { return templates_.size(); }
    std::size_t AssetCount() const { return assets_.size(); }
    std::size_t SceneCount() const { return scenes_.size(); }

private:
    Scene prototypes_;
    std::map<std::string, GameObject*, std::less<>> templates_;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets_;
    std::map<std::string, SceneDescription, std::less<>> scenes_;
};

}  // namespace engine
