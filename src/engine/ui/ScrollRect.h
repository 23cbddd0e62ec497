// A scroll view: content dragged, flung and wheeled inside a viewport, with bounds.
#pragma once

#include <cstdint>

#include "engine/core/UiEvent.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiInterfaces.h"

namespace eng {

class RectTransform;

/// Moves `content` inside `viewport` (its own rect when none is set) on the enabled axes.
/// Bounds: unrestricted, elastic (pulled back with a spring) or clamped. After a drag the
/// content keeps its velocity, slowed by the deceleration rate, while inertia is on. Each
/// frame in which the content or the bounds moved fires `onValueChanged` with the normalised
/// position (0: left or bottom end, 1: right or top end). Content that fits within the
/// viewport has position 0 or 1 by its side, never a division by zero.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ILayoutGroup {
public:
    /// What happens at the content's edges.
    enum class MovementType : uint8_t {
        Unrestricted,  ///< no bounds
        Elastic,       ///< may be pulled past, springs back
        Clamped,       ///< never past
    };

    UiEvent<Vector2> onValueChanged;  ///< the content moved, with the normalised position

    [[nodiscard]] RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* c);
    [[nodiscard]] RectTransform* Viewport() const;
    void SetViewport(RectTransform* v);
    bool horizontal = true;                             ///< scrolls along x
    bool vertical = true;                               ///< scrolls along y
    MovementType movementType = MovementType::Elastic;  ///< edge rule
    float elasticity = 0.1f;                            ///< spring time of elastic edges, seconds
    bool inertia = true;                                ///< keeps moving after a drag
    float decelerationRate = 0.135f;                    ///< velocity kept after one second
    float scrollSensitivity = 1;                        ///< wheel and drag-free scroll speed

    [[nodiscard]] Vector2 GetVelocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    /// Stops any movement (the velocity becomes zero).
    void StopMovement() { velocity_ = {}; }
    [[nodiscard]] bool Dragging() const { return dragging_; }

    [[nodiscard]] Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 v) {
        SetNormalizedPosition(v.x, 0);
        SetNormalizedPosition(v.y, 1);
    }
    [[nodiscard]] float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    [[nodiscard]] float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    /// Moves the content on one axis to normalised position `value` (subclasses may refine).
    virtual void SetNormalizedPosition(float value, int axis);
    /// Places the content's anchored position (only on the enabled axes; subclasses may refine).
    virtual void SetContentAnchoredPosition(Vector2 position);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    // A scroll view lays nothing out itself; being a controller makes layouts reach it.
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    /// The content's bounds and the viewport's rect, in the viewport's space.
    [[nodiscard]] Rect ContentBounds() const;
    [[nodiscard]] Rect ViewBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void UpdateBounds();
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
    [[nodiscard]] Vector2 LocalCursor(const PointerEventData& e, bool& ok) const;
    void UpdatePrevData();

    Ref<RectTransform> content_;   ///< what moves
    Ref<RectTransform> viewport_;  ///< where it shows
    Vector2 velocity_;             ///< units per second
    Vector2 pointerStart_;         ///< cursor at the drag's start, viewport space
    Vector2 contentStart_;         ///< content position at the drag's start
    Rect contentBounds_;           ///< content in viewport space, grown to the view when smaller
    Rect viewBounds_;              ///< the viewport's rect
    Vector2 prevPosition_;         ///< content position of the last frame
    Rect prevContentBounds_;
    Rect prevViewBounds_;
    bool dragging_ = false;   ///< a drag is on
    bool scrolling_ = false;  ///< the wheel moved it this frame
    bool hasPrev_ = false;    ///< prev data taken
};

}  // namespace eng
