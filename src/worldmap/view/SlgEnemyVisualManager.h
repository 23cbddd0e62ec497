// The creeps of the loaded zones as pooled scene objects with their head labels.
#pragma once

#include <memory>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "worldmap/info/GridCellLess.h"
#include "worldmap/view/SlgVisualFamily.h"

namespace wendle {

namespace CEvent {
struct OnEnemyDataChanged;
}  // namespace CEvent
class EventSender;
class SlgEnemyController;
class SlgEnemyInfo;

/// One creep object per anchor cell, made from `SlgEnemyTemplate` and driven by its
/// `SlgEnemyController`. A cell the creep store does not know shows nothing and keeps what it had.
/// Logout leaves this manager (and its pools) alive, as it does the creep store.
class SlgEnemyVisualManager : public Singleton<SlgEnemyVisualManager>,
                              public AutoCreateSingletonAttribute,
                              public CEventOwner,
                              public SlgVisualFamily<SlgEnemyVisualManager, eng::Vector2Int, GridCellLess> {
public:
    /// A new creep stands on its cell centre; its label a little to the right and above.
    static constexpr eng::Vector3 kObjectOffset{0, 0, 0};
    static constexpr eng::Vector3 kLabelOffset{1, 0.5F, 0};

    /// The creep object shown at each anchor cell (the design's property name).
    [[nodiscard]] const Table& ResourceInstances() const { return instances_; }
    [[nodiscard]] eng::SceneObject* SlgEnemyTemplate() const { return objectPool_.Template(); }
    void SetSlgEnemyTemplate(eng::SceneObject* obj) { objectPool_.SetTemplate(obj); }

    void Initialize() override;
    void Uninitialize() override;

    /// The update road of a batch: each shown creep outside the last zone or not in the batch
    /// goes, then the listed ones are shown.
    void HandleEnemyDataChanged(const EventSender& sender, const CEvent::OnEnemyDataChanged& e);
    /// Shows or refreshes the creep at the cell.
    void UpdateCityVisual(eng::Vector2Int basePos);
    /// Activates the object and hands the record to its controller; the controller, or null.
    SlgEnemyController* UpdateEnemyView(eng::SceneObject& resourceObj,
                                        const std::shared_ptr<SlgEnemyInfo>& resourceInfo);
    /// The centre of the cell's tile.
    [[nodiscard]] static eng::Vector3 CalculateWorldPosition(eng::Vector2Int gridPos) { return SlgCellCentre(gridPos); }

private:
    friend class Singleton<SlgEnemyVisualManager>;
    SlgEnemyVisualManager() = default;
    ~SlgEnemyVisualManager() override = default;
};

}  // namespace wendle
