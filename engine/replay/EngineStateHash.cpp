/*
 * Feeds a run's state into a hash in one fixed order, so that two runs in the same state give the
 * same value. Clock, random generator and routine count go in first, then the scene's object
 * trees, parents before their children. Objects add their components, and components add their
 * reflected fields from the most derived type up to the base. Changing the order or adding a value
 * changes the resulting hashes, including those compared with earlier recordings.
 */
#include "engine/replay/EngineStateHash.h"

#include "engine/Engine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/replay/StateHash.h"

#include <nlohmann/json.hpp>

#include <type_traits>
#include <variant>

namespace engine {

namespace {

void AddVector(StateHash& hash, Vec3 value) {
    hash.Add(value.x);
    hash.Add(value.y);
    hash.Add(value.z);
}

void AddValue(StateHash& hash, const Value& value) {
    // The alternative's index goes in first, so that an integer 1 and a true differ, and an empty
    // value still leaves a mark.
    hash.Add(static_cast<int>(value.index()));
    std::visit(
        [&hash](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, Ref<TrackedObject>>) {
                hash.Add(held.Get() != nullptr);
            } else if constexpr (std::is_same_v<Held, std::string>) {
                hash.Add(std::string_view(held));
            } else if constexpr (!std::is_same_v<Held, std::monostate>) {
                hash.Add(held);
            }
        },
        value);
}

// A field readable as a value goes in as one; a list or record by its JSON text. Fields of
// neither kind (references to assets, event lists) are content and do not change in a run.
void AddField(StateHash& hash, const FieldInfo& field, const void* self, const TypeRegistry& types) {
    // A field that offers both ways is read as a value, which avoids building JSON.
    if (field.get) {
        AddValue(hash, field.get(self));
    } else if (field.write) {
        hash.Add(std::string_view(field.write(self, types).dump()));
    }
}

void AddComponent(StateHash& hash, Component& component, const TypeRegistry& types) {
    const TypeInfo& type = component.GetType();
    hash.Add(std::string_view(type.name));
    hash.Add(component.IsEnabled());
    for (const TypeInfo* level = &type; level; level = level->base) {
        // A level without a cast gives no pointer to read its fields through; the walk still goes
        // on to its base.
        if (!level->cast) continue;
        // Field readers take an untyped pointer, so it must point to this level's part of the
        // component, which can lie at another address than the component itself.
        const void* self = level->cast(&component);
        for (const FieldInfo& field : level->fields) AddField(hash, field, self, types);
    }
}

void AddObject(StateHash& hash, const GameObject& object, const TypeRegistry& types) {
    hash.Add(std::string_view(object.GetName()));
    hash.Add(object.IsActiveSelf());
    hash.Add(object.GetLayer());
    const Transform& transform = object.GetTransform();
    AddVector(hash, transform.LocalPosition());
    const Quat rotation = transform.LocalRotation();
    hash.Add(rotation.x);
    hash.Add(rotation.y);
    hash.Add(rotation.z);
    hash.Add(rotation.w);
    AddVector(hash, transform.LocalScale());
    // Counts go in before the lists, so that moving an object from child to sibling changes the
    // hash even when names and fields stay the same.
    hash.Add(static_cast<std::uint64_t>(object.Components().size()));
    for (const auto& component : object.Components()) AddComponent(hash, *component, types);
    hash.Add(static_cast<std::uint64_t>(transform.Children().size()));
    for (const Transform* child : transform.Children()) AddObject(hash, child->GetGameObject(), types);
}

}  // namespace

void AddEngineState(Engine& engine, StateHash& hash) {
    const Time& time = engine.GetTime();
    hash.Add(time.TimeSinceStart());
    hash.Add(time.TimeScale());
    hash.Add(static_cast<std::uint64_t>(time.FrameCount()));
    for (const std::uint32_t word : engine.GetRandom().State()) hash.Add(static_cast<std::uint64_t>(word));
    // Routines count by number alone; what they are waiting for is not in the hash.
    hash.Add(static_cast<std::uint64_t>(engine.Routines().RunningCount()));
    Scene& scene = engine.GetScene();
    hash.Add(std::string_view(scene.GetName()));
    const auto roots = scene.Roots();
    hash.Add(static_cast<std::uint64_t>(roots.size()));
    for (const GameObject* root : roots) AddObject(hash, *root, engine.Types());
}

}  // namespace engine
