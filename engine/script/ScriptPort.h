#pragma once

#include <string_view>

namespace engine {

// A named connection point of a node. Control ports pass the turn to run (from
// an output to the inputs it is connected to); value ports pass a Value that
// the reading node pulls when it needs it.
struct ScriptPort {
    enum class Kind { ControlIn, ControlOut, ValueIn, ValueOut };

    std::string_view name;
    Kind kind;

    constexpr bool IsInput() const { return kind == Kind::ControlIn || kind == Kind::ValueIn; }
    constexpr bool IsControl() const { return kind == Kind::ControlIn || kind == Kind::ControlOut; }
};

}  // namespace engine
