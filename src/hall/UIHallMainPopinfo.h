// The touch catcher in front of a hall info pop-up: any touch closes the pop-up and still reaches what lies below.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/input/EventHandlers.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

namespace wendle {

/// A transparent, screen-covering overlay the layout places in front of a small information
/// pop-up of the hall screen. `DownClose` hides as soon as a finger goes down, `UpClose` when it
/// is lifted, taps or ends a drag; every pointer event is passed on to the first object below
/// that handles its kind, so the touch still presses a button or scrolls a list there.
class UIHallMainPopinfo final : public eng::Component,
                                public eng::IPointerDownHandler,
                                public eng::IPointerUpHandler,
                                public eng::IPointerClickHandler,
                                public eng::IBeginDragHandler,
                                public eng::IDragHandler,
                                public eng::IEndDragHandler {
public:
    static constexpr int kDelayFrames = 2;  ///< frames from a release without a tap to hiding `UpClose`

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnPointerClick(eng::PointerEventData& e) override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    eng::Ref<eng::SceneObject> DownClose;  ///< hidden when a press begins; shown on every enable
    eng::Ref<eng::SceneObject> UpClose;    ///< hidden after a release, a tap or a drag
    uint32_t layer = 0;                    ///< the layers below that may take passed events; 0: all
    bool _bDrag = false;                   ///< a drag began since the last enable

protected:
    void OnEnable() override;

private:
    /// `PassEvent`: hands `e` to the first object under the pointer, in hit order, that is on a
    /// layer of `layer` (0: any), is not the overlay and has a handler `H`; true when one took it.
    template <class H>
    bool PassEvent(eng::PointerEventData& e, void (H::*handler)(eng::PointerEventData&));
    /// `DelayCloseUp`: hides `UpClose` two frames later.
    eng::Routine DelayCloseUp();
    /// Drops a pending delayed hide.
    void CancelDelayClose();
    /// Hides an object that is there.
    static void Hide(const eng::Ref<eng::SceneObject>& o);

    eng::RoutineHandle delayClose_;  ///< the pending `DelayCloseUp`
};

}  // namespace wendle
