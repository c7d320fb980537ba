#pragma once

#include <filesystem>
#include <string>

namespace game {

// Keeps a save file that could not be read whole under a name of its own beside it, so that no
// later save destroys what a player earned: "<file>.unreadable", or, when copies kept before
// hold that name, the first free "<file>.unreadable.N". A kept copy is never written over.
class DamagedSaveFile {
public:
    enum class Keeping {
        Move,  // the file leaves its place, for a file that gives nothing to play on with
        Copy,  // the file stays until the next save replaces it with what could be read
    };

    struct Outcome {
        bool kept = false;
        std::filesystem::path aside;  // where it is kept, or the name that could not be taken
        std::string failure;          // why it could not be kept
    };

    static Outcome Keep(const std::filesystem::path& file, Keeping keeping);
    // 0 names the first copy, N >= 1 the later ones.
    static std::filesystem::path AsideName(const std::filesystem::path& file, int number);

    // A name for every copy a player could plausibly gather; past it, keeping fails.
    static constexpr int kMaxCopies = 1000;
};

}  // namespace game
