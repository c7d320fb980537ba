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
        if (auto alive = Current().lock()) return alive;
        auto found = engine.Resources().FindAssetOfType<T>();
        Current() = found;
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
    // One per thread, as each engine (with its own assets) runs on a thread of its own. A
    // function's own variable, as GCC cannot define thread-local members of class templates.
    static std::weak_ptr<T>& Current() {
        thread_local std::weak_ptr<T> instance;
        return instance;
    }
};

}  // namespace OrvUtils
