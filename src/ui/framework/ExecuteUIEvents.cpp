// The mask component that passes gestures through, its installer and the empty hit area.
#include "ui/framework/ExecuteUIEvents.h"

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/UIImageEmpty.h"

namespace wendle {
namespace {

constexpr int kUiLayer = 5;  // the engine's UI layer

void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UIImageEmpty>("UIImageEmpty");
    table.Register<ExecuteUIEvents>("ExecuteUIEvents");
}

// Its initialiser runs during static initialisation and hands `RegisterTypes` to the type table;
// the value itself is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// True only when the pointer's current hit is the mask object itself; events whose hit is another
// object, such as a child, are not passed on.
bool ExecuteUIEvents::OnMask(const eng::PointerEventData& e) const {
    return e.pointerCurrentRaycast.gameObject.get() == &GameObject();
}

// Takes the first hit, in the order `RaycastAll` gives them, that is not the mask and is on the UI
// layer or carries a button. Null when there is no event system or no such hit.
eng::SceneObject* ExecuteUIEvents::FindTarget(const eng::PointerEventData& e) const {
    eng::EventSystem* system = eng::EventSystem::Current();
    if (!system) {
        return nullptr;
    }
    std::vector<eng::RaycastResult> hits;
    system->RaycastAll(e, hits);
    const eng::SceneObject* mask = e.pointerCurrentRaycast.gameObject.get();
    for (const eng::RaycastResult& r : hits) {
        eng::SceneObject* o = r.gameObject.get();
        if (!o || o == mask) {
            continue;
        }
        if (o->layer() == kUiLayer || o->GetComponent<eng::Button>()) {
            return o;
        }
    }
    return nullptr;
}

// Asks where a gesture at `at` would go without sending one: the made-up event names the mask as
// its hit, so the search skips it as in a real gesture.
eng::SceneObject* ExecuteUIEvents::PassedTo(eng::Vector2 at) const {
    eng::PointerEventData e(eng::EventSystem::Current());
    e.position = at;
    e.pointerCurrentRaycast.gameObject = &GameObject();
    return FindTarget(e);
}

// The target is searched for once and then kept, so a drag goes on reaching the object it began on
// even when the pointer moves over others.
template <class H>
void ExecuteUIEvents::PassEvent(eng::PointerEventData& data, void (H::*function)(eng::PointerEventData&)) {
    if (!_currentExctuteObj) {
        _currentExctuteObj = FindTarget(data);
    }
    eng::SceneObject* target = _currentExctuteObj.get();
    if (!target) {
        return;
    }
    try {
        eng::ExecuteEvents::ExecuteHierarchy<H>(target, [&](H& h) { (h.*function)(data); });
    } catch (const std::exception& ex) {
        eng::Logger::Write(eng::LogType::Error, std::string("ExecuteUIEvents: ") + ex.what());
        throw;
    }
}

void ExecuteUIEvents::OnBeginDrag(eng::PointerEventData& e) {
    if (!OnMask(e)) {
        return;
    }
    // Hidden before `PassEvent` looks for the target.
    if (contentObj) {
        contentObj->SetActive(false);
    }
    _isInDrag = true;
    PassEvent<eng::IBeginDragHandler>(e, &eng::IBeginDragHandler::OnBeginDrag);
}

void ExecuteUIEvents::OnDrag(eng::PointerEventData& e) {
    if (!OnMask(e)) {
        return;
    }
    PassEvent<eng::IDragHandler>(e, &eng::IDragHandler::OnDrag);
}

// The target is forgotten last, as `PassEvent` still needs it to deliver the end of the drag to
// the object that got its beginning.
void ExecuteUIEvents::EndDrag(eng::PointerEventData& e) {
    if (triggerEnd) {
        triggerEnd();
    }
    _isInDrag = false;
    PassEvent<eng::IEndDragHandler>(e, &eng::IEndDragHandler::OnEndDrag);
    _currentExctuteObj = nullptr;
}

void ExecuteUIEvents::OnEndDrag(eng::PointerEventData& e) {
    if (!OnMask(e)) {
        return;
    }
    EndDrag(e);
}

void ExecuteUIEvents::OnPointerClick(eng::PointerEventData& e) {
    if (!OnMask(e)) {
        return;
    }
    if (triggerEnd) {
        triggerEnd();
    }
    // A drag can still be open here, since `OnEndDrag` ignores an end that is not on the mask. The
    // click then finishes that drag instead of being passed on as a click.
    if (_isInDrag) {
        EndDrag(e);
    } else {
        PassEvent<eng::IPointerClickHandler>(e, &eng::IPointerClickHandler::OnPointerClick);
    }
    _currentExctuteObj = nullptr;
}

// Calling it again for the same mask reuses the component and replaces both settings. A null
// `contentObj` or an empty `triggerEnd` is allowed; the handlers test for them.
void ExecuteUIEventHelp::AddExecuteEventsCom(eng::SceneObject* maskObj, eng::SceneObject* contentObj,
                                             std::function<void()> triggerEnd) {
    if (!maskObj || !maskObj->IsAlive()) {
        return;
    }
    auto* com = maskObj->GetComponent<ExecuteUIEvents>();
    if (!com) {
        com = maskObj->AddComponent<ExecuteUIEvents>();
    }
    com->contentObj = contentObj;
    com->triggerEnd = std::move(triggerEnd);
}

}  // namespace wendle
