#include "apps/desktop/ContentWatcher.h"

#include <system_error>

namespace desktop {

namespace fs = std::filesystem;

ContentWatcher::ContentWatcher(fs::path directory) : directory_(std::move(directory)), seen_(Look()) {}

bool ContentWatcher::Changed() {
    Snapshot now = Look();
    if (now == seen_) return false;
    seen_ = std::move(now);
    return true;
}

// A file an editor removes or replaces while it is looked at is skipped, not an error: the
// next look sees how it ended.
ContentWatcher::Snapshot ContentWatcher::Look() const {
    Snapshot snapshot;
    std::error_code error;
    for (fs::recursive_directory_iterator each(directory_, error), end; !error && each != end; each.increment(error)) {
        std::error_code fileError;
        if (!each->is_regular_file(fileError)) continue;
        const auto written = each->last_write_time(fileError);
        const auto size = each->file_size(fileError);
        if (!fileError) snapshot[each->path()] = {written, size};
    }
    return snapshot;
}

}  // namespace desktop
