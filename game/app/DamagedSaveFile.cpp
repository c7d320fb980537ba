/*
 * Sets an unreadable save aside under the first free name beside it, by moving or copying, and
 * reports the name with any error.
 */
#include "game/app/DamagedSaveFile.h"

#include <system_error>

namespace game {

namespace {

namespace fs = std::filesystem;

// A name that cannot even be examined is tried anyway, so that keeping fails with the reason.
bool NameTaken(const fs::path& name) {
    std::error_code error;
    // symlink_status looks at the link itself, so a dangling link also counts as taken.
    const fs::file_type type = fs::symlink_status(name, error).type();
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

std::error_code KeepAs(const fs::path& file, const fs::path& aside, DamagedSaveFile::Keeping keeping) {
    std::error_code error;
    if (keeping == DamagedSaveFile::Keeping::Move) {
        // On POSIX a rename replaces an existing target, so Keep checks the name first.
        fs::rename(file, aside, error);
    } else {
        fs::copy_file(file, aside, fs::copy_options::none, error);
    }
    return error;
}

}  // namespace

// For player-save.json, number 0 gives player-save.json.unreadable and number 2 gives
// player-save.json.unreadable.2.
fs::path DamagedSaveFile::AsideName(const fs::path& file, int number) {
    fs::path aside = file;
    aside += ".unreadable";
    if (number > 0) {
        aside += '.';
        aside += std::to_string(number);
    }
    return aside;
}

DamagedSaveFile::Outcome DamagedSaveFile::Keep(const fs::path& file, Keeping keeping) {
    for (int number = 0; number < kMaxCopies; ++number) {
        const fs::path aside = AsideName(file, number);
        if (NameTaken(aside)) continue;
        // A failure ends the search; only a taken name moves on to the next number.
        if (const std::error_code error = KeepAs(file, aside, keeping)) return {false, aside, error.message()};
        return {true, aside, ""};
    }
    return {false, AsideName(file, kMaxCopies), "every name up to it is taken by copies kept before"};
}

}  // namespace game
