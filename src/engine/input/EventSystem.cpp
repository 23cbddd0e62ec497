// Pointer processing: ray casts, enter and exit, press, click, drag and scroll.
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace eng {

// Turns touch and mouse state into pointer events once per Input phase. Process refreshes each
// pointer's data, Cast stores its front hit in pointerCurrentRaycast, and the press, move and drag
// steps read that hit and send events through ExecuteEvents. The steps share the PointerEventData,
// so their order matters: a press records the objects that the drag and release steps look up
// later. Handlers can destroy objects in the middle of this, which is why handles are read again
// or checked for life between sends.
EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    engine_.Get<Input>();  // its state is applied first in the Input phase
    // The hook captures `this`, so it must not outlive the system; the destructor resets it.
    hook_ = engine_.Loop().Add(Phase::Input, [this] { Process(); });
    hits_.reserve(64);
}

EventSystem::~EventSystem() {
    // Ends the token so that a raycaster disabled later sees it dead in OnDisable and does not
    // call RemoveRaycaster on a destroyed system.
    life_->End();
    hook_.Reset();
}

EventSystem* EventSystem::Current() {
    Engine* e = Engine::Current();
    return e ? &e->Get<EventSystem>() : nullptr;
}

void EventSystem::AddRaycaster(BaseRaycaster* r) {
    // A second add of the same raycaster is ignored; otherwise it would be cast twice and its hits
    // would appear twice.
    if (std::find(raycasters_.begin(), raycasters_.end(), r) == raycasters_.end()) {
        raycasters_.push_back(r);
    }
}

void EventSystem::RemoveRaycaster(BaseRaycaster* r) { std::erase(raycasters_, r); }

void EventSystem::RaycastAll(const PointerEventData& e, std::vector<RaycastResult>& results) {
    results.clear();
    std::vector<ModulePriority>& priorities = priorities_;
    priorities.clear();
    // Walking by index stays valid if the list grows during a cast, where an iterator could
    // dangle.
    for (size_t i = 0; i < raycasters_.size(); ++i) {
        BaseRaycaster* r = raycasters_[i];
        if (r->IsActiveAndEnabled()) {
            const size_t before = results.size();
            r->Raycast(e, results);
            // Priorities are read just for raycasters that added a hit. The lookup below matches
            // them by the hit's `module`, so a raycaster has to put itself there.
            if (results.size() > before) {
                priorities.push_back({r, r->SortOrderPriority(), r->RenderOrderPriority()});
            }
        }
    }
    const auto priorityOf = [&priorities](const BaseRaycaster* m) {
        for (const ModulePriority& p : priorities) {
            if (p.module == m) {
                return p;
            }
        }
        return ModulePriority{m, 0, 0};  // not reached: each hit's raycaster was read as it cast
    };
    // Raycaster priorities count only between hits of different raycasters; hits of one raycaster
    // go straight to layer, order and depth (higher first), then distance (nearer first).
    // std::sort does not keep equal elements in order, so `index` settles the remaining ties.
    std::sort(results.begin(), results.end(), [&](const RaycastResult& a, const RaycastResult& b) {
        if (a.module != b.module) {
            const ModulePriority pa = priorityOf(a.module);
            const ModulePriority pb = priorityOf(b.module);
            if (pa.sortOrder != pb.sortOrder) {
                return pa.sortOrder > pb.sortOrder;
            }
            if (pa.renderOrder != pb.renderOrder) {
                return pa.renderOrder > pb.renderOrder;
            }
        }
        if (a.sortingLayer != b.sortingLayer) {
            return a.sortingLayer > b.sortingLayer;
        }
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder > b.sortingOrder;
        }
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        if (a.distance != b.distance) {
            return a.distance < b.distance;
        }
        return a.index < b.index;
    });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* p = GetPointer(pointerId);
    // An untracked pointer gives false, and so does one whose entered object has since been
    // destroyed.
    return p && p->pointerEnter.IsAlive();
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    for (const auto& p : pointers_) {
        if (p->pointerId == pointerId) {
            return p.get();
        }
    }
    return nullptr;
}

PointerEventData& EventSystem::Pointer(int id) {
    for (auto& p : pointers_) {
        if (p->pointerId == id) {
            return *p;
        }
    }
    // Each state is held through a pointer, so the reference returned here survives growth of the
    // list while handlers run.
    pointers_.push_back(std::make_unique<PointerEventData>(this));
    pointers_.back()->pointerId = id;
    return *pointers_.back();
}

void EventSystem::SetSelectedGameObject(SceneObject* obj) {
    if (selecting_ || selected_.get() == obj) {
        return;  // a select handler that selects again would recurse
    }
    // While this flag is set, a selection requested by a handler is dropped, not queued. The
    // deselect handlers still see the old selection and the select handlers see the new one,
    // because selected_ changes between the two sends.
    selecting_ = true;
    BaseEventData data(this);
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = obj;
    ExecuteEvents::Execute<ISelectHandler>(obj, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

void EventSystem::Cast(PointerEventData& e) {
    RaycastAll(e, hits_);
    // With no hits, an empty result replaces the one from the previous frame, so a stale object is
    // not pressed or hovered.
    e.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    hits_.clear();  // the hits hold object handles; nothing keeps them past the cast
}

namespace {
void SetPress(PointerEventData& e, SceneObject* obj) {
    // Leaving early keeps lastPress when nothing changes: clearing an already null press must not
    // wipe the object remembered for counting repeated presses.
    if (e.pointerPress.get() == obj) {
        return;
    }
    e.lastPress = e.pointerPress;
    e.pointerPress = obj;
}

// Finds the nearest object that is `a` or its ancestor and also `b` or its ancestor; null when
// either is null or they share no ancestor. For a label in a button in a panel and a slider in the
// same panel, it is the panel.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* x = a; x; x = x->parent()) {
        for (SceneObject* y = b; y; y = y->parent()) {
            if (x == y) {
                return x;
            }
        }
    }
    return nullptr;
}
}  // namespace

void EventSystem::HandleEnterExit(PointerEventData& e, SceneObject* newEnter) {
    // With no new object, or with the entered one destroyed, there is no parent chain to compare,
    // so exit goes to the recorded `hovered` objects instead.
    if (!newEnter || !e.pointerEnter.IsAlive()) {
        for (size_t i = 0; i < e.hovered.size(); ++i) {
            SceneObject* h = e.hovered[i].get();
            ExecuteEvents::Execute<IPointerExitHandler>(h, [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
        }
        e.hovered.clear();
        if (!newEnter) {
            e.pointerEnter = nullptr;
            return;
        }
    }
    if (e.pointerEnter.get() == newEnter) {
        return;
    }
    // Objects from the common root upward still contain the pointer and get neither event. Moving
    // from a label in a button to a slider in the same panel sends exit to the label and the
    // button, then enter to the slider, and nothing to the panel.
    SceneObject* root = CommonRoot(e.pointerEnter.get(), newEnter);
    for (SceneObject* t = e.pointerEnter.get(); t && t != root; t = t->parent()) {
        Ref<SceneObject> keep = t->parent();  // the handler may destroy t
        ExecuteEvents::Execute<IPointerExitHandler>(t, [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
        std::erase_if(e.hovered, [&](const Ref<SceneObject>& r) { return r.get() == t || !r.IsAlive(); });
        if (!keep.IsAlive()) {
            break;
        }
    }
    // Set before the enter handlers run, so they already see the new object in the event data.
    e.pointerEnter = newEnter;
    for (SceneObject* t = newEnter; t && t != root; t = t->parent()) {
        Ref<SceneObject> keep = t->parent();
        // Sent level by level, so handlers on each ancestor below the root get their own enter,
        // not just the nearest one.
        ExecuteEvents::Execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& x) { x.OnPointerEnter(e); });
        // Recorded even when the object has no enter handler, since the exit pass above relies on
        // this list once the parent chain is lost.
        e.hovered.emplace_back(t);
        if (!keep.IsAlive()) {
            break;
        }
    }
}

void EventSystem::ProcessPress(PointerEventData& e, bool pressed, bool released) {
    SceneObject* over = e.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        e.eligibleForClick = true;
        // A zero delta makes ProcessDrag return on the frame of the press.
        e.delta = {};
        e.dragging = false;
        // Restored on each press, before the potential-drag handlers run, so one of them can turn
        // the threshold off for this press alone.
        e.useDragThreshold = true;
        e.pressPosition = e.position;
        e.pointerPressRaycast = e.pointerCurrentRaycast;
        // Pressing outside the selected object clears the selection. The press itself selects
        // nothing; that is left to handlers.
        if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get()) {
            SetSelectedGameObject(nullptr);
        }
        // Process runs ProcessMove after the press, so enter is sent here to make it arrive before
        // down.
        if (e.pointerEnter.get() != over) {
            HandleEnterExit(e, over);
        }
        over = e.pointerCurrentRaycast.gameObject.get();  // an enter handler may have destroyed it
        SceneObject* pressedObj = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
        // Without a down handler the click handler takes the press, so that the release has an
        // object to match.
        if (!pressedObj) {
            pressedObj = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        }
        const float now = static_cast<float>(engine_.GetClock().UnscaledTime());
        // Must run before SetPress, which overwrites lastPress. With the default 0.3 s, presses on
        // one object at 5.0 and 5.2 give a count of 2, and a next one at 5.6 starts again at 1.
        if (pressedObj && pressedObj == e.lastPress.get()) {
            e.clickCount = now - e.clickTime < settings.doubleClickTime ? e.clickCount + 1 : 1;
        } else {
            e.clickCount = 1;
        }
        e.clickTime = now;
        SetPress(e, pressedObj);
        e.rawPointerPress = over;
        e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            e.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
    }
    if (released) {
        over = e.pointerCurrentRaycast.gameObject.get();
        // Up goes to the object that took the press, wherever the pointer is now.
        ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        SceneObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // A click needs the nearest click handler under the pointer to be the pressed object, so
        // pressing a button's label and releasing on its icon still clicks the button. Drop is
        // sent only when there is no click.
        if (e.pointerPress.get() && e.pointerPress.get() == upHandler && e.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(e.pointerPress.get(),
                                                         [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
        } else if (e.pointerDrag.IsAlive() && e.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(e); });
        }
        e.eligibleForClick = false;
        SetPress(e, nullptr);
        e.rawPointerPress = nullptr;
        // End-drag follows drop, and pointerDrag is cleared last, so drop handlers can still read
        // what was dragged.
        if (e.pointerDrag.IsAlive() && e.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
        }
        e.dragging = false;
        e.pointerDrag = nullptr;
    }
}

void EventSystem::ProcessMove(PointerEventData& e) { HandleEnterExit(e, e.pointerCurrentRaycast.gameObject.get()); }

void EventSystem::ProcessDrag(PointerEventData& e) {
    const bool moving = e.delta.x != 0 || e.delta.y != 0;
    if (!moving || !e.pointerDrag.IsAlive()) {
        return;
    }
    if (!e.dragging) {
        const Vector2 d = e.position - e.pressPosition;
        const float t = static_cast<float>(settings.pixelDragThreshold);
        // Compares squared lengths to avoid a root. With the default threshold of 10, a move of
        // (6, 8) gives 36 + 64 = 100 and starts the drag, while (6, 7) gives 85 and does not. The
        // frame that begins the drag also sends the first OnDrag.
        if (!e.useDragThreshold || d.x * d.x + d.y * d.y >= t * t) {
            ExecuteEvents::Execute<IBeginDragHandler>(e.pointerDrag.get(),
                                                      [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
            e.dragging = true;
        }
    }
    if (e.dragging) {
        if (e.pointerPress.get() != e.pointerDrag.get()) {
            // Another object took the drag: the press ends without a click.
            ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.get(),
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            // Makes the later release skip the click. Following frames pass through here again
            // with a null press, which sends nothing and leaves lastPress alone.
            e.eligibleForClick = false;
            SetPress(e, nullptr);
            e.rawPointerPress = nullptr;
        }
        ExecuteEvents::Execute<IDragHandler>(e.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
    }
}

void EventSystem::Process() {
    Input& in = engine_.Get<Input>();
    for (int i = 0; i < in.TouchCount(); ++i) {
        const Touch t = in.GetTouch(i);
        PointerEventData& e = Pointer(t.fingerId);
        e.button = InputButton::Left;
        e.delta = t.phase == TouchPhase::Began ? Vector2{} : t.deltaPosition;
        e.position = t.position;
        e.scrollDelta = {};
        Cast(e);
        const bool pressed = t.phase == TouchPhase::Began;
        const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ProcessPress(e, pressed, released);
        if (!released) {
            ProcessMove(e);
            ProcessDrag(e);
        } else {
            // Exit comes after up, click and drop, because a lifted finger is over nothing. Its
            // state is then erased, so `e` must not be used past that point.
            HandleEnterExit(e, nullptr);
            const int id = t.fingerId;
            std::erase_if(pointers_, [id](const std::unique_ptr<PointerEventData>& p) { return p->pointerId == id; });
        }
    }
    if (!in.MousePresent()) {
        return;
    }
    PointerEventData& m = Pointer(-1);
    m.button = InputButton::Left;
    // Taken before the position is overwritten: a move from x 100 to 104 gives 4.
    m.delta = in.mousePosition() - m.position;
    m.position = in.mousePosition();
    m.scrollDelta = in.MouseScrollDelta();
    Cast(m);
    const bool down = in.GetMouseButtonDown(0), up = in.GetMouseButtonUp(0);
    if (down && up && !in.GetMouseButton(0)) {
        ProcessPress(m, true, false);  // pressed and released within one frame: both, in order
        ProcessPress(m, false, true);
    } else {
        ProcessPress(m, down, up);
    }
    ProcessMove(m);
    // The button is no longer held on the frame of a plain release, so no drag follows the
    // end-drag already sent.
    if (in.GetMouseButton(0)) {
        ProcessDrag(m);
    }
    if (m.scrollDelta.x != 0 || m.scrollDelta.y != 0) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(m.pointerCurrentRaycast.gameObject.get(),
                                                        [&](IScrollHandler& h) { h.OnScroll(m); });
    }
}

}  // namespace eng
