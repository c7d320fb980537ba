#pragma once

#include "engine/Engine.h"
#include "engine/content/ResourceStore.h"
#include "engine/core/Asset.h"
#include "engine/reflect/TypeName.h"
#include "engine/reflect/TypeRegistry.h"

#include <memory>

namespace OrvUtils {

// One asset of kind T per application: the first loaded asset of that kind (by name). Every
// asset of the content is loaded at start-up, so the resource store's asset named after T is
// among them. OnInitialized runs each time the asset is found anew.
template <class T>
class SingletonScriptableObject : public engine::Asset {
public:
    static std::shared_ptr<T> Instance(engine::Engine& engine) {
        if (auto alive = _instance.lock()) return alive;
        auto found = engine.Resources().FindAssetOfType<T>();
        _instance = found;
        if (found) static_cast<SingletonScriptableObject&>(*found).OnInitialized();
        return found;
    }

    static void Reflect(engine::TypeBuilder<SingletonScriptableObject>& type) {
        type.Name("SingletonScriptableObject<" + engine::SimpleTypeName<T>() + ">").template Base<engine::Asset>();
    }

protected:
    SingletonScriptableObject() = default;
    virtual void OnInitialized() {}

private:
    inline static std::weak_ptr<T> _instance;
};

}  // namespace OrvUtils
