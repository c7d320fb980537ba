/*
 * Resolves a member name to its registered description plus a pointer the description's accessors
 * can use. Field and operation lookups share one search and differ only in the finder they pass
 * in. The object's own type is tried first, then its components if it is a game object.
 */
#include "engine/script/BoundMember.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

template <class Member, class Find>
std::optional<BoundMember<Member>> BindOwn(const TypeRegistry& types, TrackedObject& object, std::string_view name,
                                           Find find) {
    // The lookup uses the object's run-time type, so members of a derived class are found through
    // a base reference.
    const TypeInfo* type = types.Find(typeid(object));
    const TypeInfo* owner = type ? type->DeclaringType(name) : nullptr;
    const Member* member = owner ? find(*owner, name) : nullptr;
    if (!member || !owner->cast) return std::nullopt;
    // The accessors take an untyped pointer, so it must point to the declaring type's part of the
    // object, which may lie at another address than the object itself.
    return BoundMember<Member>{*member, owner->cast(&object)};
}

template <class Member, class Find>
std::optional<BoundMember<Member>> Bind(const TypeRegistry& types, TrackedObject& object, std::string_view name,
                                        Find find) {
    if (auto bound = BindOwn<Member>(types, object, name, find)) return bound;
    const auto* gameObject = dynamic_cast<const GameObject*>(&object);
    if (!gameObject) return std::nullopt;
    // Components are tried in their stored order, so with two that have the member, the later one
    // is not reached.
    for (const auto& component : gameObject->Components()) {
        if (auto bound = BindOwn<Member>(types, *component, name, find)) return bound;
    }
    return std::nullopt;
}

}  // namespace

std::optional<BoundMember<FieldInfo>> BindField(const TypeRegistry& types, TrackedObject& object,
                                                std::string_view name) {
    return Bind<FieldInfo>(types, object, name,
                           [](const TypeInfo& owner, std::string_view n) { return owner.FindField(n); });
}

std::optional<BoundMember<OperationInfo>> BindOperation(const TypeRegistry& types, TrackedObject& object,
                                                        std::string_view name) {
    return Bind<OperationInfo>(types, object, name,
                               [](const TypeInfo& owner, std::string_view n) { return owner.FindOperation(n); });
}

std::string TypeNameOf(const TypeRegistry& types, const TrackedObject& object) {
    if (const auto* gameObject = dynamic_cast<const GameObject*>(&object))
        return "object '" + gameObject->GetName() + "'";
    if (const TypeInfo* type = types.Find(typeid(object))) return type->name;
    return "an unregistered type";
}

bool Accepts(ValueKind parameter, const Value& argument) {
    const ValueKind given = KindOf(argument);
    // A parameter kind of None puts no demand on the argument.
    if (parameter == ValueKind::None || parameter == given) return true;
    // An integer passes for a float parameter, but a float does not pass for an integer one.
    if (parameter == ValueKind::Float && given == ValueKind::Int) return true;
    // None stands for a null object reference here.
    return parameter == ValueKind::Object && given == ValueKind::None;
}

}  // namespace engine
