// Swipe detection on a drag area: one direction per drag, from its extent around the press.
#pragma once

#include <cstdint>

#include "engine/core/UiEvent.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace wendle {

/// The direction of a swipe: horizontal part +-1 plus vertical part +-3.
enum class Direction : int32_t {
    LeftBottom = -4,   ///< left and down
    Bottom = -3,       ///< down
    RightBottom = -2,  ///< right and down
    Left = -1,         ///< left
    None = 0,          ///< no swipe
    Right = 1,         ///< right
    LeftTop = 2,       ///< left and up
    Top = 3,           ///< up
    RightTop = 4,      ///< right and up
};

/// The event of a swipe, with its direction.
using SlideEvent = eng::UiEvent<Direction>;

/// Tells a drag's direction at its end: an axis counts when the drag went past `SlideThresh`
/// pixels from the press position on one side and at most a tenth of that on the other.
class UISlideEventHandler : public eng::Component,
                            public eng::IBeginDragHandler,
                            public eng::IDragHandler,
                            public eng::IEndDragHandler {
public:
    float SlideThresh = 20;   ///< least drag extent, in pointer pixels
    SlideEvent EventHandler;  ///< fired with the direction of a swipe (handlers set in the layout)

    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    /// The direction of a drag whose offsets from the press spanned `min` to `max`.
    [[nodiscard]] static Direction DirectionOf(eng::Vector2 min, eng::Vector2 max, float thresh);

private:
    void Track(const eng::PointerEventData& e);

    eng::Vector2 _min;  ///< the smallest pointer offset from the press during this drag
    eng::Vector2 _max;  ///< the largest pointer offset from the press during this drag
};

}  // namespace wendle
