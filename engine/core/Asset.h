#pragma once

#include "engine/core/TrackedObject.h"

#include <string>

namespace engine {

class AssetValidation;
template <class T>
class TypeBuilder;

// Shared plain data authored in content (generators, modifiers, sounds, shapes),
// referred to by name and shared by everything that refers to it.
class Asset : public TrackedObject {
public:
    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Runs once content loading has read every field of every asset and object: the
    // place for a kind to repair values that the file format accepts but the kind
    // cannot use. What it reports through `validation` reaches the log as warnings
    // naming the file and the place, and the content still counts as whole; what it
    // rejects is a content error.
    virtual void OnValidate(AssetValidation& /*validation*/) {}

    static void Reflect(TypeBuilder<Asset>& type);

private:
    std::string name_;
};

}  // namespace engine
