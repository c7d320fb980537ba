#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

// The bits of a value read as another type of the same size. std::bit_cast is missing from
// the browser build's standard library.
template <class To, class From>
To BitCast(const From& value) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To result;
    std::memcpy(&result, &value, sizeof result);
    return result;
}

}  // namespace engine
