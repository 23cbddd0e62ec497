// A component that forwards every pointer event it receives to per-kind event lists.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/UiEvent.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"

namespace eng {

/// The kinds of events an event trigger can forward.
enum class EventTriggerType : uint8_t {
    PointerEnter,             ///< enter
    PointerExit,              ///< exit
    PointerDown,              ///< down
    PointerUp,                ///< up
    PointerClick,             ///< click
    Drag,                     ///< drag
    Drop,                     ///< drop
    Scroll,                   ///< scroll
    UpdateSelected,           ///< (not sent headless)
    Select,                   ///< select
    Deselect,                 ///< deselect
    Move,                     ///< (not sent headless)
    InitializePotentialDrag,  ///< initialise-potential-drag
    BeginDrag,                ///< begin-drag
    EndDrag,                  ///< end-drag
    Submit,                   ///< (not sent headless)
    Cancel,                   ///< (not sent headless)
};

/// Forwards events to the entries of their kind, in entry order. Because it takes every kind,
/// it also makes its object the nearest handler of every kind (as it does in the layouts).
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
public:
    using TriggerEvent = UiEvent<BaseEventData&>;  ///< handlers receive the event data

    /// One kind and its handlers.
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;  ///< the kind forwarded
        TriggerEvent callback;                                      ///< the handlers
    };

    /// The entries, in order; a kind may have more than one entry (each runs).
    std::vector<std::unique_ptr<Entry>> triggers;

    /// The first entry of `kind`, made when there is none.
    Entry& EntryFor(EventTriggerType kind);

    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Fire(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Fire(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Fire(EventTriggerType::Scroll, e); }
    void OnSelect(BaseEventData& e) override { Fire(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Fire(EventTriggerType::Deselect, e); }

private:
    void Fire(EventTriggerType kind, BaseEventData& e);
};

}  // namespace eng
