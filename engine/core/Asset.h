#pragma once

#include "engine/core/TrackedObject.h"

#include <string>

namespace engine {

template <class T>
class TypeBuilder;

// Shared plain data authored in content (generators, modifiers, sounds, shapes),
// referred to by name and shared by everything that refers to it.
class Asset : public TrackedObject {
public:
    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    static void Reflect(TypeBuilder<Asset>& type);

private:
    std::string name_;
};

}  // namespace engine
