// The player cities of the loaded zones as pooled scene objects with their head labels.
#pragma once

#include "engine/math/Vector2Int.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "worldmap/view/SlgCityVisualFamily.h"

namespace wendle {

namespace CEvent {
struct OnCityDataChanged;
}  // namespace CEvent
class EventSender;

/// One city object per anchor cell, made from `CityTemplate` and driven by its `SlgCityController`.
class SlgCityVisualManager : public Singleton<SlgCityVisualManager>,
                             public AutoCreateSingletonAttribute,
                             public CEventOwner,
                             public SlgCityVisualFamily<SlgCityVisualManager> {
public:
    void Initialize() override;
    void Uninitialize() override;

    /// The update road of a batch: removals by the last zone and the batch, then the shows.
    void HandleCityDataChanged(const EventSender& sender, const CEvent::OnCityDataChanged& e);
    /// Shows or refreshes the city at the cell; a cell the store lacks gets an all-empty record.
    void UpdateCityVisual(eng::Vector2Int basePos);

private:
    friend class Singleton<SlgCityVisualManager>;
    SlgCityVisualManager() = default;
    ~SlgCityVisualManager() override = default;
};

}  // namespace wendle
