/*
 * Both public methods pack their numbers into a key and give Write a function that makes the text,
 * called only when a write is due.
 */
#include "game/ui/NumberLabel.h"

#include "engine/ui/NumberText.h"
#include "engine/ui/Text.h"
#include "game/ui/SetLabel.h"

namespace game {

void NumberLabel::Show(engine::Text* label, int number) {
    Write(label, {false, number, 0}, [number] { return engine::NumberText(number); });
}

void NumberLabel::ShowRatio(engine::Text* label, int count, int whole) {
    Write(label, {true, count, whole}, [count, whole] { return RatioText(count, whole); });
}

template <class Make>
void NumberLabel::Write(engine::Text* label, Shown shown, Make text) {
    if (!label) return;
    // The label's own text is compared too, so a change made elsewhere is overwritten.
    if (shown_ == shown && label->GetText() == text_) return;
    shown_ = shown;
    text_ = text();
    label->SetText(text_);
}

}  // namespace game
