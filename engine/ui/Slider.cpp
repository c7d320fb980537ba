/*
 * Routes value changes through Set, which constrains the value, stores it, moves the fill and
 * raises the event last, so handlers see a slider that is already up to date. Pointer presses and
 * drags become a fraction of the width and take the same path. OnEnable writes the value directly,
 * without an event.
 */
#include "engine/ui/Slider.h"

#include "engine/math/MathUtil.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Slider::Set(float value, bool notify) {
    const float constrained = Constrained(value);
    // An unchanged result raises nothing, so a handler that sets the same value again does not
    // loop.
    if (constrained == value_) return;
    value_ = constrained;
    UpdateFill();
    if (notify) onValueChanged.Raise(value_);
}

float Slider::Constrained(float value) const {
    const float clamped = Clamp(value, minValue_, maxValue_);
    return wholeNumbers_ ? static_cast<float>(RoundToInt(clamped)) : clamped;
}

void Slider::SetRange(float min, float max) {
    minValue_ = min;
    maxValue_ = max;
    Set(value_, true);
    // Set returns early when the value still fits, though its fraction may differ: 5 is half of 0
    // to 10 but a quarter of 0 to 20.
    UpdateFill();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    const float range = maxValue_ - minValue_;
    return range != 0 ? Clamp01((value_ - minValue_) / range) : 0;
}

void Slider::SetNormalizedValue(float fraction) { SetValue(LerpUnclamped(minValue_, maxValue_, Clamp01(fraction))); }

void Slider::SetFillRect(UiRect* fill) {
    fillRect_.Reset(fill);
    UpdateFill();
}

// Content may leave the value outside its range; it is brought in quietly.
void Slider::OnEnable() {
    value_ = Constrained(value_);
    UpdateFill();
}

void Slider::SetFromPointer(Vec2 screenPoint) {
    const UiRect* own = GetComponent<UiRect>();
    if (!own) return;
    const ScreenRect rect = own->GetScreenRect();
    const float width = rect.Size().x;
    // With a rect from x 100 to 300, a press at 150 gives 0.25. Drags past either edge are clamped
    // by SetNormalizedValue.
    SetNormalizedValue(width > 0 ? (screenPoint.x - rect.min.x) / width : 0);
}

void Slider::UpdateFill() const {
    UiRect* fill = fillRect_.Get();
    if (!fill) return;
    fill->SetAnchors({0, fill->AnchorMin().y}, {NormalizedValue(), fill->AnchorMax().y});
}

void Slider::Reflect(TypeBuilder<Slider>& type) {
    type.Name("Slider")
        .Base<Selectable>()
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("value", &Slider::value_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("fillRect", &Slider::fillRect_)
        .Operation("SetValue", &Slider::SetValue);
}

}  // namespace engine
