#pragma once

#include <string>

namespace engine {

// One problem found in content: which file, where in it (a JSON Pointer) and
// what was expected there.
struct ContentError {
    std::string file;
    std::string pointer;
    std::string message;

    std::string ToString() const { return file + ": " + (pointer.empty() ? "/" : pointer) + ": " + message; }
};

}  // namespace engine
