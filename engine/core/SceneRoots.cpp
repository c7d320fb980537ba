#include "engine/core/SceneRoots.h"

#include "engine/core/GameObject.h"

namespace engine {

void SceneRoots::Iterator::SkipChildren() {
    while (index_ < limit_ && (*objects_)[index_]->GetTransform().Parent()) ++index_;
}

}  // namespace engine
