#pragma once

#include "engine/reflect/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class ReadContext;
class CopyContext;
class TypeRegistry;

// A scene object is a kind of its own: its operations (activation) are called on
// the object itself, never added or created like a component.
enum class TypeKind { Component, Asset, Record, SceneObject };

// Which per-step lists a component type belongs to, whether contact reports reach it
// and which of its lifecycle steps are worth a call; derived from the overrides it has.
enum StepFlags : unsigned {
    kNoSteps = 0,
    kUpdateStep = 1u << 0,
    kFixedUpdateStep = 1u << 1,
    kLateUpdateStep = 1u << 2,
    kContactReports = 1u << 3,
    kCreateStep = 1u << 4,
    kEnableStep = 1u << 5,
    kStartStep = 1u << 6,
    kDisableStep = 1u << 7,
    kDestroyStep = 1u << 8,
};

// A field as data sees it. `self` always points at an object of the type that
// declared the field (see TypeInfo::cast).
struct FieldInfo {
    std::string name;
    std::function<void(void* self, const nlohmann::json& value, ReadContext& context, const std::string& pointer)> read;
    std::function<void(const void* source, void* destination, CopyContext& context)> copy;
    std::function<Value(const void* self)> get;               // empty when not readable as a Value
    std::function<bool(void* self, const Value& value)> set;  // empty when not writable; false on a wrong kind
    // Empty for content-only kinds (references, assets, event lists), which files written at run time leave out.
    std::function<nlohmann::ordered_json(const void* self, const TypeRegistry& types)> write;
    bool serialized = true;
    // For a field copied as plain bytes (numbers, enumerations, vectors, colours): their
    // number, and where the field sits in an object of the declaring type. 0 for the rest.
    std::size_t plainBytes = 0;
    std::function<const void*(const void* self)> locate;
};

struct OperationInfo {
    std::string name;
    ValueKind argument = ValueKind::None;
    std::function<void(void* self, const Value& argument)> invoke;
    std::function<Value(void* self)> invokeWithResult;  // set for operations that return a value
};

struct TypeInfo {
    std::string name;
    std::string cataloguePath;  // how content files name an asset kind; empty for others
    TypeKind kind = TypeKind::Component;
    std::type_index cppType = typeid(void);
    std::uint32_t classSlot = 0;  // ClassSlot of cppType
    const TypeInfo* base = nullptr;
    unsigned steps = kNoSteps;
    std::function<std::unique_ptr<class TrackedObject>()> create;  // components and assets
    std::function<void*(class TrackedObject*)> cast;               // to a pointer of exactly this type
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* type = this; type; type = type->base) {
            if (type == &other) return true;
        }
        return false;
    }
    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
    const TypeInfo* DeclaringType(std::string_view fieldName) const;
};

}  // namespace engine
