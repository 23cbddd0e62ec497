// The player cities of the loaded zones as pooled scene objects with their head labels.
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
struct OnCityDataChanged;
}  // namespace CEvent
class EventSender;

/// One city object per anchor cell, made from `CityTemplate` and driven by its `SlgCityController`.
class SlgCityVisualManager : public Singleton<SlgCityVisualManager>,
                             public AutoCreateSingletonAttribute,
                             public CEventOwner,
                             public SlgVisualFamily<SlgCityVisualManager, eng::Vector2Int, GridCellLess> {
public:
    /// A new city stands one unit towards smaller x of its cell centre; its label beside it.
    static constexpr eng::Vector3 kObjectOffset{-1, 0, 0};
    static constexpr eng::Vector3 kLabelOffset{2, 1, 0};

    /// The city object shown at each anchor cell.
    [[nodiscard]] const Table& CityInstances() const { return instances_; }
    [[nodiscard]] eng::SceneObject* CityTemplate() const { return objectPool_.Template(); }
    void SetCityTemplate(eng::SceneObject* obj) { objectPool_.SetTemplate(obj); }

    void Initialize() override;
    void Uninitialize() override;

    /// The update road of a batch: removals by the last zone and the batch, then the shows.
    void HandleCityDataChanged(const EventSender& sender, const CEvent::OnCityDataChanged& e);
    /// Shows or refreshes the city at the cell; a cell the store lacks gets an all-empty record.
    void UpdateCityVisual(eng::Vector2Int basePos);
    /// The centre of the cell's tile.
    [[nodiscard]] static eng::Vector3 CalculateCityPosition(eng::Vector2Int basePos) { return SlgCellCentre(basePos); }

private:
    friend class Singleton<SlgCityVisualManager>;
    SlgCityVisualManager() = default;
    ~SlgCityVisualManager() override = default;
};

}  // namespace wendle
