// The mask component that ends a pop-up on a tap or drag and passes the gesture on to the
// widget under the mask, and its installer.
#pragma once

#include <functional>

#include "engine/core/Life.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"
#include "engine/ui/PressPassThrough.h"

namespace wendle {

/// Sits on a full-screen mask over a pop-up's content. A gesture whose current hit is the mask
/// itself runs `triggerEnd` and reaches the first UI object under the mask (or the nearest
/// parent handling that notice); the object found at the first notice of a gesture keeps every
/// notice of it, even when the pointer leaves it. A drag hides `contentObj` at its start.
class ExecuteUIEvents : public eng::Component,
                        public eng::IPointerClickHandler,
                        public eng::IBeginDragHandler,
                        public eng::IDragHandler,
                        public eng::IEndDragHandler,
                        public eng::PressPassThrough {
public:
    eng::Ref<eng::SceneObject> _currentExctuteObj;  ///< this gesture's target, or none (sic)
    bool _isInDrag = false;                         ///< a drag that began on the mask goes on
    eng::Ref<eng::SceneObject> contentObj;          ///< hidden when a drag begins; may be none
    std::function<void()> triggerEnd;               ///< runs when a gesture on the mask ends

    void OnPointerClick(eng::PointerEventData& e) override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;
    /// The widget a tap at `at` on the mask goes on to (see `FindTarget`).
    [[nodiscard]] eng::SceneObject* PassedTo(eng::Vector2 at) const override;

    /// Forwards one notice of kind `H` to this gesture's target, finding it first when there
    /// is none; `function` is the handler method of that kind.
    template <class H>
    void PassEvent(eng::PointerEventData& data, void (H::*function)(eng::PointerEventData&));

private:
    [[nodiscard]] bool OnMask(const eng::PointerEventData& e) const;
    void EndDrag(eng::PointerEventData& e);
    /// The first object under the pointer that is not the mask and is on the UI layer or has a
    /// button; null when none.
    eng::SceneObject* FindTarget(const eng::PointerEventData& e) const;
};

/// Installs `ExecuteUIEvents` on masks.
struct ExecuteUIEventHelp {
    /// Fetches or adds the mask's component and sets its content and end action, replacing
    /// earlier ones; nothing for a missing mask.
    static void AddExecuteEventsCom(eng::SceneObject* maskObj, eng::SceneObject* contentObj,
                                    std::function<void()> triggerEnd);
};

}  // namespace wendle
