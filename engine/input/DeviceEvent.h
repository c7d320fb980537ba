#pragma once

#include "engine/math/Vec2.h"

#include <cstdint>
#include <string>

namespace engine {

// One thing a device, or a player standing in for one, did to the engine: a control pressed
// or released, the pointer moved, or a pointer pressed, dragged or released on the interface.
// These and each frame's time are all that reach a run from outside, so recording them is
// enough to play the run again.
struct DeviceEvent {
    enum class Kind : std::uint8_t {
        PressControl,
        ReleaseControl,
        MovePointer,
        PressInterface,
        DragInterface,
        ReleaseInterface,
    };
    static constexpr int kKindCount = 6;

    Kind kind = Kind::PressControl;
    std::string control;  // the control path of a press or a release
    Vec2 delta;           // the movement of MovePointer
    Vec2 position;        // where the pointer is, for every pointer and interface event

    bool operator==(const DeviceEvent&) const = default;
};

}  // namespace engine
