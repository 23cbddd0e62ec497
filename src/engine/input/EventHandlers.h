// The interfaces a component implements to receive pointer events.
#pragma once

namespace eng {

struct PointerEventData;
struct BaseEventData;

/// Base of every handler interface, so dispatch can look them up by type.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

// Each interface takes one kind of event; the event system sends it to the nearest object up
// the tree (from the hit object) that has a component implementing it.
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& e) = 0;  ///< the pointer came over the object
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& e) = 0;  ///< the pointer left it
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& e) = 0;  ///< a press began on it
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& e) = 0;  ///< the press it took ended
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& e) = 0;  ///< pressed and released on it
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;  ///< a press that may become a drag
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& e) = 0;  ///< the pointer moved past the drag threshold
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& e) = 0;  ///< each frame of the drag
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& e) = 0;  ///< the drag ended
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& e) = 0;  ///< a drag ended over it
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& e) = 0;  ///< the wheel turned over it
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& e) = 0;  ///< it became the selected object
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& e) = 0;  ///< it stopped being the selected object
};

}  // namespace eng
