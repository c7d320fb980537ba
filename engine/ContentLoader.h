#pragma once

#include "engine/reflect/ContentError.h"

#include <filesystem>
#include <vector>

namespace engine {

class ContentFiles;
class Engine;

// Loads a content directory into an engine:
//   project.json        project settings
//   input.json          input actions and their bindings (optional)
//   templates/**.json   one object hierarchy per file
//   assets/**.json      one asset per file, its kind named by "kind"
//   scenes/**.json      {"name": ..., "objects": [hierarchies]}
// Anywhere in a hierarchy, {"instance": "Template", ...} places a copy of a template with
// overrides of its fields and of its children's by path (docs/content.md).
// Every object is built before any field is read, so references may point
// anywhere, in any order; once everything is read, every asset gets its
// validation step (Asset::OnValidate). Returns every problem found; an empty list means the
// content is whole.
std::vector<ContentError> LoadContent(Engine& engine, const std::filesystem::path& directory);
// The same from files read before, so that one reading serves many engines.
std::vector<ContentError> LoadContent(Engine& engine, const ContentFiles& files);

}  // namespace engine
