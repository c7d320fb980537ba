#pragma once

#include "engine/content/ResourceStore.h"
#include "game/app/ComponentSingleton.h"

namespace OrvUtils {

// One instance of the component T per application, found among the active objects of the
// scene or made from the template named after T (its simple type name). A template whose T
// forbids creation on demand is not instantiated: there is no instance and nothing is logged.
// The instance always survives scene loads.
template <class T>
class SingletonFromResource : public ComponentSingleton<T> {
public:
    static T* Instance(engine::Engine& engine) {
        if (T* registered = ComponentSingleton<T>::Registered()) return registered;
        T* component = engine.GetScene().FindObjectOfType<T>();
        if (!component) component = CreateInstanceInScene(engine);
        if (component) ComponentSingleton<T>::Register(*component);
        return component;
    }

    static void Reflect(engine::TypeBuilder<SingletonFromResource>& type) {
        type.Name("SingletonFromResource<" + engine::SimpleTypeName<T>() + ">")
            .template Base<ComponentSingleton<T>>();
    }

protected:
    SingletonFromResource() = default;

private:
    // Asks the template, so that a refused copy is never made.
    static T* CreateInstanceInScene(engine::Engine& engine) {
        const std::string name = engine::SimpleTypeName<T>();
        const T* prototype = engine.Resources().FindTemplate<T>(name);
        if (!prototype) {
            engine.GetLog().Error("No template '" + name + "' carrying " + engine::FullTypeName<T>() +
                                  " to create the singleton from.");
            return nullptr;
        }
        if (!prototype->AllowCreateOnDemand()) return nullptr;
        return &engine.Instantiate(*prototype);
    }
};

}  // namespace OrvUtils
