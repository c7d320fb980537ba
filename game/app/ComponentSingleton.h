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
    static bool HasInstance() { return Registration::Current().instance.Get() != nullptr; }

    virtual bool AllowCreateOnDemand() const { return true; }

    void OnCreate() final {
        if (!Registration::Current().instance) {
            Registration::Current().instance = static_cast<T*>(this);
            InitializeOnce(*Registration::Current().instance);
            if (SurvivesSceneLoads()) GetGameObject().SetSurvivesSceneLoads(true);
            OnAwake();
        } else if (Registration::Current().instance.Get() != this) {
            GetEngine().Destroy(GetGameObject());
        }
    }

    void OnDestroy() final {
        if (Registration::Current().instance.Get() == this) NotifyInstanceDestroy();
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

    static T* Registered() { return Registration::Current().instance.Get(); }
    static void Register(T& component) {
        InitializeOnce(component);
        Registration::Current().instance = &component;
    }

private:
    static void InitializeOnce(T& component) {
        if (Registration::Current().initialized) return;
        static_cast<ComponentSingleton&>(component).OnInitialize();
        Registration::Current().initialized = true;
    }
    static void NotifyInstanceDestroy() {
        Registration::Current().instance.Reset();
        Registration::Current().initialized = false;
    }

    struct Registration {
        engine::Ref<T> instance;
        bool initialized = false;

        // One per thread, as each engine runs on a thread of its own. A function's own
        // variable, as GCC cannot define thread-local members of class templates side by side.
        static Registration& Current() {
            thread_local Registration registration;
            return registration;
        }
    };
};

}  // namespace OrvUtils
