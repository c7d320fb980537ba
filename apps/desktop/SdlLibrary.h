#pragma once

namespace desktop {

// The library's video, controller and font state for as long as the window
// lives. Throws std::runtime_error when it cannot start.
class SdlLibrary {
public:
    SdlLibrary();
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
};

}  // namespace desktop
