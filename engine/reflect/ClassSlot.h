#pragma once

#include <cstdint>

namespace engine {

// A small number for each C++ class that asks for one, the same for every engine
// in the process, so that facts about a class can sit in a plain array indexed by
// it instead of a map keyed by type_info. 0 is never handed out: it marks a
// component that was not attached through its registered type.
class ClassSlot {
public:
    template <class T>
    static std::uint32_t Of() {
        static const std::uint32_t slot = Next();
        return slot;
    }

private:
    static std::uint32_t Next();
};

}  // namespace engine
