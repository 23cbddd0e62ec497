// The resource points of the loaded zones as pooled scene objects with their head labels.
#pragma once

#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/MonoSingleton.h"
#include "worldmap/info/GridCellLess.h"
#include "worldmap/view/SlgVisualFamily.h"

namespace wendle {

namespace CEvent {
struct OnResourceDataChanged;
}  // namespace CEvent
class EventSender;
class SlgResourceController;
struct ResourceInfo;

/// One resource-point object per cell, made from `ResourceTemplate` and driven by its
/// `SlgResourceController`. A scene-object singleton, so that its delayed refresh runs on it.
class SlgResourceVisualManager : public MonoSingleton<SlgResourceVisualManager>,
                                 public AutoCreateSingletonAttribute,
                                 public CEventOwner,
                                 public SlgVisualFamily<SlgResourceVisualManager, eng::Vector2Int, GridCellLess> {
public:
    /// A new point stands on its cell centre; its label a little to the right and above.
    static constexpr eng::Vector3 kObjectOffset{0, 0, 0};
    static constexpr eng::Vector3 kLabelOffset{1, 0.5F, 0};
    /// The wait after each cell of a delayed refresh, seconds.
    static constexpr double kDelayPerCell = 0.02;

    /// The resource-point object shown at each cell.
    [[nodiscard]] const Table& ResourceInstances() const { return instances_; }
    [[nodiscard]] eng::SceneObject* ResourceTemplate() const { return objectPool_.Template(); }
    void SetResourceTemplate(eng::SceneObject* obj) { objectPool_.SetTemplate(obj); }

    void Initialize() override;
    void Uninitialize() override;

    /// The update road of a batch: each shown point outside the last zone or not in the batch
    /// goes, then the listed ones are shown at once.
    void HandleResourceDataChanged(const EventSender& sender, const CEvent::OnResourceDataChanged& e);
    /// Shows or refreshes the point at the cell; a record without its config row shows nothing.
    void UpdateCityVisual(eng::Vector2Int basePos);
    /// Activates the object and hands the record to its controller; the controller, or null.
    SlgResourceController* UpdateResourceView(eng::SceneObject& resourceObj, const ResourceInfo& resourceInfo);
    /// Refreshes the cells one after another, waiting after each, on this manager's object.
    void UpdateResourcesWithDelay(std::vector<eng::Vector2Int> resources);
    /// The centre of the cell's tile.
    [[nodiscard]] static eng::Vector3 CalculateWorldPosition(eng::Vector2Int gridPos) { return SlgCellCentre(gridPos); }

private:
    eng::Routine RefreshWithDelay(std::vector<eng::Vector2Int> resources);
};

}  // namespace wendle
