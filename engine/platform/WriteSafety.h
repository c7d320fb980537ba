#pragma once

namespace engine {

// What a file written must survive besides a reader looking at it halfway: a crash or a power
// loss (the player's files, flushed to the disk), or nothing beyond the process (a headless
// run's directory, deleted when the run ends, where a flush only costs time).
enum class WriteSafety { Durable, ProcessOnly };

}  // namespace engine
