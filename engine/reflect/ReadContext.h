#pragma once

#include "engine/reflect/ContentError.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class TrackedObject;
class TypeRegistry;

// How references in a document find their targets.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // A path of object names below the document's roots ("." is the template root).
    virtual GameObject* FindByPath(std::string_view path) const = 0;
    virtual GameObject* FindTemplate(std::string_view name) const = 0;
    virtual std::shared_ptr<TrackedObject> FindAsset(std::string_view name) const = 0;
    // True for a template or asset that a file of that name would have defined had
    // it been readable: that file's error already stands for references to it.
    virtual bool IsInUnreadableFile(std::string_view /*name*/) const { return false; }
    // True for a path that leads into an instance whose template could not be placed: the
    // instance's error already stands for references into it.
    virtual bool IsInUnplacedInstance(std::string_view /*path*/) const { return false; }
    // True when the content holds a scene of that name (or an unreadable file would have).
    virtual bool HasScene(std::string_view /*name*/) const { return false; }
};

// Everything a field reader needs: the registry, the references and where to put errors.
class ReadContext {
public:
    ReadContext(const TypeRegistry& types, const ReferenceResolver& resolver, std::string file,
                std::vector<ContentError>& errors)
        : types_(types), resolver_(resolver), file_(std::move(file)), errors_(errors) {}

    const TypeRegistry& Types() const { return types_; }
    const ReferenceResolver& References() const { return resolver_; }
    const std::string& File() const { return file_; }
    void Error(const std::string& pointer, std::string message) {
        errors_.push_back({file_, pointer, std::move(message)});
    }

private:
    const TypeRegistry& types_;
    const ReferenceResolver& resolver_;
    std::string file_;
    std::vector<ContentError>& errors_;
};

}  // namespace engine
