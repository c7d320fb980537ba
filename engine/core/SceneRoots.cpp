/*
 * Finds by binary search where a walk over the roots resumes after their list changed.
 */
#include "engine/core/SceneRoots.h"

#include <algorithm>

namespace engine {

std::size_t SceneRoots::Iterator::FirstMadeAfter(const List& roots, std::uint64_t creationIndex) {
    return static_cast<std::size_t>(std::upper_bound(roots.begin(), roots.end(), creationIndex) - roots.begin());
}

}  // namespace engine
