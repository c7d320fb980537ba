#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The C++ name of a type as its source spells it, with namespaces ("game::GameInstance").
std::string FullTypeName(const std::type_info& type);

// The name without its namespaces ("GameInstance"); template arguments keep theirs.
std::string SimpleTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

template <class T>
std::string SimpleTypeName() {
    return SimpleTypeName(typeid(T));
}

}  // namespace engine
