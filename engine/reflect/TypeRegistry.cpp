/*
 * Answers lookups from the maps that registration fills, with null for an unknown key. Register
 * stores a TypeInfo in types_, lets Reflect fill it and calls Index last, because its name and
 * path are not known earlier. The other maps hold plain pointers, which stay valid because types_
 * owns each TypeInfo on the heap.
 */
#include "engine/reflect/TypeRegistry.h"

#include <typeinfo>

namespace engine {

// Finding a type and asking for its copy plan fill caches, so a registry serves one thread
// at a time, as each engine's own registry does.
const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    if (const auto known = byNameAddress_.find(type.name()); known != byNameAddress_.end()) return known->second;
    const auto found = types_.find(type);
    // A miss is not cached, so a type registered later is still found.
    if (found == types_.end()) return nullptr;
    byNameAddress_.emplace(type.name(), found->second.get());
    return found->second.get();
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::FindAssetKind(std::string_view cataloguePath) const {
    const auto found = byCatalogue_.find(cataloguePath);
    return found == byCatalogue_.end() ? nullptr : found->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    const auto found = enums_.find(type);
    return found == enums_.end() ? nullptr : &found->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : byName_) all.push_back(info);
    return all;
}

const CopyPlan* TypeRegistry::CopyPlanOf(const TypeInfo& type, const TrackedObject& object) const {
    // With 3 plans, slot 5 grows the vector to 6, the new entries null. Plans already handed out
    // do not move, as only their owners do.
    if (type.classSlot >= copyPlans_.size()) copyPlans_.resize(type.classSlot + 1);
    std::unique_ptr<const CopyPlan>& plan = copyPlans_[type.classSlot];
    if (!plan && std::type_index(typeid(object)) == type.cppType) plan = std::make_unique<CopyPlan>(type, object);
    return plan.get();
}

void TypeRegistry::Index(const TypeInfo& info) {
    // A later type with the same name replaces the earlier one here, and so in All.
    byName_[info.name] = &info;
    if (!info.cataloguePath.empty()) byCatalogue_[info.cataloguePath] = &info;
}

}  // namespace engine
