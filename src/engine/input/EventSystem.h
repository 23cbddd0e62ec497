// The pointer event system: ray casts under each pointer and the events that follow from them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Life.h"
#include "engine/core/Service.h"
#include "engine/core/Subscription.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"

namespace eng {

/// Settings of the event system.
struct EventSystemSettings {
    int pixelDragThreshold = 10;   ///< pixels a press must move before it becomes a drag
    float doubleClickTime = 0.3f;  ///< seconds within which a second press on one object counts on
};

/// Per-engine pointer processing. In the Input phase, after the input state is applied, each
/// finger (or the mouse, when no finger is down) is ray cast against the UI: hits are sorted
/// into hit order, enter and exit follow the pointer, a press goes to the nearest down (else
/// click) handler up the tree, a release over the same handler clicks it, and a move past the
/// drag threshold starts a drag with the nearest drag handler, which cancels the click when
/// another object took the press (a scroll view dragged from a button on it).
class EventSystem final : public Service {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem() override;

    /// The current engine's event system, made on first use; null without an engine.
    [[nodiscard]] static EventSystem* Current();

    EventSystemSettings settings;  ///< thresholds

    /// Every hit under `e.position`, in hit order.
    void RaycastAll(const PointerEventData& e, std::vector<RaycastResult>& results);
    /// True when the pointer (-1: the mouse; else a finger id) is over a UI object.
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId = -1) const;
    /// The selected object (focus of fields), or null.
    [[nodiscard]] SceneObject* CurrentSelectedGameObject() const { return selected_.get(); }
    /// Selects `obj` (null: none), sending deselect and select.
    void SetSelectedGameObject(SceneObject* obj);
    /// The state of a pointer, or null when it is not tracked.
    [[nodiscard]] const PointerEventData* GetPointer(int pointerId) const;

    /// Runs the pointer processing for this frame (the Input phase calls it).
    void Process();

    void AddRaycaster(BaseRaycaster* r);
    void RemoveRaycaster(BaseRaycaster* r);
    /// Cleared when the system goes, so components that outlive it (engine teardown) let it be.
    [[nodiscard]] const std::shared_ptr<LifeToken>& Life() const { return life_; }

private:
    PointerEventData& Pointer(int id);
    void ProcessPress(PointerEventData& e, bool pressed, bool released);
    void ProcessMove(PointerEventData& e);
    void ProcessDrag(PointerEventData& e);
    void HandleEnterExit(PointerEventData& e, SceneObject* newEnter);
    void Cast(PointerEventData& e);

    Engine& engine_;
    Subscription hook_;
    std::vector<BaseRaycaster*> raycasters_;
    std::vector<std::unique_ptr<PointerEventData>> pointers_;
    std::vector<RaycastResult> hits_;  // reused by every cast
    /// A raycaster's two priorities, read once per cast: a canvas's render order looks at every canvas.
    struct ModulePriority {
        const BaseRaycaster* module = nullptr;
        int sortOrder = 0;
        int renderOrder = 0;
    };
    std::vector<ModulePriority> priorities_;  // reused by every cast, so a frame's casts allocate nothing
    Ref<SceneObject> selected_;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    bool selecting_ = false;
};

}  // namespace eng
