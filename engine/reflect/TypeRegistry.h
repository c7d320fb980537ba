#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/ClassSlot.h"
#include "engine/reflect/CopyPlan.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeInfo.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
};

template <class T>
class TypeBuilder;

// Every type that content can name: components, asset kinds and plain records,
// with their fields and operations. Types register themselves through a static
// Reflect(TypeBuilder<T>&) beside their definition.
class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // Registering twice is harmless, so that every user can make sure of its types.
    template <class T>
    const TypeInfo& Register();

    template <class E>
    void RegisterEnum(std::string name, std::vector<std::pair<std::string, E>> values) {
        EnumInfo info{std::move(name), {}};
        for (auto& [valueName, value] : values) info.values.emplace_back(std::move(valueName), static_cast<int>(value));
        enums_[typeid(E)] = std::move(info);
    }

    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo* FindByName(std::string_view name) const;
    const TypeInfo* FindAssetKind(std::string_view cataloguePath) const;
    const EnumInfo* FindEnum(std::type_index type) const;
    template <class T>
    const TypeInfo& Get() const {
        const TypeInfo* info = Find(typeid(T));
        if (!info) throw std::logic_error(std::string("type not registered: ") + typeid(T).name());
        return *info;
    }
    std::vector<const TypeInfo*> All() const;

    // How clones copy the fields of `type`, made from the first object asked about
    // whose dynamic type is exactly `type`; null while there is none.
    const CopyPlan* CopyPlanOf(const TypeInfo& type, const TrackedObject& object) const;

private:
    // Hashed: every added component is looked up here, and ordering type names compares strings.
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> types_;
    // The same, by the address of the type's name, which stands for the type within one
    // binary and hashes without reading the name; filled as types are found.
    mutable std::unordered_map<const char*, const TypeInfo*> byNameAddress_;
    std::map<std::string, const TypeInfo*, std::less<>> byName_;
    std::map<std::string, const TypeInfo*, std::less<>> byCatalogue_;
    std::map<std::type_index, EnumInfo> enums_;
    mutable std::vector<std::unique_ptr<const CopyPlan>> copyPlans_;  // by class slot

    void Index(const TypeInfo& info);
    template <class T>
    friend class TypeBuilder;
};

// Which step and contact functions a component type overrides.
template <class T>
unsigned StepsOverriddenBy() {
    unsigned steps = kNoSteps;
    if constexpr (std::is_base_of_v<Component, T>) {
        if constexpr (!std::is_same_v<decltype(&T::OnUpdate), decltype(&Component::OnUpdate)>) steps |= kUpdateStep;
        if constexpr (!std::is_same_v<decltype(&T::OnFixedUpdate), decltype(&Component::OnFixedUpdate)>)
            steps |= kFixedUpdateStep;
        if constexpr (!std::is_same_v<decltype(&T::OnLateUpdate), decltype(&Component::OnLateUpdate)>)
            steps |= kLateUpdateStep;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), decltype(&Component::OnTriggerEnter)> ||
                      !std::is_same_v<decltype(&T::OnTriggerExit), decltype(&Component::OnTriggerExit)> ||
                      !std::is_same_v<decltype(&T::OnCollisionEnter), decltype(&Component::OnCollisionEnter)>)
            steps |= kContactReports;
        if constexpr (!std::is_same_v<decltype(&T::OnCreate), decltype(&Component::OnCreate)>) steps |= kCreateStep;
        if constexpr (!std::is_same_v<decltype(&T::OnEnable), decltype(&Component::OnEnable)>) steps |= kEnableStep;
        if constexpr (!std::is_same_v<decltype(&T::OnStart), decltype(&Component::OnStart)>) steps |= kStartStep;
        if constexpr (!std::is_same_v<decltype(&T::OnDisable), decltype(&Component::OnDisable)>) steps |= kDisableStep;
        if constexpr (!std::is_same_v<decltype(&T::OnDestroy), decltype(&Component::OnDestroy)>) steps |= kDestroyStep;
    }
    return steps;
}

template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    TypeBuilder& Name(std::string name) {
        info_.name = std::move(name);
        return *this;
    }
    // Asset kinds are named in content by their catalogue path.
    TypeBuilder& Catalogue(std::string path) {
        info_.cataloguePath = std::move(path);
        return *this;
    }
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        info_.base = &registry_.template Register<B>();
        return *this;
    }

    template <class M>
    TypeBuilder& Field(std::string name, M T::*member) {
        FieldInfo field;
        field.name = std::move(name);
        field.read = [member](void* self, const nlohmann::json& json, ReadContext& context,
                              const std::string& pointer) {
            FieldCodec<M>::Read(json, static_cast<T*>(self)->*member, context, pointer);
        };
        field.copy = [member](const void* source, void* destination, CopyContext& context) {
            FieldCodec<M>::Copy(static_cast<const T*>(source)->*member, static_cast<T*>(destination)->*member, context);
        };
        if constexpr (CopiedAsBytes<M>) {
            field.plainBytes = sizeof(M);
            field.locate = [member](const void* self) -> const void* { return &(static_cast<const T*>(self)->*member); };
        }
        if constexpr (JsonWritable<M>) {
            field.write = [member](const void* self, const TypeRegistry& types) {
                return FieldCodec<M>::Write(static_cast<const T*>(self)->*member, types);
            };
        }
        if constexpr (HasValueExchange<M>::value) {
            field.get = [member](const void* self) {
                return FieldCodec<M>::ToValue(static_cast<const T*>(self)->*member);
            };
            field.set = [member](void* self, const Value& value) {
                return FieldCodec<M>::FromValue(value, static_cast<T*>(self)->*member);
            };
        }
        info_.fields.push_back(std::move(field));
        return *this;
    }
    // A field whose writes at run time (script graphs) go through the type's
    // setter, so that what depends on the value follows it. Content and cloning
    // still store it directly: they write objects that are not live yet.
    template <class M, class A>
    TypeBuilder& Field(std::string name, M T::*member, void (T::*setter)(A)) {
        Field(std::move(name), member);
        info_.fields.back().set = WriteThrough<M>(setter);
        return *this;
    }

    // For the field registered last, whose value the object derives others from:
    // every write of it, by content, cloning or a script graph, first calls
    // `markStale`, so that what was derived is derived again when next read.
    TypeBuilder& MarksStale(void (T::*markStale)()) {
        FieldInfo& field = info_.fields.back();
        field.plainBytes = 0;  // its copy is a call now
        field.locate = nullptr;
        field.read = [read = std::move(field.read), markStale](void* self, const nlohmann::json& json,
                                                               ReadContext& context, const std::string& pointer) {
            (static_cast<T*>(self)->*markStale)();
            read(self, json, context, pointer);
        };
        field.copy = [copy = std::move(field.copy), markStale](const void* source, void* destination,
                                                               CopyContext& context) {
            (static_cast<T*>(destination)->*markStale)();
            copy(source, destination, context);
        };
        if (field.set) {
            field.set = [set = std::move(field.set), markStale](void* self, const Value& value) {
                (static_cast<T*>(self)->*markStale)();
                return set(self, value);
            };
        }
        return *this;
    }

    // For the string field registered last, which names a scene the game opens: content naming
    // a scene it does not hold is an error where the name is written, not a game that stops there.
    TypeBuilder& NamesScene() {
        FieldInfo& field = info_.fields.back();
        field.read = [read = std::move(field.read)](void* self, const nlohmann::json& json, ReadContext& context,
                                                    const std::string& pointer) {
            read(self, json, context, pointer);
            if (json.is_string() && !context.References().HasScene(json.get<std::string>()))
                context.Error(pointer, "expected the name of a scene, no scene '" + json.get<std::string>() + "'");
        };
        return *this;
    }

    // A value computed by code, readable (and writable when a setter is given) by
    // script graphs; never read from content.
    template <class Getter>
    TypeBuilder& Property(std::string name, Getter getter) {
        return AddProperty(std::move(name), std::move(getter), nullptr);
    }
    template <class Getter, class Setter>
    TypeBuilder& Property(std::string name, Getter getter, Setter setter) {
        return AddProperty(std::move(name), std::move(getter), std::move(setter));
    }

    TypeBuilder& Operation(std::string name, void (T::*function)()) {
        info_.operations.push_back({std::move(name),
                                    ValueKind::None,
                                    [function](void* self, const Value&) { (static_cast<T*>(self)->*function)(); },
                                    {}});
        return *this;
    }
    template <class A>
    TypeBuilder& Operation(std::string name, void (T::*function)(A)) {
        using Arg = std::decay_t<A>;
        OperationInfo operation{std::move(name), KindOfArgument<Arg>(), {}, {}};
        operation.invoke = [function](void* self, const Value& argument) {
            Arg value{};
            FieldCodec<Arg>::FromValue(argument, value);
            (static_cast<T*>(self)->*function)(value);
        };
        info_.operations.push_back(std::move(operation));
        return *this;
    }

private:
    template <class Arg>
    static ValueKind KindOfArgument() {
        if constexpr (std::is_same_v<Arg, bool>)
            return ValueKind::Bool;
        else if constexpr (std::is_same_v<Arg, int> || std::is_enum_v<Arg>)
            return ValueKind::Int;
        else if constexpr (std::is_same_v<Arg, float>)
            return ValueKind::Float;
        else if constexpr (std::is_same_v<Arg, std::string>)
            return ValueKind::String;
        else
            return ValueKind::Object;
    }

    // A Value writer that converts to V and hands the result to `setter`, a member
    // function or a callable taking (T&, V).
    template <class V, class Setter>
    static std::function<bool(void*, const Value&)> WriteThrough(Setter setter) {
        return [setter](void* self, const Value& value) {
            V converted{};
            if (!FieldCodec<V>::FromValue(value, converted)) return false;
            std::invoke(setter, *static_cast<T*>(self), converted);
            return true;
        };
    }

    template <class Getter, class Setter>
    TypeBuilder& AddProperty(std::string name, Getter getter, Setter setter) {
        using Result = std::decay_t<decltype(getter(std::declval<const T&>()))>;
        FieldInfo field;
        field.name = std::move(name);
        field.serialized = false;
        field.get = [getter](const void* self) {
            return FieldCodec<Result>::ToValue(getter(*static_cast<const T*>(self)));
        };
        if constexpr (!std::is_same_v<Setter, std::nullptr_t>) field.set = WriteThrough<Result>(std::move(setter));
        info_.fields.push_back(std::move(field));
        return *this;
    }

    TypeRegistry& registry_;
    TypeInfo& info_;
};

template <class T>
const TypeInfo& TypeRegistry::Register() {
    if (const TypeInfo* existing = Find(typeid(T))) return *existing;
    auto owned = std::make_unique<TypeInfo>();
    TypeInfo& info = *owned;
    info.cppType = typeid(T);
    info.classSlot = ClassSlot::Of<T>();
    types_.emplace(typeid(T), std::move(owned));
    if constexpr (std::is_base_of_v<Component, T>) {
        info.kind = TypeKind::Component;
    } else if constexpr (std::is_same_v<T, GameObject>) {
        info.kind = TypeKind::SceneObject;
    } else if constexpr (std::is_base_of_v<TrackedObject, T>) {
        info.kind = TypeKind::Asset;
    } else {
        info.kind = TypeKind::Record;
    }
    if constexpr (std::is_base_of_v<TrackedObject, T>) {
        info.cast = [](TrackedObject* object) -> void* { return dynamic_cast<T*>(object); };
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info.create = [] { return std::unique_ptr<TrackedObject>(std::make_unique<T>()); };
        }
    }
    info.steps = StepsOverriddenBy<T>();
    TypeBuilder<T> builder(*this, info);
    T::Reflect(builder);
    if (info.name.empty()) throw std::logic_error(std::string("type registered without a name: ") + typeid(T).name());
    Index(info);
    return info;
}

}  // namespace engine
