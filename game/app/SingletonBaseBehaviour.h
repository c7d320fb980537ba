#pragma once

#include "game/app/ComponentSingleton.h"

namespace OrvUtils {

// One instance of the component T per application, usually placed in the first scene. Asked for
// before one exists, it is created on demand in a new object "SingletonInstance", unless T
// forbids that: then the object is destroyed before any of T's start-up runs, an error is logged
// and there is no instance. The instance survives scene loads unless DestroyOnload says otherwise.
// The engine is not global, so Instance takes the engine to look in.
template <class T>
class SingletonBaseBehaviour : public ComponentSingleton<T> {
public:
    static T* Instance(engine::Engine& engine) {
        if (T* registered = ComponentSingleton<T>::Registered()) return registered;
        return CreateInstanceInScene(engine);
    }

    // True for an instance that belongs to one scene only.
    virtual bool DestroyOnload() const { return false; }

    static void Reflect(engine::TypeBuilder<SingletonBaseBehaviour>& type) {
        type.Name("SingletonBaseBehaviour<" + engine::SimpleTypeName<T>() + ">")
            .template Base<ComponentSingleton<T>>();
    }

protected:
    SingletonBaseBehaviour() = default;
    bool SurvivesSceneLoads() const final { return !DestroyOnload(); }

private:
    // The object starts inactive, so that T is asked before its creation step can run.
    static T* CreateInstanceInScene(engine::Engine& engine) {
        engine::GameObject& object = engine.CreateObject("SingletonInstance");
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        if (!component.AllowCreateOnDemand()) {
            engine.GetLog().Error(engine::FullTypeName<T>() + " is not allowed to create on demand! Destroy it!");
            engine.Destroy(object);
            return nullptr;
        }
        object.SetActive(true);
        ComponentSingleton<T>::Register(component);
        return &component;
    }
};

}  // namespace OrvUtils
