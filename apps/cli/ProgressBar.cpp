/*
 * Draws a one-line bar by returning to the line's start and overwriting it; `drawn_` remembers
 * whether there is anything to erase.
 */
#include "apps/cli/ProgressBar.h"

#include <string>

namespace cli {

namespace {

constexpr std::size_t kWidth = 40;

}  // namespace

ProgressBar::ProgressBar(std::ostream& out, std::size_t total, bool shown) : out_(out), total_(total), shown_(shown) {}

ProgressBar::~ProgressBar() { Clear(); }

void ProgressBar::Update(std::size_t finished, std::size_t won) {
    if (!shown_ || total_ == 0) return;
    // Multiplied before dividing: 3 of 8 gives 120 / 8 = 15 marks, where 3 / 8 first would give 0.
    const std::size_t filled = finished * kWidth / total_;
    out_ << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] " << finished << '/'
         << total_ << " runs, " << won << " won" << std::flush;
    drawn_ = true;
}

void ProgressBar::Clear() {
    if (!drawn_) return;
    out_ << "\r\x1b[K" << std::flush;
    drawn_ = false;
}

}  // namespace cli
