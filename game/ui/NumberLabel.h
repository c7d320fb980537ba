#pragma once

#include <optional>
#include <string>
#include <tuple>

namespace engine {
class Text;
}

namespace game {

// A display label that shows whole numbers and is refreshed every frame, though its figures
// seldom change: the text is made again only when the numbers do, and written only when the
// label shows something else. A label the scene leaves unset is skipped.
class NumberLabel {
public:
    // "12"
    void Show(engine::Text* label, int number);
    // "3/5", as RatioText writes it.
    void ShowRatio(engine::Text* label, int count, int whole);

private:
    // Whether as a ratio, and the numbers.
    using Shown = std::tuple<bool, int, int>;

    template <class Make>
    void Write(engine::Text* label, Shown shown, Make text);

    std::optional<Shown> shown_;  // what the last write showed
    std::string text_;            // and its text
};

}  // namespace game
