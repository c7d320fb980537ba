#pragma once

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeName.h"
#include "engine/reflect/TypeRegistry.h"

namespace OrvUtils {

// What the two component singletons share: the registration of the one instance per T, the
// first-time initialisation, and removing copies. A copy created while an instance is
// registered destroys its own object; its OnAwake never runs, its OnDestroyMessage does.
template <class T>
class ComponentSingleton : public engine::Behaviour {
public:
    // Whether an instance is registered; never creates one.
    static bool HasInstance() { return instance.Get() != nullptr; }

    virtual bool AllowCreateOnDemand() const { return true; }

    void OnCreate() final {
        if (!instance) {
            instance = static_cast<T*>(this);
            InitializeOnce(*instance);
            if (SurvivesSceneLoads()) GetGameObject().SetSurvivesSceneLoads(true);
            OnAwake();
        } else if (instance.Get() != this) {
            GetEngine().Destroy(GetGameObject());
        }
    }

    void OnDestroy() final {
        if (instance.Get() == this) NotifyInstanceDestroy();
        OnDestroyMessage();
    }

    static void Reflect(engine::TypeBuilder<ComponentSingleton>& type) {
        type.Name("ComponentSingleton<" + engine::SimpleTypeName<T>() + ">").template Base<engine::Behaviour>();
    }

protected:
    ComponentSingleton() = default;

    // Once per registration, before OnAwake.
    virtual void OnInitialize() {}
    // When the registered instance is created.
    virtual void OnAwake() {}
    // When the registered instance or a copy is destroyed.
    virtual void OnDestroyMessage() {}
    virtual bool SurvivesSceneLoads() const { return true; }

    static T* Registered() { return instance.Get(); }
    static void Register(T& component) {
        InitializeOnce(component);
        instance = &component;
    }

private:
    static void InitializeOnce(T& component) {
        if (initialized) return;
        static_cast<ComponentSingleton&>(component).OnInitialize();
        initialized = true;
    }
    static void NotifyInstanceDestroy() {
        instance.Reset();
        initialized = false;
    }

    inline static engine::Ref<T> instance;
    inline static bool initialized = false;
};

}  // namespace OrvUtils
