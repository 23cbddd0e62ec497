// The system and king cities of the loaded zones as pooled scene objects with their head labels.
#pragma once

#include "engine/math/Vector2Int.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "worldmap/view/SlgCityVisualFamily.h"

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
      public SlgCityVisualFamily<SlgSystemCityVisuaManger> {  // (sic)
public:
    void Initialize() override;
    void Uninitialize() override;

    /// The update road of a batch: removals by the last zone and the batch, then the shows.
    void HandleSystemCityDataChanged(const EventSender& sender, const CEvent::OnSystemCityDataChanged& e);
    /// Shows or refreshes the system city at the cell; a cell the store lacks gets an all-empty record.
    void UpdateCityVisual(eng::Vector2Int basePos);

private:
    friend class Singleton<SlgSystemCityVisuaManger>;  // (sic)
    SlgSystemCityVisuaManger() = default;              // (sic)
    ~SlgSystemCityVisuaManger() override = default;    // (sic)
};

}  // namespace wendle
