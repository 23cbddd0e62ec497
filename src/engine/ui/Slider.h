// A slider: a value between a minimum and a maximum, set by code or by dragging.
#pragma once

#include <cstdint>

#include "engine/core/UiEvent.h"
#include "engine/ui/Selectable.h"

namespace eng {

class RectTransform;

/// A value in [minValue, maxValue] (whole numbers when asked). The fill rect spans the value's
/// share of its parent and the handle sits at it. Pressing or dragging sets the value from the
/// pointer's position along the slider's rect. An empty range (min = max) has value min and
/// normalised value 0.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    /// Which way the value grows.
    enum class Direction : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;  ///< handlers of a change, with the new value

    [[nodiscard]] float minValue() const { return min_; }
    void SetMinValue(float v);
    [[nodiscard]] float maxValue() const { return max_; }
    void SetMaxValue(float v);
    [[nodiscard]] bool WholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool v);
    [[nodiscard]] float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float v);
    [[nodiscard]] Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    [[nodiscard]] RectTransform* FillRect() const { return fill_.get(); }
    void SetFillRect(RectTransform* r);
    [[nodiscard]] RectTransform* HandleRect() const { return handle_.get(); }
    void SetHandleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

private:
    void Set(float v, bool notify);
    [[nodiscard]] float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);

    Ref<RectTransform> fill_;                       ///< grows with the value
    Ref<RectTransform> handle_;                     ///< sits at the value
    float min_ = 0;                                 ///< low end
    float max_ = 1;                                 ///< high end
    float value_ = 0;                               ///< current value
    bool whole_ = false;                            ///< rounded to whole numbers
    Direction direction_ = Direction::LeftToRight;  ///< growth direction
};

}  // namespace eng
