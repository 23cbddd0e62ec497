// The system and king cities of the loaded zones as pooled scene objects with their head labels.
#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "worldmap/info/GridCellLess.h"
#include "worldmap/view/SlgVisualFamily.h"

namespace wendle {

namespace CEvent {
struct OnSystemCityDataChanged;
}  // namespace CEvent
class EventSender;

/// One system-city object per anchor cell, made from `CityTemplate` and driven by its
/// `SlgSystemCityController`. The class name is the design's (sic).
class SlgSystemCityVisuaManger                     // (sic)
    : public Singleton<SlgSystemCityVisuaManger>,  // (sic)
      public AutoCreateSingletonAttribute,
      public CEventOwner,
      public SlgVisualFamily<SlgSystemCityVisuaManger, eng::Vector2Int, GridCellLess> {  // (sic)
public:
    /// A new system city stands one unit towards smaller x of its cell centre; its label beside it.
    static constexpr eng::Vector3 kObjectOffset{-1, 0, 0};
    static constexpr eng::Vector3 kLabelOffset{2, 1, 0};

    /// The system-city object shown at each anchor cell.
    [[nodiscard]] const Table& CityInstances() const { return instances_; }
    [[nodiscard]] eng::SceneObject* CityTemplate() const { return objectPool_.Template(); }
    void SetCityTemplate(eng::SceneObject* obj) { objectPool_.SetTemplate(obj); }

    void Initialize() override;
    void Uninitialize() override;

    /// The update road of a batch: removals by the last zone and the batch, then the shows.
    void HandleSystemCityDataChanged(const EventSender& sender, const CEvent::OnSystemCityDataChanged& e);
    /// Shows or refreshes the system city at the cell; a cell the store lacks gets an all-empty record.
    void UpdateCityVisual(eng::Vector2Int basePos);
    /// The centre of the cell's tile.
    [[nodiscard]] static eng::Vector3 CalculateCityPosition(eng::Vector2Int basePos) { return SlgCellCentre(basePos); }

private:
    friend class Singleton<SlgSystemCityVisuaManger>;  // (sic)
    SlgSystemCityVisuaManger() = default;              // (sic)
    ~SlgSystemCityVisuaManger() override = default;    // (sic)
};

}  // namespace wendle
