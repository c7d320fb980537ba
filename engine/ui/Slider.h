#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class UiRect;

// A value in [min, max], shown by a fill element whose right edge (its max x
// anchor) sits at the value's fraction of the range. Pressing or dragging across
// the slider's rect sets the value from the pointer's x, left edge = min.
class Slider final : public Selectable {
public:
    // Raised with the new value after every change.
    Event<float> onValueChanged;

    float Value() const { return value_; }
    // Clamped to the range, and rounded to whole numbers when the slider keeps them.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    // The value is clamped into the new range.
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    // Where the value lies in the range, 0 to 1; 0 for an empty range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    UiRect* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(UiRect* fill);

    void OnEnable() override;
    void OnPointerDown(Vec2 screenPoint) override { SetFromPointer(screenPoint); }
    void OnPointerDrag(Vec2 screenPoint) override { SetFromPointer(screenPoint); }

    static void Reflect(TypeBuilder<Slider>& type);

private:
    void Set(float value, bool notify);
    float Constrained(float value) const;
    void SetFromPointer(Vec2 screenPoint);
    void UpdateFill() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    Ref<UiRect> fillRect_;
};

}  // namespace engine
