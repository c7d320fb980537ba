#pragma once

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TrackedObject;
class TypeRegistry;

// A field or operation found by name on an object at run time, with the pointer
// its accessors take (the object as the type that declares the member).
template <class Member>
struct BoundMember {
    const Member& member;
    void* self;
};

// Looks through the object's registered type and its bases. For a scene object,
// whose own members are only its activation, the first of its components that
// has the member is used otherwise.
std::optional<BoundMember<FieldInfo>> BindField(const TypeRegistry& types, TrackedObject& object,
                                                std::string_view name);
std::optional<BoundMember<OperationInfo>> BindOperation(const TypeRegistry& types, TrackedObject& object,
                                                        std::string_view name);

// How warnings name an object's type.
std::string TypeNameOf(const TypeRegistry& types, const TrackedObject& object);
// Whether an operation taking `parameter` can be called with `argument`.
bool Accepts(ValueKind parameter, const Value& argument);

}  // namespace engine
