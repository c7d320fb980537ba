#pragma once

namespace engine {

class TypeRegistry;

// The audio asset kinds, components and enumerations that content can name.
void RegisterAudioTypes(TypeRegistry& types);

}  // namespace engine
