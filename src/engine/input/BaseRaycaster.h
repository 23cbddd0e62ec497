// A component that finds what a screen point hits, for the event system.
#pragma once

#include <memory>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/scene/Component.h"

namespace eng {

class EventSystem;

/// Registers with the event system while enabled; `Raycast` appends its hits (unsorted).
class BaseRaycaster : public Component {
public:
    /// Appends the objects under `e.position`.
    virtual void Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) = 0;
    /// Higher goes first among raycasters (overlay canvases: their sorting).
    [[nodiscard]] virtual int SortOrderPriority() const { return 0; }
    [[nodiscard]] virtual int RenderOrderPriority() const { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventSystem* system_ = nullptr;          ///< where it registered
    std::shared_ptr<LifeToken> systemLife_;  ///< that system's liveness
};

}  // namespace eng
