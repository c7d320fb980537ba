#pragma once

#include <cstddef>
#include <ostream>

namespace cli {

// A bar of finished runs on a terminal, redrawn in place on one line. Lines written to the
// terminal in between go through Above, so they scroll past above the bar.
class ProgressBar {
public:
    // Draws nothing unless `shown` (the stream is a terminal).
    ProgressBar(std::ostream& out, std::size_t total, bool shown);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void Update(std::size_t finished, std::size_t won);
    // Clears the bar so that a line can be written, then redraws it at the next Update.
    void Clear();

private:
    std::ostream& out_;
    std::size_t total_;
    bool shown_;
    bool drawn_ = false;
};

}  // namespace cli
