#pragma once

namespace game {

// Which directory a save file's path is relative to.
enum class SaveFilePathType {
    UnderPersistentDataPath = 0,  // the writable data directory that survives updates
    UnderDataPath = 1,            // the application's own, shipped data
    UnderTemporaryCachePath = 2,  // a cache the system may empty
    Absolute = 3,                 // the path is used as it is
};

}  // namespace game
