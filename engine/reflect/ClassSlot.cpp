/*
 * Draws slot numbers from one process-wide counter, atomic so concurrent callers get distinct
 * ones.
 */
#include "engine/reflect/ClassSlot.h"

#include <atomic>

namespace engine {

std::uint32_t ClassSlot::Next() {
    static std::atomic<std::uint32_t> next{1};
    return next++;
}

}  // namespace engine
