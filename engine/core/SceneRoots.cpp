#include "engine/core/SceneRoots.h"

#include <algorithm>

namespace engine {

SceneRoots::Iterator& SceneRoots::Iterator::operator++() {
    const List& roots = *roots_;
    if (at_ < roots.size() && roots[at_].creationIndex == met_) {
        ++at_;
    } else {
        at_ = static_cast<std::size_t>(std::upper_bound(roots.begin(), roots.end(), met_) - roots.begin());
    }
    Meet();
    return *this;
}

}  // namespace engine
