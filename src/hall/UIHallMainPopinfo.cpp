// The touch catcher of the hall's info pop-ups: its layout fields, its handlers and the passing on of each event.
#include "hall/UIHallMainPopinfo.h"

#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

/// A reference the layout may leave out.
eng::UiField Optional(eng::UiField f) {
    f.optional = true;
    return f;
}

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHallMainPopinfo;
    // The layer mask is unsigned in the class but travels as a signed 32-bit field. The casts keep
    // its bits: a stored -1 becomes a mask with all 32 layers set.
    table.Register<T>("UIHallMainPopinfo", {Optional(MemberObjectRef<&T::DownClose>("DownClose")),
                                            Optional(MemberObjectRef<&T::UpClose>("UpClose")),
                                            Int32<T>(
                                                "layer", [](const T& t) { return static_cast<int32_t>(t.layer); },
                                                [](T& t, int32_t v) { t.layer = static_cast<uint32_t>(v); })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

// Casts a fresh ray for every event instead of remembering who took the press, so a press and its
// release can reach different objects if the pointer moved. `H` is deduced from the handler
// pointer each caller passes.
template <class H>
bool UIHallMainPopinfo::PassEvent(eng::PointerEventData& e, void (H::*handler)(eng::PointerEventData&)) {
    eng::EventSystem* system = eng::EventSystem::Current();
    if (!system) {
        return false;
    }
    std::vector<eng::RaycastResult> hits;
    system->RaycastAll(e, hits);
    const eng::SceneObject* current = e.pointerCurrentRaycast.gameObject.get();
    for (const eng::RaycastResult& hit : hits) {
        eng::SceneObject* o = hit.gameObject.get();
        if (!o) {
            continue;
        }
        // An object on layer 5 needs bit 5, value 32, in the mask. The modulo keeps the shift
        // below 32, since a wider shift of a 32-bit value is undefined.
        if (layer != 0 && (layer & (1u << (static_cast<uint32_t>(o->layer()) % 32u))) == 0) {
            continue;
        }
        // The object the pointer currently hits is the one being handled; handing the event back
        // to it would enter the same handler again without end.
        if (o == current) {
            continue;
        }
        // An object without a handler of this kind does not end the search; the loop goes on to
        // the next hit.
        if (eng::ExecuteEvents::Execute<H>(o, [&](H& h) { (h.*handler)(e); })) {
            return true;
        }
    }
    return false;
}

void UIHallMainPopinfo::OnEnable() {
    // The only place the drag flag is cleared. It outlives `OnEndDrag`, and while it is set
    // `OnPointerUp` and `OnPointerClick` leave `UpClose` alone.
    _bDrag = false;
    if (DownClose) {
        DownClose->SetActive(true);
    }
}

void UIHallMainPopinfo::Hide(const eng::Ref<eng::SceneObject>& o) {
    if (o) {
        o->SetActive(false);
    }
}

void UIHallMainPopinfo::CancelDelayClose() {
    if (delayClose_) {
        StopRoutine(delayClose_);
    }
    // Emptying the handle keeps a later cancel from stopping a routine that was already stopped.
    delayClose_ = {};
}

eng::Routine UIHallMainPopinfo::DelayCloseUp() {
    for (int i = 0; i < kDelayFrames; ++i) {
        co_await eng::NextFrame{};
    }
    Hide(UpClose);
}

void UIHallMainPopinfo::OnPointerDown(eng::PointerEventData& e) {
    // Hidden before the event is passed on, so the ray cast and the receiving handler both run
    // with `DownClose` already inactive.
    Hide(DownClose);
    PassEvent(e, &eng::IPointerDownHandler::OnPointerDown);
}

void UIHallMainPopinfo::OnPointerUp(eng::PointerEventData& e) {
    PassEvent(e, &eng::IPointerUpHandler::OnPointerUp);
    // A release during a drag schedules nothing, as `OnEndDrag` does the hiding. Otherwise an
    // earlier pending hide is replaced, so at most one is waiting.
    if (!_bDrag) {
        CancelDelayClose();
        delayClose_ = StartRoutine(DelayCloseUp());
    }
}

void UIHallMainPopinfo::OnPointerClick(eng::PointerEventData& e) {
    if (!_bDrag) {
        // The release before this tap has usually scheduled a hide. Left pending, it could close a
        // pop-up that was opened again within those two frames.
        CancelDelayClose();
        Hide(UpClose);
    }
    PassEvent(e, &eng::IPointerClickHandler::OnPointerClick);
}

void UIHallMainPopinfo::OnBeginDrag(eng::PointerEventData& e) {
    _bDrag = true;
    PassEvent(e, &eng::IBeginDragHandler::OnBeginDrag);
}

void UIHallMainPopinfo::OnDrag(eng::PointerEventData& e) { PassEvent(e, &eng::IDragHandler::OnDrag); }

void UIHallMainPopinfo::OnEndDrag(eng::PointerEventData& e) {
    // The flag is false here if the overlay was enabled again in mid-drag; `UpClose` then stays,
    // but the event is still passed on.
    if (_bDrag) {
        CancelDelayClose();
        Hide(UpClose);
    }
    PassEvent(e, &eng::IEndDragHandler::OnEndDrag);
}

}  // namespace wendle
